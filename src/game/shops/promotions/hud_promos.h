// The shop's tab of the packs on offer today: the daily one and the one for coming back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/design/promotion.h"

namespace vellora {

class ItemPromos;
class SwipePager;

class HudPromos : public Component {
 public:
  static inline Ref<HudPromos> Instance;

  // Builds the cards anew.
  void Init();

  std::vector<Ref<ItemPromos>> _listPromo;

 protected:
  void Bind(Binder& bind) override;

 private:
  void AddCard(Promotion pack, Object& page);
  const std::string& TemplateFor(Promotion pack) const;

  Ref<SwipePager> _pager;
  Ref<Object> _textNo;
  std::string _page, _boostPack, _removePack, _collectorPack, _bestSeller;  // templates
};

}  // namespace vellora
