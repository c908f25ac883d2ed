/*
 * Starts the whole game on prepared folders and checks the state machine, the stored save and the
 * analytics file. A test first sets its options, content, service faults and save, then calls
 * Boot, and then drives the game with Play scripts. The Booting tests cover start-up with services
 * or content that are absent, silent, late or damaged. The MainLoop tests cover the back key, the
 * countdowns and what has reached the disk.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/boot/loading_script.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/save/save_json.h"
#include "game/foundation/util/device_specific.h"
#include "game/services/analytics/firebase_analytics.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

using ::testing::HasSubstr;

class Booting : public GameTest {
 protected:
  // Points the game at a linked copy of the content with the given paths taken out. A test that
  // puts a damaged file in their place has to write it after this call, and before Boot.
  void RemoveFromContent(std::initializer_list<const char*> paths) {
    LinkContentInto(content.Path());
    for (const char* path : paths) std::filesystem::remove_all(content / path);
    options.game.contentDir = content.Path();
  }

  /// The start-up steps that analytics was told of, as digits.
  std::string ReportedSteps() const {
    const std::string events = Files::Read(data / "analytics.jsonl");
    const std::string marker = R"("State":")";
    // Takes the one character after each marker, so "State":"3" adds a 3. The order in the file is
    // kept, which lets a test check the sequence as well as the set.
    std::string steps;
    for (auto at = events.find(marker); at != std::string::npos; at = events.find(marker, at + 1))
      steps += events[at + marker.size()];
    return steps;
  }

  TemporaryFolder content;
};

TEST_F(Booting, AnEmptyFolderLeadsToTheConsentScreen) {
  Boot();
  EXPECT_TRUE(GameManagerConrol::LoadComplete);
  EXPECT_EQ(save::FromJson(Files::Read(data / "data.json")).version, 38);
  EXPECT_TRUE(Files::Exists(data / "Localization/json/en"));
  // Escape on the consent screen must not bring up the question about quitting.
  Play("until @accept\nwait 2\nkey Escape\nwait 1\nabsent \"want to quit\"\nquit");
  EXPECT_EQ(ReportedSteps(), "123456");
}

TEST_F(Booting, AnEmptyFolderStartsANewGameOfflineToo) {
  options.game.offline = true;
  Boot();
  EXPECT_TRUE(GameManagerConrol::LoadComplete);
  // Counts the top-level entries of the stored save, so this number changes whenever such a field
  // is added or dropped.
  EXPECT_EQ(nlohmann::json::parse(Files::Read(data / "data.json")).size(), 146u);
  EXPECT_EQ(SaveGame::Data()._isShadow, DeviceSpecific::GetLevelDevice() > DeviceSpecific::kLowLevel);
  Play("until @accept\nwait 1\ntap @accept\nuntil @start");
  EXPECT_EQ(ReportedSteps(), "12456") << "only the sign-in is skipped";
}

TEST_F(Booting, TheGameIsWholeOffline) {
  options.game.offline = true;
  // The save says that the player is logged in to the social network, so start-up has a reason to
  // wait for it; offline it must not.
  UseSave("regular", R"({"_isLoginFB": true})");
  Boot();
  Play("until @start");
  EXPECT_LT(Time::RealNow(), 6);
}

TEST_F(Booting, SilentServicesOnlyDelayIt) {
  Files::Write(options.game.servicesDir / "faults.json", R"({"games": "silent", "social": "silent"})");
  UseSave("regular", R"({"_isLoginFB": true})");
  Boot();
  // That is 20 seconds give or take 2. A result near 12 or 10 would mean that one of the two waits
  // was skipped.
  EXPECT_NEAR(Time::RealNow(), 8 + 10 + 2, 2) << "the two time-outs, and the loading itself";
}

TEST_F(Booting, ACloudCheckThatNeverAnswersIsGivenUp) {
  Files::Write(options.game.servicesDir / "faults.json", R"({"platform": "silent"})");
  UseSave("regular");
  Boot();
  Play("until @start");
  // Eight seconds give or take 3: the wait for the check, then the loading.
  EXPECT_NEAR(Time::RealNow(), 5 + 3, 3);
  EXPECT_FALSE(Firebase_Analytics::FirebaseAvailable);
}

TEST_F(Booting, ALateSignInAnswerDoesNotRewindTheMachine) {
  Files::Write(options.game.servicesDir / "faults.json", R"({"games": "late"})");
  UseSave("regular");
  // The extra ten seconds let the late answer arrive after the machine has moved on. The state
  // must still be 100, while the sign-in itself is recorded.
  Boot().Wait(10);
  EXPECT_EQ(GameManagerConrol::Instance->State(), 100);
  EXPECT_TRUE(SaveGame::Data()._signInGoogle);
}

TEST_F(Booting, NeedsNeitherTheDesignPackNorTheLanguageFiles) {
  RemoveFromContent({"DesignData", "Localization"});
  UseSave("regular");
  Boot();
  Play("until @start");
  EXPECT_LT(Time::RealNow(), 6) << "nothing waits for the pack that is not there";
}

TEST_F(Booting, ADamagedDesignPackIsGivenUpAtOnce) {
  RemoveFromContent({"DesignData"});
  // The text stops in the middle of an object, so parsing fails although the file exists. Start-up
  // may take no longer than when the pack is absent.
  Files::Write(content / "DesignData/DesignDataPack.bin", R"({"ver": "1", "GDTrickShot": )");
  UseSave("regular");
  Boot();
  Play("until @start");
  EXPECT_LT(Time::RealNow(), 6);
}

TEST_F(Booting, CopiesMalformedLanguageFilesAndStillReachesTheMenu) {
  RemoveFromContent({"Localization"});
  // The array is left open, so this is not valid JSON.
  const std::string meta = R"({"language_attributes": ["LanguageName"], "language": [)";
  Files::Write(content / "Localization/json/meta", meta);
  Files::Write(content / "Localization/json/en", "not a table");
  UseSave("regular");
  // An existing copy must be replaced by the one from the content, byte for byte, even though that
  // one cannot be parsed.
  Files::Write(data / "Localization/json/meta", "an older copy");
  Boot();
  Play("until @start");
  EXPECT_EQ(Files::Read(data / "Localization/json/meta"), meta);
}

TEST_F(Booting, DamagedDesignTablesStopItBeforeTheSaveIsTouched) {
  RemoveFromContent({"Design/GameDesign"});
  // Read from the real content folder, because the linked entry has just been removed. The first
  // 30,000 bytes leave the file cut off at the sheet named in the message below.
  Files::Write(content / "Design/GameDesign", Files::Read(ContentFolder() / "Design/GameDesign").substr(0, 30'000));
  UseSave("rich");
  const std::string before = Files::Read(data / "data.json");
  // Boot is wrapped in a callable so that the matcher can run it and inspect the exception.
  // Afterwards the save must be unchanged, byte for byte.
  EXPECT_THAT([&] { Boot(); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                   "design tables (Design/GameDesign) cannot be read: the sheet Pets/Pets: ")));
  EXPECT_EQ(Files::Read(data / "data.json"), before);
}

TEST_F(Booting, TheTrackingPermissionIsOnlyLoggedAsNotAsked) {
  Stage();
  std::vector<std::string> infos;
  const int listener = Log::AddListener([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Info) infos.emplace_back(text);
  });
  Object::Create("loading").Add<LoadingScript>().InitATT();
  // The listener refers to a local vector, so it has to be gone before the test returns.
  Log::RemoveListener(listener);
  EXPECT_THAT(infos, ::testing::ElementsAre("Tracking permission is not asked for on this platform."));
}

using MainLoop = GameTest;

TEST_F(MainLoop, TheBackKeyTogglesTheQuitQuestionDuringTheTutorial) {
  UseSave("regular", R"({"StateTutorial": 0})");
  Boot();
  Play(R"(wait 1
          key Escape
          until "Do you want to quit this game?" 2
          wait 1
          key Escape
          wait 1
          absent "Do you want to quit this game?")");
  // Dismissing the question must also undo any pause that came with it.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MainLoop, ASecondBackKeyInATutorialRunDoesNotLeaveItFrozen) {
  UseSave("regular", R"({"StateTutorial": 0})");
  Boot();
  Play("wait 1\ntap @start\nwait 6\nkey Escape\nwait 1");
  // Asserted first, because the check after the second key means nothing unless the first one
  // froze the run.
  ASSERT_EQ(Time::Scale(), 0);
  Play("key Escape\nwait 1\nabsent @no");
  EXPECT_GT(Time::Scale(), 0);
}

TEST_F(MainLoop, CountdownsActWhenTheClockPassesTheirEnds) {
  // The ends are staggered: the star rule at 10:05, the event's free play at 13:00 and the daily
  // reward at 14:00. The VIP reward's end, also 14:00, is set on the running record after the
  // boot, and its countdown is then started by hand.
  UseSave("rich", R"({"_dailyReward": {"_day": 2, "_state": 1, "_nextTime": "2027-01-06T14:00:00"},
                      "_starRule": {"_state": 1, "_active": false, "_timeNext": "2027-01-06T10:05:00"},
                      "_specialEvent": {"_state": 1, "_stateFree": 2, "_week": 0, "_numPlay": 1,
                                        "_timeEnd": "2027-01-11T00:00:00", "_timeResetDay": "2027-01-06T13:00:00"}})");
  Boot().Wait(2);
  auto& record = SaveGame::Data();
  record._dailyReward._nextTimeVip = DateTime(2027, 1, 6, 14);
  GameManagerConrol::Instance->StartUpdateVip14();
  record._dailyFlow.Init(Promotion::Slo_Mo);
  Play("wait 0.1");
  EXPECT_EQ(GameManagerConrol::Instance->GetTimeSpan(Promotion::Slo_Mo).Hours(), 13);

  // Half past one lies beyond the first two ends but short of 14:00, so the star rule and the
  // event have acted while both rewards still wait.
  Play("clock 2027-01-06T13:30:00\nwait 2");
  EXPECT_TRUE(record._starRule._active);
  EXPECT_EQ(record._specialEvent._stateFree, SaveGame::SpecialEvent::Status::ACTIVE);
  EXPECT_EQ(record._dailyReward._state, SaveGame::DailyReward::State::_COUNT_DOWN);
  EXPECT_EQ(record._dailyReward._stateVip14, SaveGame::DailyReward::State::_NONE);
  EXPECT_TRUE(record._dailyFlow.IsEnable());

  // Midnight passes both reward ends and also closes the daily offer.
  Play("clock 2027-01-07T00:00:00\nwait 2");
  EXPECT_EQ(record._dailyReward._state, SaveGame::DailyReward::State::_ACTIVE);
  EXPECT_EQ(record._dailyReward._stateVip14, SaveGame::DailyReward::State::_ACTIVE);
  EXPECT_FALSE(record._dailyFlow.IsEnable());
  // The days that came due are stored at once, not a minute later.
  const auto stored = save::FromJson(Files::Read(data / "data.json"))._dailyReward;
  EXPECT_EQ(stored._state, SaveGame::DailyReward::State::_ACTIVE);
  EXPECT_EQ(stored._stateVip14, SaveGame::DailyReward::State::_ACTIVE);
}

// A claim or a purchase reached the file up to a minute later: a crash in that time gave it back.
TEST_F(MainLoop, AClaimOrAPurchaseIsStoredBeforeTheGameCanBeKilled) {
  // Reads the file anew at each call, so it shows what is on disk and not what a game holds in
  // memory.
  const auto stored = [&] { return save::FromJson(Files::Read(data / "data.json")); };
  UseSave("rich");
  const auto before = stored();
  // The game runs in a process of its own, so that the kill discards its memory and leaves just
  // what was written in the tenth of a second after the last tap.
  ASSERT_EQ(PlayInAnotherProcess("boot\nuntil \"Daily Rewards\"\nwait 2\ntap \"Claim\"\nuntil \"Tap to continue\" 5\n"
                                 "wait 0.5\ntap \"Tap to continue\"\nwait 0.1\nkill"),
            0);
  const auto claimed = stored();
  EXPECT_EQ(claimed._dailyReward._state, SaveGame::DailyReward::State::_COUNT_DOWN);
  // Coins and stars are added together because the claim may pay in either.
  EXPECT_GT(claimed.currentCoin + claimed._star, before.currentCoin + before._star);
  EXPECT_EQ(PlayInAnotherProcess("boot\nwait 3\nabsent \"Daily Rewards\""), 0) << "the claim is offered again";

  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 3\ntap @upgradeTab\nuntil @coinMagnetRow 3\nwait 1\ntap \"UPGRADE\"\n"
                                 "until \"This cost\" 2\nwait 1\ntap \"Yes\"\nwait 0.1\nkill"),
            0);
  const auto bought = stored();
  int levels = 0;
  for (const auto& powerUp : bought._listPowerUp) levels += powerUp._level;
  // A sum of one shows that the single purchase was stored, and stored once.
  EXPECT_EQ(levels, 1);
  EXPECT_LT(bought.currentCoin, claimed.currentCoin);
}

TEST_F(MainLoop, TheDeveloperResetReturnsToTheTutorial) {
  UseSave("rich");
  Boot();
  // One more character is unlocked first, so that the count of one below proves that the reset
  // took it away.
  SaveGame::_this->SetUnlockCharacter(4, 0, false);
  SaveGame::_this->ResetProcess();
  Play("wait 1");
  EXPECT_EQ(SaveGame::_this->CountCharacterUnlock(), 1);
  EXPECT_FALSE(SaveGame::Data().IsTutorialComplete());
}

}  // namespace
}  // namespace vellora::test
