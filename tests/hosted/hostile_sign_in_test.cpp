// The sign-in and the cloud save against a server that answers badly: each ends at once, and says what went wrong.
#include <time.h>

#include <algorithm>
#include <functional>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "game/foundation/save/save_json.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/services_test.h"
#include "hosted/hostile_server.h"
#include "platform/local/secrets.h"

namespace vellora::test {
namespace {

using platform::Json;
using Reply = HostileServer::Reply;

// A cloud copy as the server keeps it: the bytes in base64, under the player's own name.
Reply CloudCopy(const std::string& bytes) {
  const Json copy{{"objectId", "save1"},
                  {"updatedAt", "2027-01-06T09:00:00.000Z"},
                  {"name", "users_Data/me1/save.dat"},
                  {"data", ToBase64(bytes)},
                  {"size", bytes.size()}};
  return Reply{200, Json{{"results", Json::array({copy})}}.dump()};
}

// The regular player's save with `changes`, padded to about `bytes` with shard drops that name no character: all of it
// is decoded, and the fitting then drops them.
std::string PaddedCopy(const std::string& changes, std::size_t bytes) {
  auto copy = nlohmann::ordered_json::parse(Files::Read(SourceFolder() / "tests/playthroughs/saves/regular.json"));
  copy.merge_patch(nlohmann::ordered_json::parse(changes));
  std::string text = copy.dump();
  text.pop_back();
  text += R"(,"_listShardSpawn":[)";
  const std::string drop = R"({"_charIndex":-1,"_percent":0.5,"_rarity":1})";
  while (text.size() + drop.size() < bytes) text += drop + ",";
  return text + drop + "]}";
}

// The processor time that this thread spends in `work`, its waits left out.
double ThreadSeconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  work();
  return now() - start;
}

struct HostileSignIn : ServicesTest {
  void SetUp() override {
    std::filesystem::create_directories(options.game.dataDir);
    UseSettings({{"serverUrl", hostile.Address()}, {"appId", "app"}});
    hostile.On("POST", "/login", Reply{200, R"({"objectId": "me1", "sessionToken": "r:hostile"})"});
    hostile.On("GET", "/users/me", Reply{200, R"({"objectId": "me1", "username": "Ann"})"});
    hostile.On("GET", "/classes/PlayerRecord", Reply{200, R"({"results": []})"});
  }

  int Uploads() const {
    return hostile.Count("POST", "/classes/CloudSave") + hostile.Count("PUT", "/classes/CloudSave");
  }

  HostileServer hostile;
};

constexpr const char* kUnreadable = "Your progress in the cloud can't be read. This device keeps its own.";

// An unreadable copy held every start for the whole minute of the cloud's wait, and was then left alone.
TEST_F(HostileSignIn, AnUnreadableCloudCopyEndsTheStartUpSyncAtOnceAndStaysAsItIs) {
  platform::WritePrivateFile(data / "social.token", "r:hostile");
  UseSave("regular", R"({"ActionPlay": 10, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  const std::string copies[] = {HostileServer::RandomBytes(4096, 7), "[1, 2, 3]", R"({"currentCoin": "many"})", "null"};
  for (std::size_t start = 1; const std::string& copy : copies) {
    SCOPED_TRACE(copy.substr(0, 20));
    hostile.On("GET", "/classes/CloudSave", CloudCopy(copy));
    const int downloads = hostile.Count("GET", "/classes/CloudSave");
    // The loading ends, its last step reported, well within the cloud's wait.
    EXPECT_EQ(PlayInAnotherProcess("wait 20"), 0);
    EXPECT_EQ(std::ranges::count(Events("State_Game_Init", "State"), "6"), start++);
    EXPECT_GT(hostile.Count("GET", "/classes/CloudSave"), downloads);
    EXPECT_EQ(Uploads(), 0);
    EXPECT_EQ(StoredSave()["currentCoin"], 77);
  }
}

// The in-game sign-in then said that the server had not answered.
TEST_F(HostileSignIn, AnUnreadableCloudCopyIsToldAsSuchAfterAnInGameSignIn) {
  hostile.On("GET", "/classes/CloudSave", CloudCopy(R"({"currentCoin": [5]})"));
  BootRegular(R"({"passedGDPR": false, "currentCoin": 77})");
  Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "until \"can't be read\" 8");
  EXPECT_TRUE(player->Sees(kUnreadable));
  for (int second = 0; second < 15; ++second) {
    Play("wait 1");
    EXPECT_FALSE(player->Sees("did not answer"));
  }
  EXPECT_EQ(Uploads(), 0);
  EXPECT_EQ(SaveGame::Data().currentCoin, 77);
}

// A large copy (20 MiB of save) was decoded within one frame of the loading screen or the menu, which it held for
// seconds; and one that could not be read back once written out again was taken.
TEST_F(HostileSignIn, ALargeCloudCopyIsDecodedOffTheMainThreadAndOnlyForTheSyncThatAskedForIt) {
  platform::WritePrivateFile(data / "social.token", "r:hostile");
  hostile.On("GET", "/classes/CloudSave", Reply{200, R"({"results": []})"});
  hostile.On("POST", "/classes/CloudSave",
             Reply{201, R"({"objectId": "save1", "createdAt": "2027-01-06T08:00:00.000Z"})"});
  hostile.On("PUT", "/classes/CloudSave", Reply{200, R"({"updatedAt": "2027-01-06T08:30:00.000Z"})"});
  BootRegular(R"({"ActionPlay": 10, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  Firebase_Storage& storage = *Firebase_Storage::Instance;
  const SaveGame::DataSaveDetailNew& taken = SaveGame::_this->_serverData;

  const std::string large = PaddedCopy(R"({"ActionPlay": 500, "currentCoin": 4321})", (std::size_t{4} << 20) - 64);
  const double decoding = ThreadSeconds([&] { EXPECT_EQ(save::FromJson(large).currentCoin, 4321); });
  hostile.On("GET", "/classes/CloudSave", CloudCopy(large));
  storage.SyncDataSave();
  double longestFrame = 0;
  for (int frame = 0; frame < 600 && !storage._syncComplete; ++frame) {
    longestFrame = std::max(longestFrame, ThreadSeconds([&] { player->Frame(); }));
  }
  ASSERT_TRUE(storage._syncComplete);
  EXPECT_EQ(storage.resultSyn, SaveGame::SynResult::ServerIsNew);
  EXPECT_EQ(taken.currentCoin, 4321);
  EXPECT_TRUE(taken._listShardSpawn.empty()) << "fitted";
  EXPECT_LT(longestFrame, decoding / 4) << "of the " << decoding << " s that decoding the copy takes";

  // Begun anew while the copy is decoded, the sync takes only the copy that it downloads itself.
  const auto downloads = [&] {
    return std::ranges::count(Events("New_Firebase_Log", "Firebase_Storage"), "Download_Success");
  };
  hostile.On("GET", "/classes/CloudSave",
             CloudCopy(PaddedCopy(R"({"ActionPlay": 600, "currentCoin": 5555})", 1 << 20)));
  storage.SyncDataSave();
  const auto downloaded = downloads();
  for (int frame = 0; frame < 600 && downloads() == downloaded; ++frame) player->Frame();
  ASSERT_GT(downloads(), downloaded);
  ASSERT_FALSE(storage._syncComplete) << "the copy is still being decoded";
  hostile.On("GET", "/classes/CloudSave",
             CloudCopy(PaddedCopy(R"({"ActionPlay": 700, "currentCoin": 1234})", 1 << 10)));
  storage.SyncDataSave();
  for (int frame = 0; frame < 600 && !storage._syncComplete; ++frame) {
    player->Frame();
    ASSERT_NE(taken.currentCoin, 5555) << "the earlier sync's copy";
  }
  ASSERT_TRUE(storage._syncComplete);
  EXPECT_EQ(taken.currentCoin, 1234);
  EXPECT_EQ(taken.ActionPlay, 700u);
  Play("wait 1");
  EXPECT_EQ(taken.currentCoin, 1234);

  hostile.On("GET", "/classes/CloudSave",
             CloudCopy(PaddedCopy(R"({"ActionPlay": 800, "currentCoin": 9999})", (std::size_t{4} << 20) + 64)));
  storage.SyncDataSave();
  for (int frame = 0; frame < 600 && !storage._syncComplete; ++frame) player->Frame();
  ASSERT_TRUE(storage._syncComplete);
  EXPECT_EQ(storage.resultSyn, SaveGame::SynResult::Error);
  EXPECT_NE(taken.currentCoin, 9999);
}

// A session too long to read back was kept, and the player was asked to sign in again at every start.
TEST_F(HostileSignIn, ASessionThatCouldNotBeReadBackIsRefusedAtTheSignIn) {
  const std::string sessions[] = {"r:" + std::string(5000, 'a'), "r:two\nlines", "r:with space"};
  BootRegular(R"({"passedGDPR": false})");
  for (const std::string& session : sessions) {
    SCOPED_TRACE(session.substr(0, 20));
    hostile.On("POST", "/login", Reply{200, Json{{"objectId", "me1"}, {"sessionToken", session}}.dump()});
    Play("wait 1\ntap @signIn\n" + SignInAs("Ann") + "expect \"cannot keep\"\nkey Escape\nwait 2");
    EXPECT_FALSE(Files::Exists(data / "social.token"));
  }
}

// Tapping the sign-in with a server that never answers did nothing and said nothing.
TEST_F(HostileSignIn, ASilentServerIsToldAsAccountsThatCannotBeReached) {
  for (const char* method : {"GET", "POST", "PUT"}) hostile.On(method, "/", Reply{.silent = true});
  hostile.On("GET", "/health", Reply{.silent = true});
  BootRegular(R"({"passedGDPR": false})");
  Play("wait 5\ntap @signIn\nuntil \"accounts cannot be reached\" 15");
  EXPECT_FALSE(Files::Exists(data / "social.token"));
}

}  // namespace
}  // namespace vellora::test
