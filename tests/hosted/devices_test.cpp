// Two devices on one account, each start a game of its own in turn: whatever the order of starting, buying and running,
// no purchase, coin, star or level is lost, and both end on the newest copy.
#include <sstream>

#include "game/foundation/save/save_game.h"
#include "hosted/hosted_test.h"

namespace vellora::test {
namespace {

using platform::Json;

// What a lost copy would show.
struct Progress {
  double coins = 0;
  double stars = 0;
  double highScore = 0;
  double runs = 0;  // started
  int levels = 0;   // of all the upgrades together
  std::uint64_t plays = 0;

  static Progress Of(const Json& save) {
    Progress progress{save.value("currentCoin", 0.0),
                      save.value("_star", 0.0),
                      save.value("highScore", 0.0),
                      save.value("_countRun", 0.0),
                      0,
                      save.value("ActionPlay", std::uint64_t{0})};
    for (const Json& powerUp : save.value("_listPowerUp", Json::array())) progress.levels += powerUp.value("_level", 0);
    return progress;
  }
  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
  *out << "{coins " << progress.coins << ", stars " << progress.stars << ", high score " << progress.highScore
       << ", runs " << progress.runs << ", levels " << progress.levels << ", plays " << progress.plays << "}";
}

// A start of one device, with what the player does then: "A", "A buy", "B run buy".
struct Start {
  std::string device;
  int buys = 0;
  int runs = 0;
  std::string script;
};

constexpr const char* kBuy =
    "tap @upgradeTab\nuntil @coinMagnetRow 3\nwait 1\ntap \"UPGRADE\"\nuntil \"This cost\" 2\nwait 1\ntap \"Yes\"\n"
    "wait 2\ntap @runTab\nuntil @start 3\nwait 1\n";
constexpr const char* kRun = "tap @start\nautopilot 8\nstumble\nuntil @start 40\nwait 1\n";
// Enough for a store that changed the save to reach the server.
constexpr const char* kBeforeQuitting = "wait 6\n";

Start Parse(const std::string& text) {
  std::istringstream words(text);
  Start session;
  words >> session.device;
  session.script = "boot\nwait 5\n";
  for (std::string action; words >> action;) {
    session.buys += action == "buy";
    session.runs += action == "run";
    session.script += action == "buy" ? kBuy : kRun;
  }
  session.script += kBeforeQuitting;
  return session;
}

struct DeviceCase {
  const char* name;
  std::vector<std::string> sessions;  // after A has signed in, and before B's first session B signs in
};

void PrintTo(const DeviceCase& devices, std::ostream* out) { *out << devices.name; }

// What the saves of the devices change before they sign in. Nothing waits for the player on the menu: neither the
// reward for signing in, the calendar nor the rating.
Json NothingDue() {
  return {{"_stateRewardLogin", 2},
          {"RatingState", -1},
          {"_dailyReward", {{"_day", 1}, {"_state", 1}, {"_nextTime", "2027-01-09T14:00:00"}}}};
}

// The first has played before, and has coins for the upgrades.
Json FirstDevice() {
  Json save = NothingDue();
  save.update({{"ActionPlay", 10}, {"currentCoin", 5000}});
  return save;
}

class Devices : public HostedTest, public testing::WithParamInterface<DeviceCase> {
 protected:
  Progress Stored() const { return Progress::Of(StoredSave()); }
};

TEST_P(Devices, NothingIsLostAndBothEndOnTheNewestCopy) {
  const std::string name = TestServers::NewName("Dev");
  const std::string server = TestServers::Addresses().at(0);
  SwitchProfile("A");
  UseServer(server);
  SignInEarlier(name, FirstDevice());
  Progress newest = Stored();
  bool bSignedIn = false;

  std::vector<std::string> sessions = GetParam().sessions;
  // Then each device starts once more: the one that played last, and the other.
  const bool aLast = sessions.back().starts_with("A");
  sessions.insert(sessions.end(), {aLast ? "B" : "A", aLast ? "A" : "B"});
  for (const std::string& text : sessions) {
    const Start session = Parse(text);
    SCOPED_TRACE(text);
    SwitchProfile(session.device);
    if (session.device == "B" && !std::exchange(bSignedIn, true)) {
      UseServer(server);
      SignInEarlier(name, NothingDue());
      ASSERT_EQ(Stored(), newest) << "B signed in";
    }
    ASSERT_EQ(PlayInAnotherProcess(session.script), 0);

    const Progress now = Stored();
    EXPECT_EQ(now.levels, newest.levels + session.buys);
    EXPECT_EQ(now.runs, newest.runs + session.runs);
    EXPECT_GE(now.plays, newest.plays + session.runs);
    EXPECT_GE(now.stars, newest.stars);
    EXPECT_GE(now.highScore, newest.highScore);
    if (session.buys > 0 && session.runs == 0) EXPECT_LT(now.coins, newest.coins);
    if (session.buys == 0) EXPECT_GE(now.coins, newest.coins);
    if (session.buys == 0 && session.runs == 0) EXPECT_EQ(now, newest) << "a start alone changes no progress";
    newest = now;
  }
  EXPECT_EQ(Progress::Of(CloudSaveAsOwner()), newest);
  SwitchProfile("A");
  EXPECT_EQ(Stored(), newest);
}

// Without the server between them both devices change the save: the one with more progress takes what the other
// earned, spent and bought since the copy that they shared, and both end on that.
TEST_F(Devices, CopiesThatBothChangedApartEachTakeWhatTheOtherBoughtAndPlayed) {
  const std::string name = TestServers::NewName("Dev");
  Relay relay(TestServers::Addresses().at(0));
  for (const char* device : {"A", "B"}) {
    SwitchProfile(device);
    UseServer(relay.Address());
    SignInEarlier(name, device == std::string("A") ? FirstDevice() : NothingDue());
  }
  const Progress matched = Stored();

  SwitchProfile("A");
  relay.SetMode(Relay::Mode::Stopped);
  ASSERT_EQ(PlayInAnotherProcess(Parse("A run").script), 0);
  const Progress played = Stored();
  relay.SetMode(Relay::Mode::Pass);
  SwitchProfile("B");
  ASSERT_EQ(PlayInAnotherProcess(Parse("B buy").script), 0);
  const Progress bought = Stored();
  ASSERT_EQ(bought.levels, matched.levels + 1);

  SwitchProfile("A");
  ASSERT_EQ(PlayInAnotherProcess(Parse("A").script), 0);
  const Progress both = Stored();
  EXPECT_EQ(both.runs, played.runs);
  EXPECT_EQ(both.levels, bought.levels);
  EXPECT_EQ(both.coins, played.coins + (bought.coins - matched.coins));
  EXPECT_EQ(both.highScore, played.highScore);
  EXPECT_EQ(Progress::Of(CloudSaveAsOwner()), both);
  EXPECT_EQ(Progress::Of(platform::ReadJsonObject(data / "A" / "save-replaced.json")), bought)
      << "the copy that lost is kept beside the save";
  SwitchProfile("B");
  ASSERT_EQ(PlayInAnotherProcess(Parse("B").script), 0);
  EXPECT_EQ(Stored(), both);
}

// Both devices play at once: the one whose upload the server refuses, for the other's came first, takes that copy with
// what it bought itself.
TEST_F(Devices, APurchaseOnADeviceThatIsOvertakenWhilePlayingIsKept) {
  const std::string name = TestServers::NewName("Dev");
  const std::string server = TestServers::Addresses().at(0);
  for (const char* device : {"A", "B"}) {
    SwitchProfile(device);
    UseServer(server);
    SignInEarlier(name, device == std::string("A") ? FirstDevice() : NothingDue());
  }
  const Progress matched = Stored();
  Boot();
  Play("wait 5");
  ASSERT_FALSE(SaveGame::Data().HasChangedSinceCloud());

  SwitchProfile("A");
  ASSERT_EQ(PlayInAnotherProcess(Parse("A buy").script), 0);
  const Progress first = Stored();
  ASSERT_EQ(first.levels, matched.levels + 1);
  SwitchProfile("B");
  Play(kBuy);
  const auto bothBought = [&] {
    return SaveGame::_this && !SaveGame::Data().HasChangedSinceCloud() &&
           Progress::Of(CloudSaveAsOwner()).levels == matched.levels + 2;
  };
  ASSERT_TRUE(WaitForNetwork(bothBought)) << "the second purchase did not reach the cloud";
  Play("wait 2");
  EXPECT_THAT(Events("New_Firebase_Log", "Firebase_Storage"), testing::Contains("Upload_Error"))
      << "the server took the upload over the copy that A had replaced";
  const SaveGame::DataSaveDetailNew& save = SaveGame::Data();
  EXPECT_EQ(save.currentCoin, first.coins - (matched.coins - first.coins)) << "each paid for its own";
  player->Quit();
  player.reset();
  EXPECT_EQ(Stored(), Progress::Of(CloudSaveAsOwner()));

  SwitchProfile("A");
  ASSERT_EQ(PlayInAnotherProcess(Parse("A").script), 0);
  EXPECT_EQ(Stored(), Progress::Of(CloudSaveAsOwner()));
}

// The orders that have lost progress: a purchase that never reached the cloud, and starts with equal progress that each
// sent their own copy over the other's.
INSTANTIATE_TEST_SUITE_P(
    Orders, Devices,
    testing::Values(DeviceCase{"AFreshDeviceGetsThePurchase", {"A buy", "B"}},
                    DeviceCase{"ARunElsewhereKeepsThePurchase", {"A buy", "B run", "A"}},
                    DeviceCase{"StartsInTurnThenEachBuys", {"A", "B", "A buy", "B", "A", "B buy", "A run"}},
                    DeviceCase{"PurchasesAndRunsAlternate", {"B run", "A buy", "B buy", "A run", "B buy"}},
                    DeviceCase{"BothInOneStartInEitherOrder", {"A buy run", "B run buy", "A run", "B"}}),
    [](const testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vellora::test
