// UNBUILT
// The dialog panel that sells a chosen number of a character's shards.
#pragma once

#include "game/screens/dialog/dialog_interface.h"

namespace vellora {

class DialogShardCharacter : public DialogInterface {
 public:
  enum class TypePurchase { COIN, STAR };

  void InitDialog(int character, int skin);
  void UpdateProcess(int character);
  void OnClickButtonArrowRight();
  void OnClickButtonArrowLeft();
  void OnPointerDownArrowRight();
  void OnPointerUpArrowRight();
  void OnPointerDownArrowLeft();
  void OnPointerUpArrowLeft();
};

}  // namespace vellora
