/*
 * Drives a test panel whose buttons call the advertising facade and print the answers as lines of
 * text. A check button prints whether an ad is ready and requests one if not, so the outcome shows
 * at the next press. A show button passes callbacks that print the result when it arrives.
 * AdsManagerController must exist before the ad buttons are used.
 */
#include "game/services/ads/hud_test_ads.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/screens/common/fades.h"
#include "game/services/ads/ads_manager_controller.h"

namespace vellora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kRewardFailed = "### Reward Failed";

// Pairs the action names with their handlers. Bind registers them in a loop, so a new button needs
// just a row here.
constexpr std::pair<const char*, void (HudTestAds::*)()> kButtons[] = {
    {"ClosePopup", &HudTestAds::ClosePopup},
    {"OnClearDebug", &HudTestAds::OnClearDebug},
    {"CheckIntertitial", &HudTestAds::CheckIntertitial},
    {"ShowIntertitial", &HudTestAds::ShowIntertitial},
    {"CheckReward", &HudTestAds::CheckReward},
    {"ShowReward", &HudTestAds::ShowReward},
    {"ShowEngineReward", &HudTestAds::ShowEngineReward},
    {"ShowTapDaqReward", &HudTestAds::ShowTapDaqReward},
    {"ShowAudienceReward", &HudTestAds::ShowAudienceReward},
    {"ShowEngineInterstitialVideo", &HudTestAds::ShowEngineInterstitialVideo},
};

AdsManagerController& Ads() { return *AdsManagerController::Instance; }

std::string Verdict(bool yes) { return yes ? "True" : "False"; }

}  // namespace

void HudTestAds::Bind(Binder& bind) {
  bind.Child("lines", rect);
  bind.RequiredField("line", debugtxt);
  for (const auto& [name, handler] : kButtons) bind.Action(name, handler);
}

void HudTestAds::OnCreated() { instance = this; }

void HudTestAds::OpenPopup() { FadeIn(Owner(), kFadeSeconds); }

void HudTestAds::ClosePopup() { FadeOut(Owner(), kFadeSeconds); }

void HudTestAds::OnClearDebug() { rect->DestroyChildren(); }

void HudTestAds::PrintfDebug(const std::string& text) {
  // Adds a copy of the line template under rect; lines pile up until OnClearDebug removes them.
  Templates::Spawn<ui::Text>(debugtxt, rect).SetText(std::string(Trim(text)));
}

AdAction HudTestAds::Prints(std::string line) {
  // An ad can end long after the press. The callback therefore owns its text and checks that the
  // panel still exists before printing.
  return [self = Ref(this), line = std::move(line)] {
    if (self) self->PrintfDebug(line);
  };
}

AdValidated HudTestAds::PrintsReward() {
  return [self = Ref(this)](float, bool watched) {
    if (self) self->PrintfDebug("### Reward Validated: " + Verdict(watched));
  };
}

void HudTestAds::CheckIntertitial() {
  PrintfDebug("Check interstitial: " + Verdict(Ads().IsHaveAdsPopup()));
  if (!Ads().IsHaveAdsPopup()) Ads().LoadAdsPopup();
}

void HudTestAds::ShowIntertitial() {
  // Prints nothing when no ad is ready, because ShowAdsPopup then calls neither callback.
  Ads().ShowAdsPopup(Prints("### Interstitial Complete"), Prints("### Interstitial Failed"));
}

void HudTestAds::CheckReward() {
  PrintfDebug("Check Reward: " + Verdict(Ads().HasVideoAds()));
  // Goes to the adapter directly, since the facade's own video request would also show the ad.
  // InitAds must have run.
  if (!Ads().HasVideoAds()) Ads().GetAdsMob()->LoadAdsVideoReward();
}

// The timeout callback is empty, so a video that does not load in time prints nothing. Being
// offline with none loaded prints the failure line at once.
void HudTestAds::ShowReward() { Ads().LoadVideoAds({}, PrintsReward(), Prints(kRewardFailed)); }

void HudTestAds::ShowEngineReward() {
  // The facade answers false for this network, so a press ends here with the "NonAds" line.
  if (!Ads().HasEngineVideo()) return PrintfDebug("Check Reward: Engine: NonAds");
  Ads().ShowEngineVideoAds(PrintsReward(), Prints(kRewardFailed));
}

void HudTestAds::ShowTapDaqReward() {
  if (!Ads().HasTapdaqVideo()) return PrintfDebug("Check Reward: Tapdaq: NonAds");
  Ads().ShowRewardVideoAds(PrintsReward(), Prints(kRewardFailed));
}

// Needs no readiness check: the facade reports failure immediately, which prints the failure line.
void HudTestAds::ShowAudienceReward() { Ads().ShowAudienceRewardVideo(PrintsReward(), Prints(kRewardFailed)); }

void HudTestAds::ShowEngineInterstitialVideo() {
  if (!Ads().HasEngineIntertitialVideo()) return PrintfDebug("Check interstitial: Engine: NonAds");
  Ads().ShowEngineInterstitialVideo(Prints("### Engine Interstitial Complete"),
                                    Prints("### Engine Interstitial Error"));
}

}  // namespace vellora
