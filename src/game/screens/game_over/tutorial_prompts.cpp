/*
 * Connects the tutorial prompt fields to the layout by looking each one up by its name.
 * BindPrompts is protected and not virtual, so it runs only when a type derived from
 * TutorialPrompts calls it, normally from its own Bind, and the fields are not usable before that.
 * Nothing here shows, hides or animates a prompt.
 */
#include "game/screens/game_over/tutorial_prompts.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

// Every string here is spelled exactly like its field, so renaming a prompt means changing the
// layout object, the string and the field together. A string left behind still compiles, since the
// compiler can't compare it with the layout.
void TutorialPrompts::BindPrompts(Binder& bind) {
  bind.Child("TutorialHintJump", TutorialHintJump);
  bind.Child("TutorialHintJumpKeyBoard", TutorialHintJumpKeyBoard);
  bind.Child("TutorialHintJumpAgain", TutorialHintJumpAgain);
  bind.Child("TutorialHintJumpAgainKeyBoard", TutorialHintJumpAgainKeyBoard);
  bind.Child("TutorialMoveRight", TutorialMoveRight);
  bind.Child("TutorialMoveRightKeyBoard", TutorialMoveRightKeyBoard);
  bind.Child("TutorialMoveRightText1", TutorialMoveRightText1);
  bind.Child("TutorialMoveRightText1KeyBoard", TutorialMoveRightText1KeyBoard);
  bind.Child("TutorialMoveRightText2", TutorialMoveRightText2);
  bind.Child("TutorialMoveRightText2KeyBoard", TutorialMoveRightText2KeyBoard);
  // The notice has no KeyBoard twin, here or in the two turn sets below, so one object serves both
  // kinds of input.
  bind.Child("TutorialMoveRightNotice", TutorialMoveRightNotice);
  bind.Child("TutorialMoveRightEffect", TutorialMoveRightEffect);
  bind.Child("TutorialMoveRightEffectKeyBoard", TutorialMoveRightEffectKeyBoard);
  bind.Child("TutorialMoveRightEffectImage", TutorialMoveRightEffectImage);
  bind.Child("TutorialMoveRightEffectImageKeyBoard", TutorialMoveRightEffectImageKeyBoard);
  bind.Child("TutorialTurnLeftAtPlatform", TutorialTurnLeftAtPlatform);
  bind.Child("TutorialTurnLeftAtPlatformKeyBoard", TutorialTurnLeftAtPlatformKeyBoard);
  bind.Child("TutorialTurnLeftAtPlatformNotice", TutorialTurnLeftAtPlatformNotice);
  bind.Child("TutorialTurnLeftAtPlatformEffect", TutorialTurnLeftAtPlatformEffect);
  bind.Child("TutorialTurnLeftAtPlatformEffectKeyBoard", TutorialTurnLeftAtPlatformEffectKeyBoard);
  bind.Child("TutorialTurnLeftAtPlatformEffectImage", TutorialTurnLeftAtPlatformEffectImage);
  bind.Child("TutorialTurnLeftAtPlatformEffectImageKeyBoard", TutorialTurnLeftAtPlatformEffectImageKeyBoard);
  bind.Child("TutorialTurnRightAtPlatform", TutorialTurnRightAtPlatform);
  bind.Child("TutorialTurnRightAtPlatformKeyBoard", TutorialTurnRightAtPlatformKeyBoard);
  bind.Child("TutorialTurnRightAtPlatformNotice", TutorialTurnRightAtPlatformNotice);
  bind.Child("TutorialTurnRightAtPlatformEffect", TutorialTurnRightAtPlatformEffect);
  bind.Child("TutorialTurnRightAtPlatformEffectKeyBoard", TutorialTurnRightAtPlatformEffectKeyBoard);
  bind.Child("TutorialTurnRightAtPlatformEffectImage", TutorialTurnRightAtPlatformEffectImage);
  bind.Child("TutorialTurnRightAtPlatformEffectImageKeyBoard", TutorialTurnRightAtPlatformEffectImageKeyBoard);
  bind.Child("TutorialCollectTrophy", TutorialCollectTrophy);
  bind.Child("TutorialCollectTrophyKeyBoard", TutorialCollectTrophyKeyBoard);
  // This text and TutorialComplete are also single objects, unlike the trophy and high jump
  // prompts around them, which come in pairs.
  bind.Child("TutorialTrophyText", TutorialTrophyText);
  bind.Child("TutorialComplete", TutorialComplete);
  bind.Child("TutorialHintHighJumpAll", TutorialHintHighJumpAll);
  bind.Child("TutorialHintHighJumpAllKeyBoard", TutorialHintHighJumpAllKeyBoard);
}

}  // namespace vellora
