// The dialog panel that sells a chosen number of a character's shards.
#pragma once

#include "game/screens/common/hold_repeat.h"
#include "game/screens/dialog/dialog_interface.h"

namespace vellora {

class DialogShardCharacter : public DialogInterface {
 public:
  enum class TypePurchase { COIN, STAR };

  void InitDialog(int character, int skin);
  // After a sale.
  void UpdateProcess(int character);
  // Only draws: the number passed in is not stored, and _shardNumber stays as it was.
  void ChangeProgress(int character, int shards);

  void OnClickButtonArrowRight() { Step(1); }
  void OnClickButtonArrowLeft() { Step(-1); }
  // Each press is paired with a release on the same arrow object. Clicks and holds both end in
  // Step.
  void OnPointerDownArrowRight() { Hold(_rightArrow, 1); }
  void OnPointerUpArrowRight() { _rightArrow.Release(*this); }
  void OnPointerDownArrowLeft() { Hold(_leftArrow, -1); }
  void OnPointerUpArrowLeft() { _leftArrow.Release(*this); }
  void OnClickButtonBuy();
  void OnClickButtonRun();

 protected:
  void Bind(Binder& bind) override;
  void OnAfterFrame() override;

 private:
  void Step(int by);
  void Hold(HoldRepeat& arrow, int by);

  Ref<ui::Image> avatar, fillimg, fillImageToPurchase, _iconPrice;
  Ref<ui::Text> filltxt, _strPrice, strCoin, strStar;
  Ref<Object> _strPurchase, buyShardBtn, RunBtn, runDescp;
  // One per arrow, so that releasing one does not end the other's repeat.
  HoldRepeat _leftArrow, _rightArrow;
  // Stays -1 until InitDialog; stepping and buying look the character up by it.
  int _currentIndex = -1;
  int _shardNumber = 1;  // how many are chosen
};

}  // namespace vellora
