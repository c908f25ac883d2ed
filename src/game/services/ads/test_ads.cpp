/*
 * Connects three test buttons to the ad manager and to a native Android dialog. Bind ties the
 * action names to the methods and fills in the result label, and OnCreated publishes the instance.
 * Neither ad call passes a callback of its own.
 */
#include "game/services/ads/test_ads.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/consent/native_android_dialog_controller.h"

namespace vellora {

void TestAds::Bind(Binder& bind) {
  bind.Child("dialogResult", ShowMessageDialogText);
  bind.Action("ShowInterstitial", &TestAds::ShowInterstitial);
  bind.Action("ShowRewardVideo", &TestAds::ShowRewardVideo);
  bind.Action("OnMessageDialogTouch", &TestAds::OnMessageDialogTouch);
}

void TestAds::OnCreated() { Intance = this; }

void TestAds::ShowInterstitial() { AdsManagerController::Instance->ShowAdsPopup({}, {}); }

void TestAds::ShowRewardVideo() { AdsManagerController::Instance->ShowRewardVideoAds({}, {}); }

void TestAds::OnMessageDialogTouch() {
  // The lambda keeps its own copy of the label reference instead of this, and tests it when the
  // dialog answers, which happens apart from the button press.
  NativeAndroidDialogController::ShowNativeAndroidMessageDialog("TEST TITLE", "Close this to draw a number.",
                                                                [label = ShowMessageDialogText] {
                                                                  if (label)
                                                                    label->SetText(fmt::to_string(Random::Value()));
                                                                });
}

}  // namespace vellora
