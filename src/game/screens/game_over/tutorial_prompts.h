// The prompts of the first-run tutorial, a set for touch and a set for the keyboard. The tutorial shows
// and hides them; each is the object of the same name in the run's layout.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

struct TutorialPrompts {
  Ref<ui::Group> TutorialHintJump, TutorialHintJumpKeyBoard;
  Ref<ui::Group> TutorialHintJumpAgain, TutorialHintJumpAgainKeyBoard;

  Ref<ui::Group> TutorialMoveRight, TutorialMoveRightKeyBoard;
  Ref<Object> TutorialMoveRightText1, TutorialMoveRightText1KeyBoard;
  Ref<Object> TutorialMoveRightText2, TutorialMoveRightText2KeyBoard;
  Ref<Object> TutorialMoveRightNotice, TutorialMoveRightEffect, TutorialMoveRightEffectKeyBoard;
  Ref<ui::Image> TutorialMoveRightEffectImage, TutorialMoveRightEffectImageKeyBoard;

  Ref<ui::Group> TutorialTurnLeftAtPlatform, TutorialTurnLeftAtPlatformKeyBoard;
  Ref<Object> TutorialTurnLeftAtPlatformNotice, TutorialTurnLeftAtPlatformEffect;
  Ref<Object> TutorialTurnLeftAtPlatformEffectKeyBoard;
  Ref<ui::Image> TutorialTurnLeftAtPlatformEffectImage, TutorialTurnLeftAtPlatformEffectImageKeyBoard;

  Ref<ui::Group> TutorialTurnRightAtPlatform, TutorialTurnRightAtPlatformKeyBoard;
  Ref<Object> TutorialTurnRightAtPlatformNotice, TutorialTurnRightAtPlatformEffect;
  Ref<Object> TutorialTurnRightAtPlatformEffectKeyBoard;
  Ref<ui::Image> TutorialTurnRightAtPlatformEffectImage, TutorialTurnRightAtPlatformEffectImageKeyBoard;

  Ref<ui::Group> TutorialCollectTrophy, TutorialCollectTrophyKeyBoard;
  Ref<ui::Group> TutorialTrophyText, TutorialComplete;
  Ref<ui::Group> TutorialHintHighJumpAll, TutorialHintHighJumpAllKeyBoard;

 protected:
  void BindPrompts(Binder& bind);
};

}  // namespace vellora
