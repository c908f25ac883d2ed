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
  void ReloadCharShopInterface(int character);
  // Shows the weekly sale's price beside the usual one until the sale ends. Nothing asks for it in this version.
  void SetSaveOff(double oldPrice, double newPrice);
  void OnButtonClickViewFullDescp();

 protected:
  void Bind(Binder& bind) override;

 private:
  void ShowSkins(int character, int shown);
  void ShowAction(const std::string& caption, float fontSize, bool isPrice);
  void ShowSale(bool onSale);
  Routine CountSaleDown();

  std::vector<Ref<ui::Button>> _listSkin;
  Ref<Object> _btBuy, _btCollect, _seeMoreDescp, _lockRelic, _strRelicHeader, _contentPrice, _saveOff, _contentSave;
  Ref<ui::Text> _strUnlock, _strName, _strDecrip, _strPurchase, _strPrice, _strQuest, _shardDescp, _strPriceSave,
      _timeSave;
  Ref<ui::Image> _iconPrice, _iconRelic, _nameReli, _perRelic;
  Colour _priceColour{1};
  RoutineHandle _saleCountdown;
  int currentIndex = 0;
  int charID = 0, skinID = 0;  // what the price block was last filled for
};

}  // namespace vellora
