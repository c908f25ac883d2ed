/*
 * Runs pop-up ads and rewarded videos and passes on how they ended. A pop-up request that is
 * accepted ends in FinishAdsPopup, which hands the outcome to ActionWhenShowAdsComplete; set that
 * action before the request, since a refusal clears it. A video request covers the screen, waits
 * for a report or for the ad to close, and then tells the screen that matches its TypeAds.
 */
#include "game/screens/controller/hud_controller.h"

#include <utility>

#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/screen/hud_open_reward.h"
#include "game/rewards/widgets/hud_free_gift.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/remote/remote_config_constant.h"
#include "game/services/remote/remote_settings.h"

namespace vellora {
namespace {

constexpr float kInterstitialDelay = 0.5f;
constexpr float kVideoShade = 0.9f;

bool InterstitialIsDue() { return SaveGame::Data()._timeShowAds >= GameDesignParam::Instance->_timeShowAdsAfterGame; }

}  // namespace

bool HudController::ShowAdsPopup() {
  const auto& save = SaveGame::Data();
  const int allowed = RemoteSettings::GetInt(RemoteConfigConstant::MAX_ADS_IN_DAY);
  // The daily cap refuses on equality: with 3 allowed, a count of 2 still passes and 3 does not.
  if (!_listAppear.empty() || save.isPremium || !save.isNewUserApr2017 || save._numAdsShowInDay >= allowed) {
    // Left behind, the action would be fired by some later request.
    ActionWhenShowAdsComplete = nullptr;
    return false;
  }
  // True promises only an attempt: the action may still receive false. After a refusal it is not
  // called at all.
  Start(PlayShowAdsPopup());
  return true;
}

Routine HudController::PlayShowAdsPopup() {
  co_await RealSeconds(kInterstitialDelay);
  AdsManagerController& ads = *AdsManagerController::Instance;
  // An ad that is not yet due, or not loaded, ends as a failure, so the waiting action still runs.
  if (!InterstitialIsDue() || !ads.IsHaveAdsPopup()) co_return ShowAdsCompleteFail();
  // The callbacks may come after the controller is gone, so they test a Ref instead of capturing
  // this.
  const Ref<HudController> self = this;
  ads.ShowAdsPopup(
      [self] {
        if (self) self->ShowAdsComplete();
      },
      [self] {
        if (self) self->ShowAdsCompleteFail();
      });
}

void HudController::ResetTimeShowPopup() {
  // The daily count rises on every call, but the time counter restarts only once it has reached
  // its threshold.
  if (InterstitialIsDue()) SaveGame::Data()._timeShowAds = 0;
  ++SaveGame::Data()._numAdsShowInDay;
}

void HudController::ShowAdsComplete() {
  ResetTimeShowPopup();
  FinishAdsPopup(true);
}

void HudController::ShowAdsCompleteFail() { FinishAdsPopup(false); }

void HudController::FinishAdsPopup(bool shown) {
  AdsManagerController::Instance->LoadAdsPopup();
  // The member is emptied before the call, so the action can set a new one for the next request
  // without losing it.
  if (const auto action = std::exchange(ActionWhenShowAdsComplete, nullptr)) action(shown);
}

void HudController::ShowVideoAds(TypeAds type) {
  // Stopping the earlier routine keeps it from delivering its result as well.
  Stop(showads);
  showads = Start(PlayShowVideoAds(type));
}

Routine HudController::PlayShowVideoAds(TypeAds type) {
  co_await LoadingMini::Cover(kVideoShade);

  // Shared with the callbacks, which may outlive this routine.
  const auto watched = std::make_shared<std::optional<bool>>();
  // The result is stored before the ad is marked closed, so a wait ended by the closing finds it
  // in place.
  const auto report = [watched](bool toTheEnd) {
    *watched = toTheEnd;
    AdsManagerController::Instance->MarkAdsClosed();
  };
  const auto fail = [report] { report(false); };
  AdsManagerController::Instance->LoadVideoAds(
      fail, [report](float, bool toTheEnd) { report(toTheEnd); }, fail);
  co_await Until([&] { return watched->has_value() || AdsManagerController::Instance->IsCloseAds(); });

  co_await LoadingMini::Uncover();
  // An ad that closed without a report has no value here and counts as cancelled.
  watched->value_or(false) ? CompleteViewAds(type) : CancelViewAds(type);
}

void HudController::CompleteViewAds(TypeAds type) {
  if (type == TypeAds::Revive) HudManager::_this->CompleteViewAds();
  // The widget may have been destroyed while the video played; the result is then dropped.
  if (type == TypeAds::FreeGift && _hudFreeGift) _hudFreeGift->CompleteViewAds();
  if ((type == TypeAds::Double || type == TypeAds::ChestInGame) && _hudOpenReward) _hudOpenReward->CompleteViewAds();
}

// The reward screen notices by itself when the video for a road chest is closed.
void HudController::CancelViewAds(TypeAds type) {
  if (type == TypeAds::Revive) HudManager::_this->CancelViewAds();
  if (type == TypeAds::FreeGift && _hudFreeGift) _hudFreeGift->CancelViewAds();
  if (type == TypeAds::Double && _hudOpenReward) _hudOpenReward->CancelViewAds();
}

}  // namespace vellora
