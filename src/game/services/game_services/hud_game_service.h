// The small panel that leads to the leaderboard and the achievements.
#pragma once

#include "engine/core/routine.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class HudGameService : public BaseHUDScreen {
 public:
  void InitIn() override;
  void InitOut() override {}

  void OnButtonArchivement();
  void OnButtonLeaderBoard();
  void OnButtonCloudSync();
  void OnButtonTapOut();
  // The other platform's own buttons, which this panel does not carry.
  void OnButtonSettingGameCenterAchivement() {}
  void OnButtonSettingGameCenterLeaderBoard() {}

  void Bind(Binder& bind) override;
  void OnAfterFrame() override;

 private:
  void ReportProgress();
  void Leave();
  Routine WaitForSync();
  void AnnounceSync();

  Ref<Object> _btSync;
  bool _isPlayEffect = false;
};

}  // namespace vellora
