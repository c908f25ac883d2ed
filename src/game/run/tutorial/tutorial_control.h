// The first-run tutorial: each step freezes the game, shows a prompt and lets through only the input that it teaches.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/save/save_enums.h"

namespace vellora {

namespace ui {
class Group;
class Image;
}  // namespace ui

class TutorialControl : public Component {
 public:
  enum class enumTypeTutorial { keyboard, touch };
  enum class Phase { None = 0, Waiting = 1, Held = 2, Released = 3, Finishing = 10 };

  static inline Ref<TutorialControl> _this;

  bool IsTutorial = false;
  Phase SubState = Phase::None;
  enumTypeTutorial typeTutorial = enumTypeTutorial::touch;

  bool IsInTutorialState() const { return IsTutorial; }
  void ConfigTutorialState(bool isTutorial) { IsTutorial = isTutorial; }
  // Forgets a step that was cut short.
  void Respawn();
  // The prompt at the first jump hint of every later run.
  void ShowHighJumpHint(bool shown);

  // Whichever of the following a trigger on the road names.
  void StartStep(save::StateTutorial step);
  void StartTutorialJump1() { AskFor(save::StateTutorial::Jump1); }
  void StartTutorialJump2() { AskFor(save::StateTutorial::Jump2); }
  void StartTutorialMoveRight();
  void TutorialMoveRightEventEnd();
  void StartTutorialTurnLeftAtPlatform() { AskFor(save::StateTutorial::TurnLeftAtPlatform); }
  void StartTutorialTurnRightAtPlatform() { AskFor(save::StateTutorial::TurnRightAtPlatform); }
  void StartTutorialJump3() { AskFor(save::StateTutorial::Jump3); }
  void StartTutorialTrophyText();
  void StartTutorialComplete();
  void UpdateCheckTutorial();

  // The runner asks before it acts on an input; asking may move the step on.
  bool CanTouchLeftBegin() { return CanHoldBegin(Side::Left); }
  bool CanTouchLeftEnd() { return CanHoldEnd(Side::Left); }
  bool CanTouchRightBegin() { return CanHoldBegin(Side::Right); }
  bool CanTouchRightEnd() { return CanHoldEnd(Side::Right); }
  bool CanJumpBegin();
  bool CanJumpEnd() const;

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  enum class Side { Left, Right };

  // All but the group belong to the prompts that ask for a side to be held.
  struct Prompt {
    Ref<ui::Group> group;
    Ref<Object> notice;  // where the finger goes
    Ref<Object> effect;
    Ref<ui::Image> progress;
    Ref<Object> textBefore, textDuring;
  };

  static bool Teaches(Side side);
  static void ShowHolding(const Prompt& prompt, bool holding);
  Prompt PromptOf(save::StateTutorial step) const;
  void AskFor(save::StateTutorial step);
  void EndStep();
  void FinishHold();
  bool CanHoldBegin(Side side);
  bool CanHoldEnd(Side side);
  Routine ShowCaption(save::StateTutorial step, float seconds);
  Routine Conclude();

  float TimeDelayTurnLeftAtPlatform = 0.3f;
  float TimeDelayTurnRightAtPlatform = 0.3f;
  float CurrentTimeDelayAction = 0;
  float MoveRightEndX = 90;
  float MoveRightBaseX = 0;
};

}  // namespace vellora
