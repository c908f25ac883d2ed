// A character's card: its name and story, its skins, its relic, and what its button would do.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class CharacterShopInterface : public Component {
 public:
  void LoadInfo(int character, int skin, bool loadModel);
  void SetRelicInfo(int character);
  void LoadSkinInfo(int character, int skin);
  void OnButtonClickViewFullDescp();

 protected:
  void Bind(Binder& bind) override;

 private:
  void ShowSkins(int character, int shown);
  void ShowAction(const std::string& caption, float fontSize, bool isPrice);

  std::vector<Ref<ui::Button>> _listSkin;
  Ref<Object> _btBuy, _btCollect, _seeMoreDescp, _iconPrice, _strPurchase, _lockRelic, _strRelicHeader;
  Ref<ui::Text> _strUnlock, _strName, _strDecrip, _strPrice, _strQuest, _shardDescp;
  Ref<ui::Image> _iconRelic, _nameReli, _perRelic;
  int currentIndex = 0;
};

}  // namespace vellora
