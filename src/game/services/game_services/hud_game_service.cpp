#include "game/services/game_services/hud_game_service.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/game_services/achivement_config.h"
#include "game/services/game_services/google_service.h"

namespace vellora {
namespace {

using SynResult = SaveGame::SynResult;

constexpr float kSlideDistance = 300.0f;
constexpr float kSlideInSeconds = 1.0f;
constexpr float kSlideOutSeconds = 0.6f;
constexpr double kSyncSeconds = 20.0;
constexpr int kCloudCopyAdopted = 2;

}  // namespace

void HudGameService::Bind(Binder& bind) {
  bind.Child("sync", _btSync);
  bind.Action("OnButtonArchivement", &HudGameService::OnButtonArchivement);
  bind.Action("OnButtonLeaderBoard", &HudGameService::OnButtonLeaderBoard);
  bind.Action("OnButtonCloudSync", &HudGameService::OnButtonCloudSync);
  bind.Action("OnButtonTapOut", &HudGameService::OnButtonTapOut);
}

void HudGameService::InitIn() {
  _isPlayEffect = true;
  SlideIn(Owner(), -kSlideDistance, kSlideInSeconds, [this] { _isPlayEffect = false; });
  CameraControl::_this->EnableBlurCamera();
  HudController& hud = *HudController::Instance;
  hud.SetOut_Enter_Game();
  hud.PlayOut_TopLeft();
  hud.PlayOut_TopRight();
  hud.CanStartGame(false);
  _btSync->SetActive(false);
}

void HudGameService::OnAfterFrame() {
  if (!GoogleService::_this->IsAuthenticated()) OnButtonTapOut();
}

void HudGameService::OnButtonTapOut() {
  if (std::exchange(_isPlayEffect, true)) return;
  SlideOut(Owner(), kSlideDistance, kSlideOutSeconds, [this] { Leave(); });
}

void HudGameService::Leave() {
  CameraControl::_this->DisableBlurCamera();
  HudController& hud = *HudController::Instance;
  hud.SetIn_Exit_Game();
  hud.RemoveScreen(HudController::ScreenStatus::_GAME_SERVICE);
  hud._hudGameService = nullptr;
  Owner().Destroy();
}

void HudGameService::OnButtonArchivement() {
  if (_isPlayEffect) return;
  ReportProgress();
  GoogleService::_this->ShowAchievements();
}

void HudGameService::OnButtonLeaderBoard() {
  if (_isPlayEffect) return;
  ReportProgress();
  GoogleService::_this->ShowLeaderBoard();
}

void HudGameService::ReportProgress() {
  CharacterSoundPlay::_this->PlaySoundButton();
  AchivementConfig::_this->ReportAchivement();
  GoogleService::_this->ReportScore(WholeN0(SaveGame::Data().highScore), GoogleService::HighScoreLeaderboard());
}

void HudGameService::OnButtonCloudSync() {
  if (!std::exchange(_isPlayEffect, true)) Start(WaitForSync());
}

Routine HudGameService::WaitForSync() {
  SaveGame& save = *SaveGame::_this;
  SynResult& result = save._resultSyn;
  const auto timedOut = [&] { return (Clock::Now() - save._timeSynsTimeOut).TotalSeconds() > kSyncSeconds; };
  result = SynResult::Error;
  LoadingMini::Instance->SetInLoading();
  co_await Until([&] { return timedOut() || result == SynResult::ServerIsNew || result == SynResult::LocalIsNew; });
  if (timedOut()) result = SynResult::Error;

  if (result == SynResult::ServerIsNew) {
    HudManager::_this->ReloadFormIClound();
    save.dataSaveDetail._dataCloudStatus = kCloudCopyAdopted;
  } else {
    co_await Until([] { return !LoadingMini::Instance->_isLoading; });
    co_await LoadingMini::Uncover();
    AnnounceSync();
  }
  _isPlayEffect = false;
}

void HudGameService::AnnounceSync() {
  HudController& hud = *HudController::Instance;
  if (SaveGame::_this->_resultSyn == SynResult::ServerIsNew) {
    hud.InitDialog(Dialog::TypeDialog::Cloud_New_Data, "Be Noticed!",
                   "We found a newer data of your progress on iCloud. Do you want to use this data?", {}, {}, true,
                   true, "NO", "YES");
  } else if (SaveGame::_this->_resultSyn == SynResult::LocalIsNew) {
    hud.InitDialog(Dialog::TypeDialog::Comfirm, "iCloud Sync", "Your data has upload to Icloud!", {}, {}, false, true,
                   "", "OK");
  }
}

}  // namespace vellora
