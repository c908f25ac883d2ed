/*
 * Plays sign-in, consent and cloud sync against the local services, then checks the save, the
 * logged events and the services' database. Many tests begin with SignInEarlier, which leaves an
 * account and a cloud copy behind from another process; the profile, the save or a database row is
 * then changed before this process boots. Faults come in two ways: faults.json is written for a
 * start still to come, SetFault acts on services already running. The waits in the scripts are
 * part of the tests, as they leave time for answers and time-outs.
 */
#include "engine/io/files.h"
#include "engine/io/links.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/run/runner/main_character.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/services_test.h"
#include "game/services/social/fb_controller.h"
#include "game/services/social/social_controller.h"
#include "platform/local/database.h"
#include "support/desktop_opener.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;
using SignIn = ServicesTest;
using CloudSync = ServicesTest;

TEST_F(SignIn, FromTheConsentScreenLinksTheSaveAndReportsEachStep) {
  BootRegular(R"({"passedGDPR": false})");
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "absent @signIn\ntap @accept\nwait 1\nabsent @accept");
  player->Quit();

  const platform::Json save = StoredSave();
  EXPECT_EQ(save["_User_Name"], "Ann");
  EXPECT_EQ(save["_Auth_ID"], "user-1");
  EXPECT_EQ(save["_FB_ID"], "1");
  EXPECT_EQ(save["_isLoginFB"], true);
  EXPECT_NE(save["_stateRewardLogin"], 0);
  EXPECT_EQ(CloudSave()["_User_Name"], "Ann");

  // ElementsAre fixes both order and number, so a step reported twice or out of turn fails as well
  // as a missing one.
  EXPECT_THAT(Events("State_Game_Init", "State"), ElementsAre("1", "2", "3", "4", "5", "6"));
  EXPECT_THAT(Events("New_Facebook_Log", "State"),
              ElementsAre("Login_Success", "GetMe_Start", "GetFriend_Start", "GetMe_Success", "GetFriend_Success"));
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Auth"),
              ElementsAre("Firebase_Init", "Firebase_Login", "Firebase_Success", "Firebase_LoginSucess"));
  // For a new account, No_Data here and Download_Error below are the normal course: there is
  // neither a record nor a copy yet, and the upload that follows makes the first one.
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Data_Get_Me"), ElementsAre("Start with ID: user-1", "No_Data"));
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Storage"),
              ElementsAre("Start", "Download_Start", "Download_Error", "Upload_Start", "Upload_Success"));
}

TEST_F(SignIn, AWrongPasswordOrACancelChangesNothing) {
  // An unknown name signs in as a new account, so Ann has to exist before a password for her can
  // be wrong.
  SignInEarlier("Ann");
  SwitchProfile("guesser");
  BootRegular(R"({"passedGDPR": false})");
  // Typing again takes the message away, and the long wait shows that the open form does not end
  // by itself. Escape must close the form only, without also asking whether to leave the game.
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann", "a guess") +
       "expect \"Wrong password\"\ntype \"a\"\nabsent \"Wrong password\"\nwait 40\nkey Escape\nwait 2\nabsent "
       "@accountName\nabsent \"Are you sure?\"\ntap "
       "@accept");

  EXPECT_TRUE(SaveGame::Data().passedGDPR);
  EXPECT_FALSE(SaveGame::Data()._isLoginFB);
  EXPECT_EQ(SaveGame::Data()._stateRewardLogin, 0);
  // The events are read from the guesser's own folder, so those of Ann's earlier sign-in are not
  // among them.
  EXPECT_THAT(Events("New_Facebook_Log", "State"), ElementsAre("Login_Cancel"));
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Auth"), testing::IsEmpty());
}

TEST_F(SignIn, AStepThatFailsOrNeverAnswersIsReportedByName) {
  using platform::Fault, platform::Service;
  struct Case {
    Service service;
    Fault fault;
    const char* script;
    const char* event;
    const char* parameter;
    const char* step;
  };
  // The log-in fails before its form opens; an own record that never comes leaves the player signed in to the cloud,
  // where an upload can then fail.
  const Case cases[] = {
      {Service::Social, Fault::Fail, "wait 1\ntap @signIn\nwait 3", "New_Facebook_Log", "State", "Login_Error"},
      {Service::Database, Fault::Silent, "", "New_Firebase_Log", "Firebase_Data_Get_Me", "Time_Out"},
      {Service::Storage, Fault::Fail, "wait 3", "New_Firebase_Log", "Firebase_Storage", "Upload_Error"}};
  BootRegular(R"({"passedGDPR": false})");
  // All cases share one boot and one log, and their order counts: the third needs the sign-in made
  // in the second.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.step);
    SetFault(each.service, each.fault);
    // The wait has to be longer than the game's own limit for the record, or Time_Out would not be
    // logged yet.
    if (each.service == Service::Database) Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "wait 12");
    if (each.service == Service::Storage) Firebase_Storage::Instance->UploadSave();
    Play(each.script);
    // Contains, because the log also holds the steps of the cases before.
    EXPECT_THAT(Events(each.event, each.parameter), testing::Contains(each.step));
    // Cleared at once, so that the next case fails through its own service alone.
    SetFault(each.service, Fault::None);
  }
}

TEST_F(SignIn, LaterStartsAreSilentAndADamagedRecordNeitherCrashesNorRenamesThePlayer) {
  SignInEarlier("Ann", {{"highScore", 700}});
  // Two fields are unusable, an id that is not the player's and a number for a name, while the
  // score is good. The bad ones must be ignored without losing the good one: 9000 replaces the 700
  // of the save.
  platform::Database(options.game.servicesDir / "services.db")
      .Run("UPDATE records SET record = ?", {R"({"_Auth_ID": "../user-2", "_Name": 5, "_Score": 9000})"});
  Boot();
  Play("wait 1\nabsent @accountName\nabsent @accept");

  EXPECT_EQ(SaveGame::Data()._Auth_ID, "user-1");
  EXPECT_EQ(SaveGame::Data()._User_Name, "Ann");
  EXPECT_EQ(SaveGame::Data().highScore, 9000);
  Firebase_Data::Instance->GetTopGlobal();
  Play("wait 0.1");
  // at throws on an empty list, so a missing answer fails the test instead of reading past the
  // end.
  EXPECT_EQ(SocialController::Instance->_topGlobal.at(0)._Score, 9000);
}

TEST_F(SignIn, AnOwnRecordThatCouldNotBeReadIsReadByTheNextSignInAndThenTheSaveSyncs) {
  SignInEarlier("Ann", {{"highScore", 700}});
  // Written before the boot, because it is the start itself that must fail to read the record.
  Files::Write(options.game.servicesDir / "faults.json", R"({"database": "fail"})");
  Boot();
  Play("wait 12");
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Data_Get_Me"), testing::Contains("GetMe_TimeOut"));
  // As long as the own record is unknown the sync may not count as done.
  EXPECT_FALSE(Firebase_Storage::Instance->_syncComplete);

  SetFault(platform::Service::Database, platform::Fault::None);
  platform::Database database(options.game.servicesDir / "services.db");
  // Raised behind the game's back from 700 to 9000, so the value can reach the save only if the
  // second sign-in really reads the record again.
  database.Run("UPDATE records SET record = json_set(record, '$._Score', 9000)");
  SocialController::Instance->StartLoginInGame();
  Play("wait 8");
  EXPECT_EQ(Firebase_Data::Instance->_stateLoadMe, Firebase_Data::StateInfo::SUCCESS);
  EXPECT_EQ(SaveGame::Data().highScore, 9000);
  EXPECT_TRUE(Firebase_Storage::Instance->_syncComplete);
  const platform::Json record = platform::ParseJsonObject(database.Value("SELECT record FROM records").value());
  EXPECT_EQ(record["_Score"], 9000) << "the record is written merged, never lower";
}

TEST_F(SignIn, AnEarlierAttemptsLateAnswerNeitherEndsNorSpoilsALaterOne) {
  using platform::Fault, platform::Service;
  using StateLogin = SocialController::StateLogin;
  SignInEarlier("Ann");
  Boot();
  int signIns = 0;
  // std::function and not a plain pointer, since the attempt for Auth and its check capture
  // signIns.
  struct Case {
    Service service;
    std::function<void()> attempt;
    std::function<bool()> answered;
  };
  // The sync goes first, while the own record is known.
  const Case cases[] = {
      {Service::Storage, [] { Firebase_Storage::Instance->SyncDataSave(); },
       [] { return Firebase_Storage::Instance->_syncComplete; }},
      {Service::Auth,
       [&] {
         // Set by hand so that each attempt begins in the same state; leaving LOGIN then counts as
         // an answer, even if the callback was not run.
         Firebase_Auth::Instance->_stateLogin = StateLogin::LOGIN;
         Firebase_Auth::Instance->SignIn_Facebook(FBController::Instance->Access_Token, [&](bool) { ++signIns; });
       },
       [&] { return signIns > 0 || Firebase_Auth::Instance->_stateLogin != StateLogin::LOGIN; }},
      {Service::Database,
       [] {
         // Put back for the same reason: what the first attempt left must not decide how the
         // second begins.
         Firebase_Data::Instance->_stateLoadMe = Firebase_Data::StateInfo::NONE;
         Firebase_Data::Instance->ReadOwnRecord(SocialController::Instance->_myInfo._Auth_ID);
       },
       [] { return Firebase_Data::Instance->HasOwnRecordAnswered(); }},
  };
  // The first attempt answers late; the second never does, so any answer seen is the first's.
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.service));
    SetFault(each.service, Fault::Late);
    each.attempt();
    // Short on purpose: the second attempt has to begin while the first is still waiting for its
    // late answer.
    Play("wait 0.5");
    SetFault(each.service, Fault::Silent);
    each.attempt();
    // Long enough for the first answer to arrive while the second attempt is the current one. If
    // it were taken for the second's, answered() would be true.
    Play("wait 14");
    EXPECT_FALSE(each.answered());
    SetFault(each.service, Fault::None);
  }
}

TEST_F(SignIn, TheGlobalTopKeepsOneEntryAPlayerHighestFirst) {
  BootRegular();
  SocialController& social = *SocialController::Instance;
  // Entries that the start may have brought in would mix with the answers below.
  social._topGlobal.clear();
  // The second answer for a raises its entry from 100 to 500 instead of adding another, so five
  // answers leave four players. With b and c level at 300, b, which came first, is expected in
  // front.
  const std::pair<const char*, double> answers[] = {{"a", 100}, {"b", 300}, {"a", 500}, {"c", 300}, {"d", 50}};
  for (const auto& [id, score] : answers) social.AddTopGlobal(UserInfo("", id, id, "", "", score));
  social.SortTopGlobal();
  std::vector<std::string> order;
  for (const UserInfo& user : social._topGlobal) order.push_back(user._FB_ID + " " + std::to_string(int(user._Score)));
  EXPECT_THAT(order, ElementsAre("a 500", "b 300", "c 300", "d 50"));
}

// 1,800,000,000 seconds after the start of 1970 is 8:00 on 15 January 2027, and in milliseconds
// that no longer fits 32 bits. The 1500 shows that the half second is kept.
TEST(CloudTimes, AreMillisecondsSinceTheStartOf1970) {
  EXPECT_EQ(Firebase_Data::UnixTimeStampToDateTime(0), DateTime(1970, 1, 1));
  EXPECT_EQ(Firebase_Data::UnixTimeStampToDateTime(1'800'000'000'000), DateTime(2027, 1, 15, 8, 0, 0));
  EXPECT_EQ(Firebase_Data::UnixTimeStampToDateTime(1500), DateTime(1970, 1, 1).AddSeconds(1.5));
}

TEST_F(SignIn, AProfileThatCannotBeReadEndsTheStartAsSignedOut) {
  SignInEarlier("Ann");
  // The earlier start logged into the same profile, so its number of events is kept to cut them
  // off below.
  const size_t earlier = Events("New_Facebook_Log", "State").size();
  Files::Write(options.game.servicesDir / "faults.json", R"({"social": "fail"})");
  Boot();
  Play("wait 1\nabsent @accountName");

  EXPECT_EQ(FBController::Instance->_stateLogin, SocialController::StateLogin::ERROR);
  EXPECT_TRUE(FBController::Instance->_friendList.empty());
  const std::vector<std::string> steps = Events("New_Facebook_Log", "State");
  // GetFriend_Start stands before GetMe_Error because both requests are sent before the first is
  // answered.
  EXPECT_THAT(std::vector(steps.begin() + earlier, steps.end()),
              ElementsAre("Login_Success", "GetMe_Start", "GetFriend_Start", "GetMe_Error"));
  // The failed log-in does not unlink the save from its account.
  EXPECT_EQ(SaveGame::Data()._Auth_ID, "user-1");
}

TEST_F(SignIn, AScoreIsPostedToTheSocialNetworkOnlyOnceLoggedIn) {
  BootRegular(R"({"passedGDPR": false})");
  FBController& network = *FBController::Instance;
  // Comes before the log-in and must be dropped, not kept for later. It is larger than the 1234
  // sent afterwards, so it would show even if the network kept the higher of two scores.
  network.SetScore(9999);
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann"));
  network.SetScore(1234);
  network.GetScore();
  Play("wait 0.1");
  EXPECT_EQ(platform::Database(options.game.servicesDir / "services.db").Value("SELECT score FROM accounts"), "1234");
  EXPECT_TRUE(network.IsCompleteLoadMyScore());
}

TEST_F(SignIn, TheConsentScreenComesBackUntilItIsAccepted) {
  // Three starts on one save: leaving with Escape gives no consent, so the second start asks
  // again; accepting is stored, so the third goes straight to the menu.
  UseSave("regular", R"({"passedGDPR": false})");
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 1\nexpect @accept\nkey Escape\nwait 1\nquit"), 0);
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 1\nexpect @accept\ntap @accept\nwait 1\nabsent @accept"), 0);
  EXPECT_EQ(StoredSave()["passedGDPR"], true);
  Boot();
  Play("wait 1\nabsent @accept\nexpect @start");
}

TEST_F(SignIn, TheConsentLinksOpenTheRemoteWebPageOrElseTheShippedOne) {
  // One address of each sort: the https one is opened as given, while the file one is refused and
  // the page shipped with the game takes its place.
  UseRemoteSettings(R"({"url_terms_of_service": "https://a.example/terms", "url_policy": "file:///etc/passwd"})");
  Boot();
  std::vector<std::string> opened;
  Links::SetHandler([&](const std::string& address) { opened.push_back(address); });
  Play("wait 1\ntap @termsOfService\ntap @privacyPolicy");
  // An ASSERT, since the next line reads the second entry.
  ASSERT_THAT(opened, ElementsAre("https://a.example/terms", testing::EndsWith("privacy.html")));
  EXPECT_TRUE(Files::Exists(opened[1]));
}

TEST_F(SignIn, AConsentPageThatNoBrowserCouldShowIsNamedOnTheScreen) {
  Boot();
  const test::DesktopOpener desktop(3);
  // The message is absent before the tap, so it can only come from the page that failed to open.
  // It names the file, which lets the player find the page without a browser.
  Play("wait 1\nabsent \"No web browser\"\ntap @privacyPolicy\nuntil \"No web browser\" 30\nexpect \"privacy.html\"");
  Play("tap @accept\nwait 1\nabsent \"No web browser\"");
}

TEST_F(CloudSync, ASecondProfileTakesTheFurtherProgressAndNeverOverwritesIt) {
  // ActionPlay is what tells which copy is further on; the coins only show which copy was taken.
  SignInEarlier("Ann", {{"ActionPlay", 500}, {"currentCoin", 4321}});
  SwitchProfile("second");
  Boot();
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "wait 3\ntap @accept\nwait 1\nabsent @accept");

  EXPECT_EQ(SaveGame::Data().currentCoin, 4321);
  EXPECT_EQ(StoredSave()["currentCoin"], 4321);
  // The new profile starts with less progress, so an upload made before the copy was taken would
  // have replaced the 500.
  EXPECT_EQ(CloudSave()["ActionPlay"], 500);
}

// Another user of the machine must not read a cloud save or a password hash.
TEST_F(SignIn, ThePlayersFilesAndTheServicesAreTheirOwnersAlone) {
  SignInEarlier("Ann");
  // A nested name, so that the folder created on the way, second, is checked as well as the
  // profile in it.
  SwitchProfile("second/profile");
  Boot();
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "wait 3\ntap @accept\nwait 1");
  player->Quit();

  using std::filesystem::perms;
  std::vector<std::string> seen;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    seen.push_back(entry.path().lexically_relative(data.Path()).string());
    // The mask covers reading, writing and entering for the group and for others; one such bit on
    // a file or a folder fails.
    EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << seen.back();
  }
  // Without this, a walk that found nothing would pass.
  EXPECT_THAT(seen, testing::IsSupersetOf({"services", "services/services.db", "second", "second/profile",
                                           "second/profile/data.json", "second/profile/settings.json"}));
}

TEST_F(CloudSync, AStartThatFindsANewerCopyAdoptsItAndLoadsAgain) {
  SignInEarlier("Ann", {{"ActionPlay", 500}, {"currentCoin", 4321}});
  // Replaces the save on the device after the upload: 100 plays against the cloud's 500. The
  // coins, 77 and 4321, tell the two copies apart.
  UseSave("regular", R"({"ActionPlay": 100, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  Boot();
  EXPECT_TRUE(GameManagerConrol::LoadComplete);
  EXPECT_EQ(SaveGame::Data().currentCoin, 4321);
  EXPECT_EQ(Firebase_Storage::Instance->resultSyn, SaveGame::SynResult::NotSupport);
}

TEST_F(CloudSync, ANewerCopyThatComesTooLateIsLeftForTheNextStart) {
  SignInEarlier("Ann", {{"ActionPlay", 500}, {"currentCoin", 4321}});
  SwitchProfile("second");
  UseSave("regular", R"({"currentCoin": 77})");
  // The copy is delayed until the player is already in the menu, where taking it would change the
  // coins in front of them.
  Files::Write(options.game.servicesDir / "faults.json", R"({"storage": "late"})");
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nuntil \"Join your "
                                 "Friends!\" 3\nwait 1\ntap @signIn\n" +
                                 SignInAs("Ann") + "wait 40\nexpect \"77\"\nabsent \"4,321\""),
            0);
  // The sign-in itself counts, but neither side takes over the other: the device keeps 77 and the
  // cloud 4321.
  EXPECT_EQ(StoredSave()["currentCoin"], 77);
  EXPECT_EQ(StoredSave()["_isLoginFB"], true);
  EXPECT_EQ(CloudSave()["currentCoin"], 4321);

  // Removed before the boot, so this start gets the copy in time and takes it.
  Files::Remove(options.game.servicesDir / "faults.json");
  Boot();
  EXPECT_EQ(SaveGame::Data().currentCoin, 4321);
}

TEST_F(CloudSync, AnUnreadableCloudCopyIsNeitherAdoptedNorReplaced) {
  SignInEarlier("Ann", {{"currentCoin", 4321}});
  platform::Database database(options.game.servicesDir / "services.db");
  // This is valid JSON but no object, so the download succeeds and only the content is of no use.
  database.Run("UPDATE objects SET content = 'null'");
  Stage().Launch();
  ASSERT_TRUE(player->WaitFor([] { return GameManagerConrol::LoadComplete; }, 90));
  EXPECT_EQ(SaveGame::Data().currentCoin, 4321);
  // An upload would have replaced the row, so finding it unchanged shows that none was made.
  EXPECT_EQ(database.Value("SELECT content FROM objects"), "null");
}

// A newer copy was taken as it stood, and its 309 digits of stars were shown.
TEST_F(CloudSync, ANewerCopyWithAbsurdValuesIsFittedAsASaveFileIsBeforeItIsTaken) {
  SignInEarlier("Ann", {{"ActionPlay", 500}});
  platform::Database database(options.game.servicesDir / "services.db");
  // The second patch sets the consent inside the cloud copy. The earlier player began without it,
  // and taking such a copy could bring the consent screen over the menu that the last line looks
  // at.
  for (const char* patch : {kAbsurdCopy, R"({"passedGDPR": true})"}) {
    // The cast hands json_patch a text whatever type the content is stored as.
    database.Run("UPDATE objects SET content = json_patch(CAST(content AS TEXT), ?)", {patch});
  }
  UseSave("regular", R"({"ActionPlay": 100, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  Boot();
  ExpectAbsurdCopyFitted(SaveGame::Data());
  EXPECT_EQ(StoredSave()["_star"], 999'999'999);
  Play("wait 2\nexpect \"999,999,999\"");
}

// The two strings are a service and its fault, just as faults.json names them.
struct Outage : ServicesTest, testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// The cloud holds more progress than the device, so any upload would be a loss.
TEST_P(Outage, TheGameStillPlaysAndNoSaveIsLost) {
  SignInEarlier("Ann", {{"ActionPlay", 500}});
  platform::Database(options.game.servicesDir / "services.db")
      .Run("UPDATE objects SET content = json_patch(CAST(content AS TEXT), ?)",
           {R"({"passedGDPR": true, "_stateRewardLogin": 2})"});
  UseSave("regular", R"({"ActionPlay": 100, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  // A single pair that begins with a string becomes a JSON object, such as {"storage": "late"}.
  Files::Write(options.game.servicesDir / "faults.json",
               platform::Json{{std::get<0>(GetParam()), std::get<1>(GetParam())}}.dump());
  Stage().Launch();
  // A silent service holds the start up until the game stops waiting for it, hence the generous
  // limit.
  ASSERT_TRUE(player->WaitFor([] { return GameManagerConrol::LoadComplete; }, 90));
  Play("wait 16\ntap @start\nautopilot 8");

  EXPECT_GT(MainCharacter::_this->_currentDistance, 0);
  // At least 100, not exactly: with some services down the cloud copy can still be taken, and the
  // run may add to the count. Less would mean lost progress.
  EXPECT_GE(SaveGame::Data().ActionPlay, 100u);
  EXPECT_EQ(CloudSave()["ActionPlay"], 500);
}

// Seven services with three faults each make 21 runs, named like storage_late so that a failure
// tells its case.
INSTANTIATE_TEST_SUITE_P(
    EachService, Outage,
    testing::Combine(testing::Values("social", "auth", "database", "storage", "games", "ads", "platform"),
                     testing::Values("fail", "late", "silent")),
    [](const auto& test) { return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param)); });

}  // namespace
}  // namespace vellora::test
