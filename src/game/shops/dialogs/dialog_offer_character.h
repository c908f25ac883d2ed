// The dialog panel that sells all the missing shards of the special event's character at once.
#pragma once

#include "game/screens/dialog/dialog_interface.h"

namespace vellora {

class DialogOfferCharacter : public DialogInterface {
 public:
  void InitDialog(int character, int skin);
  void OnClickButtonBuy();

 protected:
  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  void ShowTimeLeft();

  Ref<ui::Image> _iconPrice, _iconOldPrice;
  Ref<ui::Text> CharacterName, _charDescription, _strPrice, _strBeforeSales, _strTimeEnd, _currentNumShard, hintOffer;
  int _currentIndex = -1;
  double _totalPrice = -1;
  bool _shouldUpdateTimer = false;
};

}  // namespace vellora
