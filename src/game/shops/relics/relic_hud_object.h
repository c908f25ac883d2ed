// Keeps a camera for each relic, which draws its model into a texture for the screens to show.
#pragma once

#include "engine/core/component.h"
#include "game/shops/relics/relic_params.h"

namespace vellora {

class HudReliCamera;

class RelicHudObject : public Component {
 public:
  static inline Ref<RelicHudObject> _this;

  void Init();
  // Shows one relic, glowing, in the first relic's texture; -1 shows none.
  void InitRelicHudCharacterShop(int relic);
  void SetOffAllTexture();
  void SetOnAllTexture();

  const std::vector<RelicStruct>& _listRelic() const { return relicParamsAsset._listParams; }

  std::vector<Ref<HudReliCamera>> listHudRelic;
  std::string _materialGray;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { _this = this; }

 private:
  std::string _relic;  // the template of a camera
  RelicParams relicParamsAsset;
  bool _isInit = false;
};

}  // namespace vellora
