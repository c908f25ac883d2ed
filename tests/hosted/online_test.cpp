/*
 * Plays the game against the servers that TestServers names, from sign-in through friends,
 * leaderboard and cloud save to the log. SwitchProfile lets one test act as several devices or
 * players, and a game in another process leaves its results on the server or in the stored save
 * for the next one to find. Where the connection itself is under test, a Relay stands between game
 * and server and is stopped, slowed, made to refuse or given a certificate.
 */
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "game/foundation/save/save_game.h"
#include "game/services/friends/local_friend_list.h"
#include "hosted/hosted_test.h"
#include "platform/local/secrets.h"
#include "platform/services.h"

namespace vellora::test {
namespace {

using Online = HostedTest;

// The player's entry for another account in the friends' list, once a walk has found its record.
const UserInfo* FriendNamed(const std::string& name) {
  // WaitFor polls this from the start, when there may be no list yet. The pointer leads into the
  // list itself, so callers look the friend up anew instead of keeping it.
  if (!LocalFriendList::Instance) return nullptr;
  for (const UserInfo& entry : LocalFriendList::Instance->_saveDetail._listFriend) {
    if (entry._Name == name && !entry._localFriend) return &entry;
  }
  return nullptr;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The reward for a first sign-in, which comes at the next start on the menu.
constexpr const char* kLaterReward = "until \"You Unlocked\" 5\nwait 1.5\ntap @later\nwait 2\n";
// Ends with a newline, as the other fragments do, so that further steps can be appended;
// kRunPastTheCalendar is a whole script and does not.
constexpr const char* kFriendsBoard = "tap @settingTab\nwait 1.5\ntap @topRunTitle\nwait 2\n";
// A start on a day whose reward has not been taken: the calendar is put aside, and a short run played.
constexpr const char* kRunPastTheCalendar =
    "boot\nuntil \"Daily Rewards\" 5\nwait 2\nkey Escape\nwait 8\ntap @start\nautopilot 5\nstumble\nwait 3";
constexpr const char* kLeaderboard = "tap @gameService\nwait 1.2\ntap @showLeaderboard\n";

TEST_F(Online, TwoPlayersOnTwoServersSeeEachOtherAsFriendsAndOnTheLeaderboardOnceBefriended) {
  const std::vector<std::string> servers = TestServers::Addresses();
  const std::string ann = TestServers::NewName("Ann");
  const std::string bob = TestServers::NewName("Bob");
  SwitchProfile("ann");
  UseServer(servers.at(0));
  SignInEarlier(ann, {{"highScore", 7000}});
  // Ann plays to the end first, and seeing her own name on the leaderboard shows that her score is
  // on the server before Bob looks for it.
  ASSERT_EQ(PlayInAnotherProcess("boot\n" + std::string(kLaterReward) + kLeaderboard + "until " + Quoted(ann) + " 5"),
            0);
  SwitchProfile("bob");
  UseServer(servers.at(1));
  SignInEarlier(bob, {{"highScore", 300}});
  TestServers::Befriend(ann, bob);

  Boot();
  ASSERT_TRUE(player->WaitFor([&] { return FriendNamed(ann) != nullptr; }, 30)) << "Ann's record was not found";
  EXPECT_EQ(FriendNamed(ann)->_Score, 7000);
  Play(kLaterReward + (kFriendsBoard + ("expect " + Quoted(ann) + "\nexpect \"7,000\"\ntap @runTab\nwait 2\n")));
  Play(kLeaderboard + ("until " + Quoted(ann) + " 5\nexpect " + Quoted(bob) + "\nexpect \"7,000\""));
  player->Quit();

  // The other direction: Ann, back on the first server, has to see Bob and his 300.
  SwitchProfile("ann");
  EXPECT_EQ(PlayInAnotherProcess("boot\nwait 5\n" + std::string(kFriendsBoard) + "until " + Quoted(bob) +
                                 " 10\nexpect \"300\""),
            0);
}

TEST_F(Online, OnADeviceSignedInToTheSameAccountTheFurtherProgressArrivesAndTheOlderNeverOverwritesIt) {
  const std::vector<std::string> servers = TestServers::Addresses();
  const std::string ann = TestServers::NewName("Ann");
  SwitchProfile("first");
  UseServer(servers.at(0));
  SignInEarlier(ann, {{"ActionPlay", 500}, {"currentCoin", 4321}});
  // The cloud must hold the further progress before the second device starts, or that device would
  // have nothing to take.
  ASSERT_EQ(CloudSaveAsOwner()["currentCoin"], 4321);

  SwitchProfile("second");
  UseServer(servers.at(1));
  // This device is behind, with 100 plays against 500, and its 77 coins are what must not reach
  // the cloud.
  BootRegular(R"({"passedGDPR": false, "ActionPlay": 100, "currentCoin": 77})");
  Play("wait 1\ntap @signIn\n" + SignInAs(ann) + "wait 3\ntap @accept\nwait 1\nabsent @accept");
  EXPECT_EQ(SaveGame::Data().currentCoin, 4321);
  player->Quit();

  EXPECT_EQ(StoredSave()["currentCoin"], 4321);
  // Read after the game has quit, so that an upload made on the way out would show as well.
  const platform::Json cloud = CloudSaveAsOwner();
  EXPECT_EQ(cloud["ActionPlay"], 500);
  EXPECT_EQ(cloud["currentCoin"], 4321);
}

TEST_F(Online, AServerThatStopsAnswersAfterHalfAMinuteOrRefusesLosesNoProgressAndTheNextStartSyncs) {
  Relay relay(TestServers::Addresses().at(0));
  UseServer(relay.Address());
  SignInEarlier(TestServers::NewName("Ann"), {{"ActionPlay", 500}});

  // The server stops in the middle of a session, once the reward has reached the cloud: the runs go on.
  Boot();
  Play(kLaterReward);
  // Waits until save and cloud agree; `synced` is then the number of plays that the cloud is known
  // to hold.
  ASSERT_TRUE(WaitForNetwork([] { return !SaveGame::Data().HasChangedSinceCloud(); }));
  const int synced = SaveGame::Data().ActionPlay;
  relay.SetMode(Relay::Mode::Stopped);
  Play("tap @start\nautopilot 10");
  FinishRunUpTo("@start");
  EXPECT_FALSE(platform::HasNetwork());
  const int plays = SaveGame::Data().ActionPlay;
  EXPECT_GT(plays, synced);
  player->Quit();
  // The game is gone before its stored save is read, so the file holds all that it wrote.
  player.reset();
  EXPECT_EQ(StoredSave()["ActionPlay"], plays);
  EXPECT_EQ(CloudSaveAsOwner()["ActionPlay"], synced) << "read past the relay";

  // The next start finds a server that keeps every answer for 30 seconds.
  relay.SetMode(Relay::Mode::Slow);
  ASSERT_EQ(PlayInAnotherProcess(kRunPastTheCalendar), 0);
  const int slowPlays = StoredSave()["ActionPlay"];
  EXPECT_GT(slowPlays, plays);

  // Then one that refuses everything it is asked.
  relay.SetMode(Relay::Mode::Refusing);
  ASSERT_EQ(PlayInAnotherProcess(kRunPastTheCalendar), 0);
  const int morePlays = StoredSave()["ActionPlay"];
  EXPECT_GT(morePlays, slowPlays);

  // The one after that syncs.
  relay.SetMode(Relay::Mode::Pass);
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 5"), 0);
  // The cloud stood at `synced` through three sessions without a working server. This start plays
  // no run, so reaching `morePlays` shows that the plays of all three arrived together.
  EXPECT_EQ(CloudSaveAsOwner()["ActionPlay"], morePlays);
  EXPECT_EQ(StoredSave()["ActionPlay"], morePlays);
}

TEST_F(Online, AStartWithoutTheServerSkipsTheOnlineStepsAndTheNetworkComesBackWithIt) {
  Relay relay(TestServers::Addresses().at(0));
  UseServer(relay.Address());
  SignInEarlier(TestServers::NewName("Ann"));
  // The sign-in just made has logged events of its own. Both counts are taken here so that the
  // checks below see only what the next start adds.
  const std::size_t earlier = Events("State_Game_Init", "State").size();
  const std::size_t signIns = Events("New_Facebook_Log", "State").size();
  relay.SetMode(Relay::Mode::Stopped);

  // Steps 4 and 5 are reported as passed over; step 3 would be the first online one.
  Boot();
  const std::vector<std::string> steps = Events("State_Game_Init", "State");
  EXPECT_THAT(std::vector(steps.begin() + static_cast<std::ptrdiff_t>(earlier), steps.end()),
              testing::ElementsAre("1", "2", "4", "5", "6"));
  // No new entry: with the server away, the start did not even try to sign in.
  EXPECT_EQ(Events("New_Facebook_Log", "State").size(), signIns);
  EXPECT_FALSE(platform::HasNetwork());
  relay.SetMode(Relay::Mode::Pass);
  // The same running game notices the server again, without a restart.
  EXPECT_TRUE(player->WaitFor(platform::HasNetwork, 10));
}

TEST_F(Online, OverHttpsTheGameSignsInOnlyToAServerWhoseCertificateTheNamedAuthoritySigns) {
  const TestAuthority authority, stranger;
  Relay relay(TestServers::Addresses().at(0), authority);
  // Neither the system's store nor another authority knows the server's: no request reaches it.
  for (const std::string& caFile : {std::string(), stranger.Certificate().string()}) {
    // An empty serverCaFile leaves the system's store to decide; the other case names an authority
    // that did not sign the relay's certificate.
    SwitchProfile(caFile.empty() ? "system" : "stranger");
    std::filesystem::create_directories(options.game.dataDir);
    UseSettings({{"serverUrl", relay.Address()}, {"appId", TestServers::AppId()}, {"serverCaFile", caFile}});
    BootRegular(R"({"passedGDPR": false})");
    Play("wait 2");
    EXPECT_FALSE(platform::HasNetwork()) << caFile;
    player->Quit();
    player.reset();
    // Counted once the game is gone, so no late request can slip past the check.
    EXPECT_EQ(relay.Relayed(), 0) << caFile;
  }

  SwitchProfile("trusting");
  std::filesystem::create_directories(options.game.dataDir);
  // copy_file makes no folders, hence the line before. The setting gives the bare file name, so
  // the game has to find it in its data folder.
  std::filesystem::copy_file(authority.Certificate(), options.game.dataDir / "server-ca.pem");
  UseSettings({{"serverUrl", relay.Address()}, {"appId", TestServers::AppId()}, {"serverCaFile", "server-ca.pem"}});
  SignInEarlier(TestServers::NewName("Ann"), {{"ActionPlay", 300}});
  EXPECT_FALSE(Session().empty());
  EXPECT_EQ(CloudSaveAsOwner()["ActionPlay"], 300);
  // Shows that the game did go through the relay, which gives the zeros above their meaning.
  EXPECT_GT(relay.Relayed(), 0);
}

// An account made on the server, then ten wrong passwords for it, as a stranger who guesses sends them.
void MakeAndGuessTenTimes(const std::string& name) {
  // Call 0 makes the account and is answered 201; calls 1 to 10 each send a wrong password.
  for (int call = 0; call <= 10; ++call) {
    HttpRequest request = HttpRequest::Get(TestServers::Addresses().at(0) + (call == 0 ? "/users" : "/login"));
    request.method = "POST";
    request.headers = {{"X-Parse-Application-Id", TestServers::AppId()}, {"Content-Type", "application/json"}};
    request.body = platform::ToText({{"username", name}, {"password", call == 0 ? "secret" : "guess"}});
    // Every guess, the tenth included, still gets the plain 404. A failed ASSERT leaves only this
    // function, not the test that called it.
    ASSERT_EQ(Http::SendAndWait(request).status, call == 0 ? 201 : 404);
  }
}

TEST_F(Online, TheSignInFormSaysWhyTheServerRefusesANameOrAnAccountThatGuessesHaveLocked) {
  UseServer(TestServers::Addresses().at(0));
  const std::string ann = TestServers::NewName("Ann");
  // Done before either game starts: the lock has to hold until the second one signs in, and the
  // form speaks of a minute.
  MakeAndGuessTenTimes(ann);

  // A name that mixes scripts, a Cyrillic a among Latin letters, as one made to pass for another's would.
  BootRegular(R"({"passedGDPR": false})");
  Play("wait 1\ntap @signIn\n" + SignInAs("\u0430" + ann.substr(1)) + "expect \"That name cannot be used.\"");
  player->Quit();
  EXPECT_TRUE(Session().empty());

  // A fresh profile, so that nothing from the refused attempt carries over into this one.
  SwitchProfile("locked");
  UseServer(TestServers::Addresses().at(0));
  BootRegular(R"({"passedGDPR": false})");
  Play("wait 1\ntap @signIn\n" + SignInAs(ann) + "expect \"Too many tries. Wait a minute and try again.\"");
  player->Quit();
  EXPECT_TRUE(Session().empty()) << "the right password waits out the minute";
}

TEST_F(Online, NoSessionPasswordOrKeyReachesTheLogTheEventsOrAnyFileButTheToken) {
  UseServer(TestServers::Addresses().at(0));
  std::vector<std::string> lines;
  // Added before the game boots, so that the lines of the start are heard too. It writes into a
  // local, and is removed before that is read.
  const int listener = Log::AddListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  // Random, so that finding it in a file or a log line can be no coincidence.
  const std::string password = "pw-" + platform::RandomToken().substr(0, 12);
  BootRegular(R"({"passedGDPR": false})");
  // The script goes through sign-in, reward, leaderboard and a run, to make as many parts of the
  // game as possible write something.
  Play("wait 1\ntap @signIn\n" + SignInAs(TestServers::NewName("Ann"), password) + "tap @accept\nwait 2\n" +
       kLaterReward + kLeaderboard +
       "wait 2\nkey Escape\nwait 0.5\nkey Escape\nwait 2\ntap @start\nautopilot 5\nstumble\nwait 3");
  player->Quit();
  player.reset();
  Log::RemoveListener(listener);

  const std::string session = Session();
  // Without a session the sign-in would have failed, and there would be nothing to search for.
  ASSERT_FALSE(session.empty());
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(data / "social.token").permissions(), perms::owner_read | perms::owner_write);
  const std::string masterKey = Files::Read(TestServers::Folder() / "secrets.env");
  // "MASTER_KEY=" has 11 characters, and the 32 after it are taken as the key.
  for (const std::string& secret : {session, password, masterKey.substr(masterKey.find("MASTER_KEY=") + 11, 32)}) {
    EXPECT_THAT(FilesHolding(secret), testing::IsEmpty());
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr(secret))));
  }
  // An empty list would pass the checks above as well, so this proves that the listener heard the
  // log.
  EXPECT_GT(lines.size(), 0u);
}

}  // namespace
}  // namespace vellora::test
