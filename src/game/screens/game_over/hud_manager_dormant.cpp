/*
 * Covers the graphics quality levels, the cloud and quit panels, the intro wait, the video cover
 * and a check for affordable characters. The panels share one movement: BringIn slides them in
 * from one side and SendOff takes them out at the other, with follow-up work attached to the end
 * of the fade. The cloud routine waits for another part to set typeResult and then raise
 * waiteForSyns, in that order. Whether a run is being played decides when panels may close and how
 * the time scale comes back.
 */
#include "game/screens/game_over/hud_manager.h"

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/input/touch_control.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/partical_cloud_smoke_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/loading/loading_mini.h"

namespace vellora {
namespace {

// Distance from the middle at which a panel waits or ends: it enters from -667 and leaves towards
// +667.
constexpr float kOffStage = 667;
constexpr float kSlide = 0.5f;
constexpr int kShadowLevel = 5;
constexpr int kLowestPhoneLevel = 3;

bool OutsideRun() { return !HudController::Instance->_isPlayGame; }

// The panel is moved to its starting place before the slide begins, so it does not flash in the
// middle. The callback belongs to the fade, which lasts as long as the slide.
void BringIn(Object& panel, float seconds, Ease ease, std::function<void()> done = {}) {
  FadeIn(panel, seconds, std::move(done));
  PlaceAtX(panel, -kOffStage);
  Tween::LocalMoveX(panel, 0, seconds).Ease(ease);
}

void SendOff(Object& panel, std::function<void()> done) {
  FadeOut(panel, kSlide, std::move(done));
  Tween::LocalMoveX(panel, kOffStage, kSlide).Ease(Ease::InQuad);
}

}  // namespace

void HudManager::BindDormantPanels(Binder& bind) {
  bind.Child("cloudQuestion", DialogIcloudSyn);
  bind.Child("cloudQuestion/text", DialogIcloudSynText);
  bind.Child("cloudNotice", DialogIcloudSynNotice);
  bind.Child("cloudNotice/heading", DialogIcloudSynNoticeTitle);
  bind.Child("cloudNotice/text", DialogIcloudSynNoticeText);
  bind.Child("quitPanel", DialogAnroidBackKey);
  bind.Action("OnButtonDialogIcloudSynNoticeOk", &HudManager::OnButtonDialogIcloudSynNoticeOk);
  bind.Action("OnButtonDialogIcloudSynYes", &HudManager::OnButtonDialogIcloudSynYes);
  bind.Action("OnButtonDialogAnroidBackKeyYes", &HudManager::OnButtonDialogAnroidBackKeyYes);
  bind.Action("OnButtonDialogAnroidBackKeyNo", &HudManager::OnButtonDialogAnroidBackKeyNo);
}

// Level 5 and above ask for shadows, level 4 and below do not.
void HudManager::ConfigQualitySetting(int level) { ApplyQuality(level, level >= kShadowLevel); }

// Accepts a saved level from 3 to 5 and falls back to 0 for the rest: 4 stays 4 without shadows, 5
// keeps them, 2 becomes 0. ApplyQuality writes the result back, so the fallback replaces the saved
// level.
void HudManager::ConfigQualitySettingForIOS() {
  const int saved = SaveGame::Data().currentQualitySetting;
  ApplyQuality(saved >= kLowestPhoneLevel && saved <= kShadowLevel ? saved : 0, saved == kShadowLevel);
  MainCharacter::_this->UpdateShadow(SaveGame::Data()._isShadow);
}

// Shadows need both the level's consent and the player's own setting. The level is stored before
// the others are told, so that a listener reading the save finds the new value.
void HudManager::ApplyQuality(int level, bool shadows) {
  Renderer::SetShadowMode(shadows && SaveGame::Data()._isShadow ? Shadows::Hard : Shadows::Off);
  Renderer::SetQualityLevel(level);
  SaveGame::Data().currentQualitySetting = level;
  MainCharacter::_this->OnChangeQualitySetting();
  // This manager may be absent, unlike the runner and the clouds, which are used without a check.
  if (ParticalCloudSmokeManager::_this) ParticalCloudSmokeManager::_this->OnChangeQualitySetting();
  CloudConfig::Instance->ConfigQualitySetting(level);
}

// Looks once per second of real time, so a stopped game clock does not hold it up. Newer server
// data raises the question even during a run, while the upload notice is shown only outside one.
// Without cloud support it waits for the run to end and lifts the loading cover. The flag is
// lowered at the end, ready for another sync.
Routine HudManager::WaiteForSyns() {
  using Result = SaveGame::SynResult;
  while (!waiteForSyns) co_await RealSeconds(1);
  if (typeResult == Result::ServerIsNew) {
    DialogIcloudSynText->SetText("We found a newer data of your progress on iCloud. Do you want to use this data?");
    PlayAnimDialogIcloudSyn();
  } else if ((typeResult == Result::LocalIsNew || typeResult == Result::NotDataInServer) && OutsideRun()) {
    DialogIcloudSynNoticeTitle->SetText("iCloud Sync");
    DialogIcloudSynNoticeText->SetText("Your progress is uploaded to iCloud!");
    ShowCloudPanel(*DialogIcloudSynNotice);
  } else if (typeResult == Result::NotSupport) {
    co_await Until(OutsideRun);
    LoadingMini::Instance->SetOutLoading();
  }
  waiteForSyns = false;
}

void HudManager::PlayAnimDialogIcloudSyn() { ShowCloudPanel(*DialogIcloudSyn); }

// The loading cover goes first, since it would otherwise lie over the panel.
void HudManager::ShowCloudPanel(Object& panel) {
  LoadingMini::Instance->SetOutLoading();
  BringIn(panel, 1, Ease::OutBack);
}

void HudManager::OnButtonDialogIcloudSynNoticeOk() { Start(DismissCloudPanel(DialogIcloudSynNotice, false)); }

void HudManager::OnButtonDialogIcloudSynYes() { Start(DismissCloudPanel(DialogIcloudSyn, true)); }

// The panel is taken by value because the routine can outlive its caller while it waits for the
// run to end; a reference could dangle. With adopt set, the loading cover comes up once the panel
// has faded.
Routine HudManager::DismissCloudPanel(Ref<Object> panel, bool adopt) {
  co_await Until(OutsideRun);
  SendOff(*panel, [adopt] {
    if (adopt) LoadingMini::Instance->SetInLoading();
  });
}

void HudManager::PlayAnimDialogAnroidBackKey() {
  // Must be read before the clock is stopped, or closing the panel would restore a scale of 0.
  LastTimeScaleBackKey = Time::Scale();
  Time::SetScale(0);
  TouchControl::_this->SetTouchControlCanTouch(false);
  // The buttons stay dead until the fade in is over, so the panel cannot be sent off while it is
  // still arriving.
  GroupOf(DialogAnroidBackKey).SetInteractable(false);
  BringIn(*DialogAnroidBackKey, kSlide, Ease::InOutQuad,
          [this] { GroupOf(DialogAnroidBackKey).SetInteractable(true); });
}

void HudManager::OnButtonDialogAnroidBackKeyYes() { Application::Quit(); }

// Touches and time come back only after the panel has faded. Outside a run the old scale is
// restored directly; during a run the clock stays stopped here and the scale is handed to the
// controller, which starts its ready effect.
void HudManager::OnButtonDialogAnroidBackKeyNo() {
  SendOff(*DialogAnroidBackKey, [this] {
    TouchControl::_this->SetTouchControlCanTouch(true);
    if (OutsideRun()) return Time::SetScale(LastTimeScaleBackKey);
    HudController::Instance->_lastTimeScalePrepare = LastTimeScalePrepare = LastTimeScaleBackKey;
    HudController::Instance->SetReadyEffectStart();
  });
}

// Holds IsEffectDoing up for 1.75 seconds of waiting in total, and the recorded play starts only
// after that.
Routine HudManager::PlayAnimBeginIntro() {
  IsEffectDoing = true;
  co_await Seconds(0.25f);
  CharacterSoundPlay::_this->PlaySoundFlyingLogo();
  co_await Seconds(1.5f);
  IsEffectDoing = false;
  AutoPlayAction::_this->StartPlayRecord();
}

// Big coins take precedence over the after-run chain. The chain is left alone when the player has
// touched revive and notRevice is false. Entering through the guarded step keeps it from running
// twice.
Routine HudManager::SaveRecord(bool notRevice) {
  Routine cover = LoadingMini::Cover(1, "Processing Video");
  co_await cover;
  co_await Seconds(1);
  co_await LoadingMini::Uncover();
  if (MainCharacter::_this->_numBigCoin > 0) {
    HudController::Instance->LoadOpenReward(HudController::TypeOpenChest::_Big_coin);
  } else if (notRevice || !touchRevive) {
    CheckHaveOpenBoxOnce();
  }
}

// Row i of the design sheet must describe entry i of the saved list. An owned character is
// measured by its skin_3 price in stars, another by its coin price, and an exact match is enough:
// 500 coins afford a price of 500. Any status other than c_None also counts.
bool HudManager::checkNewCharacter() const {
  const auto& save = SaveGame::Data();
  for (int i = 0; i < std::ssize(save.listCharacterShop); ++i) {
    const auto& entry = save.listCharacterShop[i];
    const auto& row = Design()._FileVellora_Character._SheetCharacter[i];
    const bool affordable = entry.IsOwned() ? row.skin_3 <= save._star : row.coin_price <= save.currentCoin;
    if (affordable || entry.status != SaveGame::CharacterShop::enumCharacterStatus::c_None) return true;
  }
  return false;
}

void HudManager::StartEnableSkipRevive() {
  After(0.5f, [this] { SetTakesTouches(GameOver2Hud, true); });
}

void HudManager::OnButtonGoogleServiceGoogleSync() { CharacterSoundPlay::_this->PlaySoundButton(); }

}  // namespace vellora
