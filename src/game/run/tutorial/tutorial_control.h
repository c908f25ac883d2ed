// The first-run tutorial: each step freezes the game, shows a prompt and lets through only the
// input that it teaches.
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
  void ShowHighJumpHint(bool shown);

  void StartTutorialJump1();
  void StartTutorialJump2();
  void StartTutorialMoveRight();
  void TutorialMoveRightEventEnd();
  void StartTutorialTurnLeftAtPlatform();
  void StartTutorialTurnRightAtPlatform();
  void StartTutorialJump3();
  void StartTutorialTrophyText();
  void StartTutorialComplete();
  void UpdateCheckTutorial();

  // The runner asks before it acts on an input; asking may move the step on.
  bool CanTouchLeftBegin();
  bool CanTouchLeftEnd();
  bool CanTouchRightBegin();
  bool CanTouchRightEnd();
  bool CanJumpBegin();
  bool CanJumpEnd();

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  enum class Side { Left, Right };

  // A prompt that asks for one side to be held, and shows for how much longer.
  struct Hold {
    Ref<ui::Group> group;
    Ref<Object> notice;  // where the finger goes; keys have none
    Ref<Object> effect;
    Ref<ui::Image> progress;
    Ref<Object> textBefore, textDuring;
  };

  bool UsesKeys() const { return typeTutorial == enumTypeTutorial::keyboard; }
  ui::Group& JumpPrompt(save::StateTutorial step) const;
  Hold HoldPrompt(save::StateTutorial step) const;
  static bool Teaches(Side side);
  void StartStep(int number, ui::Group& prompt);
  void StartHoldStep(int number, save::StateTutorial step);
  void EndStep(ui::Group& prompt);
  void FinishHold(Side side);
  void UpdateTimedHold(Side side, float duration);
  bool CanHoldBegin(Side side);
  bool CanHoldEnd(Side side);
  Routine ShowCaption(Ref<ui::Group> caption, float seconds);
  Routine Conclude();

  float TimeDelayTurnLeftAtPlatform = 0.3f;
  float TimeDelayTurnRightAtPlatform = 0.3f;
  float CurrentTimeDelayAction = 0;
  float MoveRightEndX = 90;
  float MoveRightBaseX = 0;
};

}  // namespace vellora
