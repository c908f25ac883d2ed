// The store's pages of product cards. They only show their goods: the game sells nothing for money.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class ItemShopInterface : public Component {
 public:
  // A card whose product the catalogue lacks hides itself.
  void LoadInfo();

 protected:
  void Bind(Binder& bind) override;

 private:
  std::string _product;
  Ref<ui::Text> _strName, _strValue;
};

class HudStore : public Component {
 public:
  static inline Ref<HudStore> Instance;

  void LoadInfoStore();

 protected:
  void OnCreated() override { Instance = this; }
  void OnStarted() override { LoadInfoStore(); }
};

}  // namespace vellora
