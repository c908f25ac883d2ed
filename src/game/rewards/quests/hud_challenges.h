// The challenge panel: in a pause, after a run that reached a goal, and on the settings page.
#pragma once

#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class QuestHudManager;

class HudChallenges : public BaseHUDScreen {
 public:
  static inline Ref<HudChallenges> Instance;

  void Init(bool isPause, bool disTap);
  void OnButtonChallengeTapToContinue();
  // Writes the multiplier to be won and the level; `beyondLast` counts one more, for when every group is done.
  void ShowLevel(bool beyondLast) const;

  void Bind(Binder& bind) override;
  void OnFrame() override;
  void OnCreated() override { Instance = this; }

  Ref<QuestHudManager> QuestHudManagerChallenge;
  Ref<ui::Text> ChallengeText, _txtTapToResume;
  Ref<ui::Group> ChallengeHudCanvasGroupIcon, ChallengeHudCanvasGroupText, _canvasGroupChallengeHud;
  Ref<ui::Button> ChallengeHudButtonTapToContinue;

 private:
  Routine SlideOut(bool isPause);

  Ref<ui::Text> ChallengeHudScoreMulti, ChallengeHudGroupQuestLevel;
  Ref<Object> _rectTop, _rectBottom, _rectTutorial, _continueCaption;
};

}  // namespace vellora
