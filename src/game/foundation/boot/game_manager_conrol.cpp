/*
 * Drives the scene from the engine's callbacks, with LoadComplete as the switch between two modes.
 * Until it is set, a frame only advances the loading, and the fixed step and the late update do
 * nothing. After that, a frame updates the runner and the chest timer, then handles the back key,
 * then the countdowns and the HUD. The camera and the top HUD follow in OnAfterFrame.
 */
#include "game/foundation/boot/game_manager_conrol.h"

#include "engine/core/binder.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/loading/loading_control.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/ads/cross_promotion_popup.h"
#include "game/services/remote/remote_settings.h"
#include "game/services/web/www_handler.h"

namespace vellora {
namespace {

bool IsShowing(const HudController& hud, Dialog::TypeDialog type) {
  return hud.IsDialogShown() && hud._dialog->_type == type;
}

void CloseQuestList() {
  if (HudQuestInGame::Instance) HudQuestInGame::Instance->ForceCloseQuestHud();
}

// A question opened under one of these could be neither seen nor answered.
bool IsHudCovered() {
  return !LoadingControl::Instance->IsGone() || !SaveGame::Data().passedGDPR || LoadingMini::Instance->IsCovering();
}

// The tutorial has no pause screen and no menu to go back to, so there the back key asks whether to quit.
void BackDuringTutorial(HudController& hud, bool isRunning) {
  // The first press opens the question. A second press while it is open counts as No, and brings
  // the play screen back if a run was under way.
  if (!IsShowing(hud, Dialog::TypeDialog::Quit_Game)) {
    CloseQuestList();
    hud.AskToQuit();
  } else if (!isRunning) {
    hud._dialog->OnButtonNo();
    if (hud._isPlayGame) hud.SetScreenStatus(HudController::ScreenStatus::_PLAYGAME);
  }
}

}  // namespace

void GameManagerConrol::Bind(Binder& bind) {
  bind.Field("debugLog", _debugLog);
  if (std::string avatar; bind.Field("defaultAvatar", avatar)) _defaultAvatarSprite = Sprite::Find(avatar);
  if (std::string reskin; bind.Field("specialEvent", reskin)) {
    // The config is created only when the field is present, and its being null is what marks the
    // time outside an event.
    _specialEventConfig = std::make_shared<ReskinSpecialEventParams>(ReskinSpecialEventParams::Load(reskin));
  }
}

void GameManagerConrol::OnCreated() {
  Instance = this;
  enable_auto_login = RemoteSettings::GetBool(RemoteConfigConstant::enable_auto_login);
  StartLoading();
}

void GameManagerConrol::OnStarted() {
  if (!_debugLog) Log::SetEnabled(false);
}

void GameManagerConrol::OnDestroyed() {
  // A manager that has already been replaced must not send its successor back to loading.
  if (Instance == this) LoadComplete = false;
}

void GameManagerConrol::OnFrame() {
  if (!LoadComplete) return WaitingLoadingUpdate();

  const float dt = Time::Delta();
  if (MainCharacter::_this) MainCharacter::_this->MainCharacterUpdate(dt);
  if (TrophyManager::_this) TrophyManager::_this->UpdateChestTimer(dt);
  if (SaveGame::Data().isNewUserApr2017) SaveGame::Data()._timeShowAds += dt;
  // When the back key returns false, the countdowns and the HUD miss this frame.
  if (Input::BackPressed() && !OnBackKey()) return;

  HudController& hud = *HudController::Instance;
  if (!hud._isPlayGame) {
    UpdateCountdowns(dt);
    hud.UpdateAppear();
  } else if (IsShowing(hud, Dialog::TypeDialog::Promotion)) {
    // During a run the offers are the only countdowns that tick, and only while the promotion
    // dialog shows their time.
    UpdateTimeSpecialOffer(dt);
  }
}

void GameManagerConrol::OnStep() {
  if (LoadComplete && MainCharacter::_this) MainCharacter::_this->MainCharacterFixedUpdate(Time::FixedStep());
}

void GameManagerConrol::OnAfterFrame() {
  if (!LoadComplete) return;
  if (CameraControl::_this) CameraControl::_this->CameraLateUpdate();
  if (MainTopHud::Instance) MainTopHud::Instance->TopHudLateUpdate();
}

bool GameManagerConrol::OnBackKey() {
  // The small loading screen gets the press first. A press it takes, or one made while the HUD is
  // covered, goes no further, but the frame carries on.
  if (LoadingMini::Instance->Cancel() || IsHudCovered()) return true;
  HudController& hud = *HudController::Instance;
  // The order matters: the character is looked at only once a run that can be paused is known to
  // be on.
  const bool isRunning = hud._isPlayGame && hud._canPause && !MainCharacter::_this->IsDie();

  if (CrossPromotionPopup::_this && CrossPromotionPopup::_this->IsShown()) {
    CrossPromotionPopup::_this->ClosePopup();
  } else if (!SaveGame::Data().IsTutorialComplete()) {
    BackDuringTutorial(hud, isRunning);
  } else if (!isRunning) {
    hud.OnButtonAndroidBackKey();
  } else {
    // With the camera not ready for the pause screen, or time already at a standstill, no pause is
    // opened.
    if (!CameraControl::_this->IsValidForPauseHud() || Time::Scale() == 0) return false;
    CloseQuestList();
    hud.OnButtonPauseClick();
  }
  return true;
}

SPECIAL_EVENT GameManagerConrol::GetCurrentSpecialEvent() const {
  return _specialEventConfig ? _specialEventConfig->specialEventType : SPECIAL_EVENT::NONE;
}

void GameManagerConrol::SetIcon(Ref<ui::Image> image) {
  // Before an ad has arrived this does nothing and remembers nothing, so the caller has to ask
  // again.
  if (!_orvaneAdsComplete) return;
  Start(WWWHandler::LoadImageAsync(_adsInfo.icon, image, [this, image](WWWHandler::Result result) {
    // The size and the flag wait for a picture that is really shown; after any other result the
    // flag stays as it was.
    if (result != WWWHandler::Result::Shown) return;
    image->SetNativeSize();
    _downloadIconComplete = true;
  }));
}

}  // namespace vellora
