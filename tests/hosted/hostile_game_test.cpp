// The whole game, signed in to a server that answers badly on purpose.
#include <gmock/gmock.h>

#include <atomic>

#include "engine/io/files.h"
#include "game/foundation/save/save_game.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/services_test.h"
#include "game/services/social/fb_controller.h"
#include "hosted/hostile_server.h"

namespace vellora::test {
namespace {

using Reply = HostileServer::Reply;
using platform::Json;

constexpr const char* kAnn = "ann0000001";
constexpr const char* kBob = "bob0000001";
// The reward for a first sign-in, which comes at the next start on the menu, and the friends' board.
constexpr const char* kLaterReward = "until \"You Unlocked\" 5\nwait 1.5\ntap @later\nwait 2\n";
// Script steps, one a line. The closing line break lets a test append further steps, as two of
// them do here.
constexpr const char* kFriendsBoard = "tap @settingTab\nwait 1.5\ntap @topRunTitle\nwait 2\n";

// Bob's record as a search of the records finds it.
std::string BobsRecord(double score) {
  // Bob's id stands in the owner and in both id fields of the data, so the record fits him
  // whichever of them is compared.
  const Json owner{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", kBob}};
  const Json data{{"_Auth_ID", kBob}, {"_FB_ID", kBob}, {"_Name", "Bob"}, {"_Score", score}};
  // The extra pair of braces makes "results" a list with one object in it, and not the object
  // itself.
  return platform::ToText({{"results", {{{"objectId", "r0000000b"}, {"owner", owner}, {"data", data}}}}});
}

// An account that can sign in and a server where reads find nothing and writes succeed. Each test
// then replaces just the answers it is about, and the others keep the game going.
struct HostileServerGame : ServicesTest {
  void SetUp() override {
    std::filesystem::create_directories(options.game.dataDir);
    UseSettings({{"serverUrl", hostile.Address()}, {"appId", "app"}});
    // Ann's account, and a server that otherwise keeps nothing.
    const std::string ann = platform::ToText({{"objectId", kAnn}, {"username", "Ann"}, {"sessionToken", "r:ann"}});
    // Signing in and asking who is signed in get the same account, so a session kept from earlier
    // leads to the same player.
    hostile.On("POST", "/login", Reply{200, ann});
    hostile.On("GET", "/users/me", Reply{200, ann});
    // A path that ends in a slash stands for what lies under it. Tests set fuller paths, such as
    // /classes/PlayerRecord, over it.
    hostile.On("GET", "/classes/", Reply{200, R"({"results":[]})"});
    hostile.On("POST", "/classes/", Reply{201, R"({"objectId":"o00000001"})"});
    hostile.On("PUT", "/classes/", Reply{200, "{}"});
    hostile.On("POST", "/functions/", Reply{200, R"({"result":{"data":[]}})"});
    hostile.On("POST", "/events", Reply{200, "{}"});
  }

  HostileServer hostile;
};

// Before, each page's one friend counted towards the cap of 500, and so did the requests.
TEST_F(HostileServerGame, AFriendsPagerThatRepeatsItsCursorIsAskedNoMore) {
  // Atomic because the server's handler counts while the game plays. Each page brings a new
  // friend, f1000000 and then f1000001, so only the cursor shows that the list goes round.
  std::atomic<int> pages = 0;
  hostile.On("POST", "/functions/friends", [&](const HostileServer::Request&) {
    const std::string id = "f" + std::to_string(1'000'000 + pages++);
    return Reply{200,
                 platform::ToText({{"result", {{"data", {{{"id", id}, {"name", "Friend"}}}}, {"after", "again"}}}})};
  });
  SignInEarlier("Ann");
  // Signing in may already have asked for friends. Taking this count off leaves the requests of
  // the boot below.
  const int before = hostile.Count("POST", "/functions/friends");
  Boot();
  Play("wait 10");
  EXPECT_TRUE(FBController::Instance->IsCompleteLoadFriend());
  // The first request has no cursor and gets "again"; the second sends "again" and gets it back,
  // and there the paging ends. Each page brought one friend, hence two of both.
  EXPECT_EQ(hostile.Count("POST", "/functions/friends") - before, 2);
  EXPECT_EQ(FBController::Instance->_friendList.size(), 2u);
  // Loading counts as complete although the list is not whole: the two are kept apart, since a
  // list that was cut short cannot show who is missing.
  EXPECT_FALSE(FBController::Instance->IsFriendListWhole());
}

// Before, Bob stayed on Ann's Top Run for good once he had been found.
TEST_F(HostileServerGame, AFriendThatTheServerNoLongerNamesLeavesTopRun) {
  // Read by the server's handler and switched off between the two sessions.
  std::atomic<bool> befriended = true;
  hostile.On("POST", "/functions/friends", [&](const HostileServer::Request&) {
    const Json bob{{"id", kBob}, {"name", "Bob"}};
    return Reply{200, platform::ToText({{"result", {{"data", befriended ? Json::array({bob}) : Json::array()}}}})};
  });
  // Bob's record is given only to a search by fbId. Other searches find nothing, so he can reach
  // the board only as a friend.
  hostile.On("GET", "/classes/PlayerRecord", [](const HostileServer::Request& request) {
    return Reply{200, request.query.find("fbId") != std::string::npos ? BobsRecord(900) : R"({"results":[]})"};
  });
  SignInEarlier("Ann");
  // The first session runs in a process of its own, so that the second starts from the saved files
  // and not from objects still in memory. The result 0 means that the script's own expectations
  // held.
  ASSERT_EQ(
      PlayInAnotherProcess("boot\n" + std::string(kLaterReward) + kFriendsBoard + "until \"Bob\" 10\nexpect \"900\""),
      0);

  befriended = false;
  Boot();
  Play("wait 5");
  // The saved list is checked as well as the loaded one, since the board could bring Bob back from
  // the save. The last step looks at the screen itself.
  EXPECT_EQ(
      std::ranges::count(LocalFriendList::Instance->_saveDetail._listFriend, std::string(kBob), &UserInfo::_Auth_ID),
      0);
  EXPECT_TRUE(FBController::Instance->_friendList.empty());
  Play(kFriendsBoard + std::string("absent \"Bob\""));
}

// Sign-in, sync and a run against a server whose every other answer is of the worst: the game plays on.
TEST_F(HostileServerGame, TheWorstAnswersCostOnlyTheOnlineSteps) {
  // The replies are built once, before the game starts, since the large ones are costly to make.
  const std::vector<Reply> worst = {
      {200, R"({"results":)" + HostileServer::ManySmallObjects(3 << 20) + R"(,"result":{"data":)" +
                HostileServer::ManySmallObjects(100'000) + "}}"},
      {200, R"({"results":)" + HostileServer::DeepNesting(200'000) + "}"},
      {500, HostileServer::HtmlErrorPage(500), "text/html"},
      {429, HostileServer::HtmlErrorPage(429), "text/html", {{"Retry-After", "99999999999999999999"}}},
      {302, "", "text/html", {{"Location", "http://127.0.0.1:1/"}}},
      {200, HostileServer::RandomBytes(1 << 20, 5), "application/octet-stream"},
      {200, R"({"results":5,"result":{"data":{"id":[]},"after":7},"objectId":[],"sessionToken":{}})"},
      {200,
       R"({"results":[{"owner":7,"data":[1e308,-1e308],"objectId":"../x"}],"code":1e300})",
       "application/json",
       {},
       2.0},
  };
  // One counter for all paths, so which request meets which reply depends on their order. With
  // eight replies, the ninth request gets the first one again.
  std::atomic<std::size_t> next = 0;
  const auto bad = [&](const HostileServer::Request&) { return worst[next++ % worst.size()]; };
  // Login and /users/me keep their good answers from SetUp. Ann therefore does get signed in, and
  // the bad answers hit what follows.
  for (const char* method : {"GET", "POST", "PUT"}) {
    hostile.On(method, "/classes/", bad);
    hostile.On(method, "/functions/", bad);
  }
  hostile.On("POST", "/events", bad);
  BootRegular(R"({"highScore": 40})");
  Play("wait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nuntil \"Join your Friends!\" 3\nwait 1\ntap @signIn\n" +
       SignInAs("Ann") + "wait 20");
  EXPECT_TRUE(Files::Exists(options.game.dataDir / "social.token")) << "signed in";
  Play("tap \"Later\"\nwait 2\ntap @runTab\nwait 1\nautopilot 5");
  FinishRunUpTo("@settingTab");
  // The run may raise the score of 40 that the game began with, but no answer from the server may
  // lower it.
  EXPECT_GE(SaveGame::Data().highScore, 40);
  // A failed request for friends must not be repeated over and over: two are allowed for the whole
  // play.
  EXPECT_LE(hostile.Count("POST", "/functions/friends"), 2);
  // Looking Ann up by her id gives the player's own rank, so she is still known as the player
  // after the garbled lists. The next check rules out that both are merely negative.
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank(kAnn), LocalFriendList::Instance->GetCurrentRank());
  EXPECT_GE(LocalFriendList::Instance->GetCurrentRank(), 0);
}

}  // namespace
}  // namespace vellora::test
