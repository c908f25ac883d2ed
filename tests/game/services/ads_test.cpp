/*
 * Tests that an ad request or showing ends in one callback, and that pop-up ads and revive videos
 * fit into the flow of a run. The Ads fixture spawns the managers on a bare stage and collects
 * callback names in results, which ExpectOnly compares and empties. The AfterARun tests boot the
 * game and play real runs instead. Faults set on the ad service strike at the load or at the
 * showing, depending on whether they are set before or after an ad is loaded.
 */
#include "engine/core/templates.h"
#include "engine/io/message_box.h"
#include "engine/ui/text.h"
#include "game/run/runner/main_character.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/ads/other_networks.h"
#include "game/services/consent/native_android_dialog_controller.h"
#include "game/services/services_test.h"

namespace vellora::test {
namespace {

using platform::Fault;
using platform::Service;
using testing::ElementsAre;

struct Ads : ServicesTest {
  void SetUp() override {
    Stage();
    Templates::Spawn("services/managers");
    ads = AdsManagerController::Instance;
    ads->InitAds();
  }

  AdAction Notes(const std::string& what) {
    return [this, what] { results.push_back(what); };
  }

  void AskForVideo() {
    // Each of the three callbacks adds its own word, so results tell which one fired and how
    // often.
    ads->LoadVideoAds(
        Notes("time-out"), [this](float, bool watched) { results.push_back(watched ? "watched" : "closed"); },
        Notes("failed"));
  }

  // The one result that the script's lines lead to.
  void ExpectOnly(const std::string& result, std::string_view script) {
    Play(script);
    // The exchange empties the list while handing it over, so one case cannot leak into the next.
    // Matching a single element also catches a second callback that comes late in the script.
    EXPECT_THAT(std::exchange(results, {}), testing::ElementsAre(result)) << script;
  }

  Ref<AdsManagerController> ads;
  std::vector<std::string> results;
};

TEST_F(Ads, AVideoRewardsOnlyWhenItRunsToTheEnd) {
  // A video left alone for six seconds counts as watched. Closing it after four, or pressing
  // Escape after one, does not, and the six seconds that follow would reveal a belated reward.
  for (const auto& [script, result] : {std::pair{"wait 6", "watched"},
                                       {"wait 4\ntap @closeAd\nwait 6", "closed"},
                                       {"wait 1\nkey Escape\nwait 6", "closed"}}) {
    AskForVideo();
    EXPECT_FALSE(ads->IsCloseAds());
    ExpectOnly(result, script);
    EXPECT_TRUE(ads->IsCloseAds());
    EXPECT_TRUE(ads->HasVideoAds()) << "the next one is loaded";
    EXPECT_FALSE(player->Sees("@closeAd"));
  }
}

TEST_F(Ads, AVideoThatDoesNotComeStillGivesExactlyOneResult) {
  SetFault(Service::Ads, Fault::Silent);
  AskForVideo();
  // The wait ends just past ten seconds, when the request for a silent service has to have given
  // up.
  ExpectOnly("time-out", "wait 10.1");

  for (const Fault fault : {Fault::Fail, Fault::Late, Fault::Silent}) {
    SetFault(Service::Ads, Fault::None);
    // The video is loaded while the service still works, and the fault is set afterwards. It
    // therefore strikes the showing, which must end as "closed" and not as "time-out" or "failed".
    ads->GetAdsMob()->LoadAdsVideoReward();
    Play("wait 0.1");
    SetFault(Service::Ads, fault);
    AskForVideo();
    ExpectOnly("closed", "wait 20");
  }

  platform::Services::Get().Answers().SetOffline(true);
  // A video that is already loaded could be shown even offline, so it is thrown away first. The
  // failure then comes at once, without the long wait.
  platform::Services::Get().Ads().Discard(platform::AdKind::RewardedVideo);
  AskForVideo();
  ExpectOnly("failed", "wait 0.1");
}

TEST_F(Ads, EveryPopUpShowingEndsInOneCallback) {
  const struct {
    bool withInterstitial;
    Fault fault;
    const char* result;
  } showings[] = {{true, Fault::None, "complete"}, {false, Fault::None, "complete"}, {true, Fault::Fail, "failed"},
                  {false, Fault::Fail, "failed"},  {true, Fault::Late, "failed"},    {true, Fault::Silent, "failed"}};
  for (const auto& [withInterstitial, fault, result] : showings) {
    SetFault(Service::Ads, Fault::None);
    ads->LoadAdsPopup();
    ads->SetCloseAds();
    Play("wait 0.1");
    // Destroy comes after the load, so the pop-up has to do without its interstitial. With no
    // fault it must still end in "complete".
    if (!withInterstitial) ads->GetAdsMob()->Destroy();
    SetFault(Service::Ads, fault);
    ads->ShowAdsPopup(Notes("complete"), Notes("failed"));
    // Twenty seconds leave time for late answers and for the showing to give up on a silent
    // service, and for a second callback to be noticed.
    ExpectOnly(result, "wait 20");
    EXPECT_TRUE(ads->IsCloseAds());
  }
}

TEST_F(Ads, TheSecondNetworkPassesOnItsCallbacksAndTheEngineNetworkDropsPlaceholderIds) {
  auto& second = Object::Create("second").Add<AudienceNetAdsController>();
  EXPECT_FALSE(second.IsInterstitialReady() || second.IsRewardReady());
  // The callbacks are still empty here, and calling an empty std::function would throw, so these
  // two calls check that the controller tests for one first.
  second.OnInterstitialComplete();
  second.OnShowRewardError();  // with nothing to call
  second.onIntertitialComplete = Notes("complete");
  second.onIntertitialFail = Notes("failed");
  second.actionCallBack = [this](AudienceNetAdsController::ShowResult result) {
    results.push_back(result == AudienceNetAdsController::ShowResult::COMPLETE ? "rewarded" : "not rewarded");
  };
  second.OnInterstitialComplete();
  second.OnInterstitialFail();
  second.OnShowRewardComplete();
  second.OnShowRewardError();
  EXPECT_THAT(results, testing::ElementsAre("complete", "failed", "rewarded", "not rewarded"));

  EXPECT_FALSE(ads->HasAudienceIntertitialVideo());
  ads->audienceAds = second;
  second.isIntertitialLoaded = true;
  EXPECT_TRUE(ads->HasAudienceIntertitialVideo());
  // The interstitial flag must not make a reward video look ready or switch the network on.
  EXPECT_FALSE(ads->HasAudienceRewardVideo() || ads->EnableAudienceNet());
  results.clear();
  ads->ShowEngineVideoAds([this](float, bool) { results.push_back("engine video"); }, Notes("engine failed"));
  ads->ShowEngineInterstitialVideo(Notes("engine complete"), Notes("engine failed"));
  // Neither engine call may report anything, not even a failure, so a caller cannot count on a
  // callback from them.
  EXPECT_TRUE(results.empty());

  auto& engine = Object::Create("engine").Add<EngineAdsController>();
  engine.AppleID = "-1";
  engine.GoogleID = "4711";
  // An id of "-1" is emptied, while "4711" passes through unchanged.
  engine.InitEngineAds();
  EXPECT_EQ(engine.AppleID, "");
  EXPECT_EQ(engine.GoogleID, "4711");
}

TEST_F(Ads, TheTestScreenPrintsALineForEachButton) {
  Templates::Spawn("Hud/HudTestAds", &Templates::Spawn(Markup::Parse("<Canvas/>", "stage")));
  const std::pair<const char*, const char*> buttons[] = {{"Check interstitial", "Check interstitial: False"},
                                                         {"Show interstitial", "### Interstitial Complete"},
                                                         {"Check reward", "Check Reward: False"},
                                                         {"Show reward", "### Reward Validated: True"},
                                                         {"Engine reward", "Check Reward: Engine: NonAds"},
                                                         {"Engine interstitial", "Check interstitial: Engine: NonAds"},
                                                         {"Second network", "### Reward Failed"},
                                                         {"Third network", "Check Reward: Tapdaq: NonAds"}};
  for (const auto& [button, line] : buttons) {
    // The line is cleared and seen to be gone before the next button is tapped. Otherwise an old
    // line could satisfy a later expectation.
    Play(fmt::format("wait 0.1\ntap \"{}\"\nwait 6\nexpect \"{}\"\ntap \"Clear\"\nwait 0.1\nabsent \"{}\"", button,
                     line, line));
  }
}

TEST_F(Ads, TheSmallTestScreenShowsBothAdsAndADialog) {
  Object& screen = Templates::Spawn("services/test_ads", &Templates::Spawn(Markup::Parse("<Canvas/>", "stage")));
  ads->LoadAdsPopup();
  ads->GetAdsMob()->LoadAdsVideoReward();
  for (const char* button : {"Interstitial", "Rewarded video"}) {
    // The ad must open within a second, and six more seconds let it run out, so that it no longer
    // covers the next button.
    Play(fmt::format("wait 0.1\ntap \"{}\"\nuntil @closeAd 1\nwait 6", button));
  }
  // The presenter answers immediately with 0, so no real dialog waits for a person.
  MessageBox::SetPresenter([](const MessageBox&) { return 0; });
  Play("tap \"Native dialog\"\nwait 0.1");
  EXPECT_THAT(screen.At("dialogResult").Require<ui::Text>().GetText(), testing::StartsWith("0."));
}

TEST_F(Ads, ANativeConfirmationIsYesOnlyByItsYesButton) {
  for (const auto& [pressed, expected] : {std::pair{"Go", "yes"}, {"Stay", "no"}, {"", "no"}}) {
    // The answer is the position of the caption among the box's buttons, so the test does not
    // depend on their order. An empty caption stands for a dialog dismissed without a button,
    // which must count as no.
    MessageBox::SetPresenter([caption = std::string(pressed)](const MessageBox& box) {
      return caption.empty() ? MessageBox::kDismissed
                             : static_cast<int>(std::ranges::find(box.buttons, caption) - box.buttons.begin());
    });
    NativeAndroidDialogController::ShowNativeConfirmDialog(
        "Title", "Text", [this](bool yes) { results.push_back(yes ? "yes" : "no"); }, "Go", "Stay");
    ExpectOnly(expected, "wait 0.1");
  }
}

using AfterARun = ServicesTest;

TEST_F(AfterARun, APopUpAdThatIsDueComesBeforeTheResult) {
  UseRemoteSettings(R"({"android_time_show_ads": 5})");
  BootRegular(R"({"isNewUserApr2017": true, "_dailyReward": {"_state": 1, "_nextTime": "2027-01-07T14:00:00"}})");
  Play("wait 2\ntap @start\nautopilot 6");
  // An ad that is due but not loaded must not hold up the result, so the first run goes straight
  // to the score. By the second run one is ready and comes first.
  FinishRunUpTo("@finalScore");  // No ad has been loaded yet.
  Play("wait 10\ntap @start\nautopilot 8");
  FinishRunUpTo("@closeAd");
  Play("wait 1\nabsent @finalScore\nabsent \"Watch to the end\"\ntap @closeAd\nuntil @finalScore 5");
}

TEST_F(AfterARun, APopUpAskedForAheadOfItsLoadComesAfterTheWaitOrTimesOut) {
  BootRegular();
  AdsManagerController& ads = *AdsManagerController::Instance;
  std::vector<std::string> results;
  // The inner function keeps only the pointer, which is enough because string literals last as
  // long as the program.
  const auto note = [&results](const char* what) { return [&results, what] { results.emplace_back(what); }; };
  const auto ask = [&] { ads.LoadAdsPopup(note("time-out"), note("complete"), note("failed"), {}); };
  ASSERT_FALSE(ads.IsHaveAdsPopup());
  ask();
  // With nothing loaded, the request shows the busy sign until the ad arrives, and the sign must
  // be gone once the ad is closed.
  Play("wait 0.1\nexpect @busy\nuntil @closeAd 12\ntap @closeAd\nwait 1\nabsent @busy");
  EXPECT_THAT(std::exchange(results, {}), ElementsAre("complete"));

  ads.LoadAdsPopup();
  Play("wait 0.5");
  ask();
  Play("wait 0.1\nabsent @busy\ntap @closeAd\nwait 1");
  EXPECT_THAT(std::exchange(results, {}), ElementsAre("complete")) << "one that is ready shows at once";

  SetFault(Service::Ads, Fault::Silent);
  // Both kinds are thrown away, since either one left over could be shown and no time-out would
  // follow.
  for (const auto kind : {platform::AdKind::Interstitial, platform::AdKind::RewardedInterstitial})
    platform::Services::Get().Ads().Discard(kind);
  ask();
  Play("wait 12\nabsent @busy\nabsent @closeAd");
  EXPECT_THAT(results, ElementsAre("time-out"));

  ads.SetCloseAds();
  ads.ForceCloseAds();
  EXPECT_TRUE(ads.IsCloseAds());
}

TEST_F(AfterARun, APopUpAdWaitsForThreeMinutesOfPlay) {
  BootRegular(R"({"isNewUserApr2017": true, "_dailyReward": {"_state": 1, "_nextTime": "2027-01-07T14:00:00"}})");
  // An ad is ready from the start, so the play time is all that keeps it from the first result.
  AdsManagerController::Instance->LoadAdsPopup();
  Play("wait 2\ntap @start\nautopilot 6");
  FinishRunUpTo("@finalScore");
  EXPECT_TRUE(AdsManagerController::Instance->IsHaveAdsPopup());
  EXPECT_LT(SaveGame::Data()._timeShowAds, 180);

  // The two autopilot stretches make 14 seconds, so the 180 can be reached only because the wait
  // between the runs counts too: 6 + 170 + 8 is 184.
  Play("wait 170\ntap @start\nautopilot 8");
  EXPECT_GE(SaveGame::Data()._timeShowAds, 180);
  FinishRunUpTo("@closeAd");
  Play("wait 1\nabsent @finalScore\ntap @closeAd\nuntil @finalScore 5");
  // Showing the ad starts the count again, so the next one has to wait its full time.
  EXPECT_LT(SaveGame::Data()._timeShowAds, 180);
}

TEST_F(AfterARun, AReviveVideoClosedEarlyLeavesTheRunnerDown) {
  BootRegular();
  // The video is closed after about two seconds. The four seconds after that give a wrongly
  // granted revive time to happen before the runner is checked, and the run must still reach its
  // score.
  Play(
      "wait 2\ntap @start\nautopilot 20\nstumble\nuntil @reviveVideo 8\nwait 1\ntap @reviveVideo\nuntil @closeAd "
      "4\nwait 2\n"
      "tap @closeAd\nwait 4");
  EXPECT_TRUE(MainCharacter::_this->IsDie());
  FinishRunUpTo("@finalScore");
}

}  // namespace
}  // namespace vellora::test
