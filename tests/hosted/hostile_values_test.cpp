// The values that a server sends, held against what the game can use: the remote settings, the scores of a board and
// the answers to the events.
#include <gmock/gmock.h>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/ui/text.h"
#include "game/foundation/save/save_game.h"
#include "game/services/remote/remote_settings.h"
#include "game/services/services_test.h"
#include "hosted/hostile_server.h"
#include "platform/game_service.h"
#include "platform/hosted/hosted_analytics.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/local/secrets.h"
#include "platform/services.h"
#include "support/engine_test.h"
#include "support/folders.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

using platform::Json;
using Reply = HostileServer::Reply;

// The game on an empty stage, with the hostile server as its own.
struct HostileValues : GameTest {
  // The settings and the session have to be in place before a test starts the game with Stage() or
  // Boot(). The server is a member, so it already listens and its address is known here.
  void SetUp() override {
    std::filesystem::create_directories(options.game.dataDir);
    Files::Write(options.game.dataDir / "settings.json",
                 Json{{"serverUrl", hostile.Address()}, {"appId", "app"}}.dump());
    platform::WritePrivateFile(options.game.dataDir / "social.token", "r:hostile");
    hostile.On("GET", "/users/me", Reply{200, R"({"objectId": "me1", "username": "Ann"})"});
  }

  HostileServer hostile;
};

TEST_F(HostileValues, RemoteSettingsOutsideTheirRangesReadAsTheDefaults) {
  hostile.On("GET", "/config",
             Reply{200, Json{{"params",
                              {{"star_revive_start", -5},
                               {"star_revive_increase", 2147483647},
                               {"MAX_ADS_IN_DAY", 1e308},
                               {"COUNT_PLAY_SHOW_PROMO_1", "-4"},
                               {"ads_timeout", 0},
                               {"event_enable_run", 12}}}}
                            .dump()});
  Stage();
  Play("wait 1");
  // Had the settings never been fetched, the defaults below would appear all the same, and the
  // test would prove nothing.
  ASSERT_EQ(hostile.Count("GET", "/config"), 1);
  // The second argument is the caller's own default, which comes back in place of the -5 that was
  // sent.
  EXPECT_EQ(RemoteSettings::GetInt(RemoteConfigConstant::star_revive_start, 1), 1);
  EXPECT_EQ(RemoteSettings::GetInt(RemoteConfigConstant::star_revive_increase, 2), 2);
  // With no default from the caller, RemoteSettings supplies one for the setting itself: 30 here
  // and 4 for the next.
  EXPECT_EQ(RemoteSettings::GetInt(RemoteConfigConstant::MAX_ADS_IN_DAY), 30);
  EXPECT_EQ(RemoteSettings::GetInt(RemoteConfigConstant::COUNT_PLAY_SHOW_PROMO_1), 4);
  EXPECT_EQ(RemoteSettings::GetFloat(RemoteConfigConstant::ads_timeout), 3);
  // The 12 was sent under the key event_enable_run, which this constant reads.
  EXPECT_EQ(RemoteSettings::GetInt(RemoteConfigConstant::time_run_enable_event), 12) << "one in its range is taken";
}

// A score of 1e308 was shown as "-9,223,372,036,854,775,808" and ranked last.
TEST_F(HostileValues, TheBoardRanksScoresFromTheServerByTheirValuesWithinItsRange) {
  // The owners differ from one another and from the player's own me1, so no two entries belong to
  // the same account.
  const auto entry = [](const char* name, const Json& value) {
    return Json{{"name", name}, {"value", value}, {"owner", {{"objectId", std::string("of-") + name}}}};
  };
  // Sent out of rank order, so that the order on the board must come from the values. 1.9e19 lies
  // past even an unsigned 64-bit integer, whose largest value is about 1.84e19.
  hostile.On("GET", "/classes/LeaderboardScore",
             Reply{200, Json{{"results",
                              {entry("Modest", 500), entry("Huge", 1e308), entry("Below", -7), entry("Text", "12"),
                               entry("Past64Bits", 1.9e19)}}}
                            .dump()});
  Stage();
  platform::GameService& games = platform::Services::Get().Games();
  games.SignIn({});
  Play("wait 0.5");
  games.ShowLeaderboard("board");
  Play("until \"Modest\" 3");
  EXPECT_FALSE(player->Sees("-9,223,372,036,854,775,808"));
  EXPECT_FALSE(player->Sees("-7"));

  std::vector<std::pair<std::string, std::string>> rows;
  ASSERT_TRUE(Object::FindNamed("rows"));
  for (Object* row : Object::FindNamed("rows")->Children()) {
    rows.emplace_back(row->At("player").Require<ui::Text>().GetText(), row->At("score").Require<ui::Text>().GetText());
  }
  // Compared in order, as ranked. Both huge scores are cut to 10^15 and both unusable ones read as
  // 0, the text "12" included; entries that tie stand here in the order in which the server sent
  // them.
  EXPECT_THAT(rows,
              testing::ElementsAre(testing::Pair("Huge", "1,000,000,000,000,000"),
                                   testing::Pair("Past64Bits", "1,000,000,000,000,000"), testing::Pair("Modest", "500"),
                                   testing::Pair("Below", "0"), testing::Pair("Text", "0")));
}

// A newer copy with absurd values was taken as it stood, and its 309 digits of stars were shown.
TEST_F(HostileValues, ANewerCloudCopyWithAbsurdValuesIsFittedAsASaveFileIsBeforeItIsTaken) {
  auto copy = nlohmann::ordered_json::parse(Files::Read(SourceFolder() / "tests/playthroughs/saves/regular.json"));
  // The patch replaces only the members it names, so the rest of the copy remains the regular
  // save.
  copy.merge_patch(nlohmann::ordered_json::parse(kAbsurdCopy));
  const std::string bytes = copy.dump();
  hostile.On("GET", "/classes/PlayerRecord", Reply{200, R"({"results": []})"});
  hostile.On("GET", "/classes/CloudSave",
             Reply{200, Json{{"results",
                              {{{"objectId", "save000001"},
                                {"updatedAt", "2026-12-30T10:00:00.000Z"},
                                {"name", "users_Data/me1/save.dat"},
                                {"data", ToBase64(bytes)},
                                {"size", bytes.size()}}}}}
                            .dump()});
  UseSave("regular", R"({"ActionPlay": 100, "_isLoginFB": true, "_stateRewardLogin": 2, "currentCoin": 77})");
  Boot();
  // Shows that the cloud was asked at all; otherwise the next check could be judging the local
  // save.
  ASSERT_GT(hostile.Count("GET", "/classes/CloudSave"), 0);
  ExpectAbsurdCopyFitted(SaveGame::Data());
  // The fitted number is looked for on the screen too, not only in the data.
  Play("wait 2\nexpect \"999,999,999\"");
}

struct HostileEvents : EngineTest {
  // Runs frames as the game does, for this long.
  void Play(double seconds) {
    // Counted at 60 frames a second, so Play(10) makes 600 rounds.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      server.Update();
      events.Update();
    }
  }

  // The order of these three matters: the server needs the address of `hostile`, and the events
  // need the server. They are destroyed in reverse, so neither outlives what it uses.
  HostileServer hostile;
  platform::Server server{hostile.Address(), "app"};
  platform::HostedAnalytics events{server, data / "analytics.jsonl", data / "queue.jsonl"};
};

// Answered by a redirect or a page of HTML, an event was sent again 15 to 17 times a second for the whole session.
TEST_F(HostileEvents, AnEventThatIsNotTakenIsKeptAndSentAgainAfterAGrowingPause) {
  const struct {
    const char* name;
    Reply reply;
  } answers[] = {
      {"a redirect", {302, "", "text/html", {{"Location", "http://127.0.0.1:1/elsewhere"}}}},
      {"an HTML 500", {500, HostileServer::HtmlErrorPage(500), "text/html"}},
      {"an HTML 429", {429, HostileServer::HtmlErrorPage(429), "text/html", {{"Retry-After", "1"}}}},
      {"asked too often, with a code", {429, R"({"code": 155, "error": "Too many requests."})"}},
  };
  // Count runs over the server's whole life, so each round subtracts what had arrived before it.
  int sent = 0;
  for (const auto& [name, reply] : answers) {
    SCOPED_TRACE(name);
    hostile.On("POST", "/events/", reply);
    events.Log("Run_End", {{"coins", std::int64_t{150}}});
    Play(10);
    const int tries = hostile.Count("POST", "/events/") - sent;
    // Tried at once, then after pauses of 0.5 to 1, 1 to 2, 2 to 4 and 4 to 8 seconds.
    EXPECT_GE(tries, 3);
    // With the shortest pauses the tries fall at 0, 0.5, 1.5, 3.5 and 7.5 seconds, five within the
    // ten; with the longest at 0, 1, 3 and 7, four. The bounds allow one more or one fewer.
    EXPECT_LE(tries, 6);
    EXPECT_EQ(events.Waiting(), 1u) << "kept";
    EXPECT_THAT(Files::Read(data / "queue.jsonl"), testing::HasSubstr("Run_End"));

    hostile.On("POST", "/events/", Reply{201, R"({})"});
    // The pause begun after the last failure may have seconds to run, so the wait goes on in steps
    // of one second until the queue is empty.
    for (int second = 0; second < 30 && events.Waiting() > 0; ++second) Play(1);
    EXPECT_EQ(events.Waiting(), 0u) << "sent once the server takes it";
    sent = hostile.Count("POST", "/events/");
  }

  // Refused for good, an event goes at once and holds up no other.
  hostile.On("POST", "/events/", Reply{400, R"({"code": 107, "error": "This is not a valid event."})"});
  events.Log("Run_End", {{"coins", std::int64_t{150}}});
  Play(10);
  // Exactly one try: unlike the answers above, this 400 makes the event leave the queue without
  // having been taken.
  EXPECT_EQ(hostile.Count("POST", "/events/") - sent, 1);
  EXPECT_EQ(events.Waiting(), 0u);
  // A refusal is still an answer, so the server counts as reachable.
  EXPECT_TRUE(server.Reachable());
}

// A code past the range of an int was cast to one, which is undefined.
TEST_F(HostileEvents, OnlyAWholeNumberThatAnIntHoldsIsTheServersCode) {
  // Kept as JSON text and spliced into the body below, so that each number arrives exactly as
  // spelled. 2147483648 is one more than a 32-bit int holds; anything that is not a whole number
  // in range reads as 0.
  const struct {
    const char* code;
    int read;
  } codes[] = {{"209", 209}, {"-1", -1}, {"1e308", 0}, {"-1e308", 0}, {"2147483648", 0}, {"137.5", 0}, {"\"137\"", 0}};
  for (const auto& [code, read] : codes) {
    hostile.On("GET", "/classes/Anything", Reply{400, std::string(R"({"error": "no", "code": )") + code + "}"});
    std::optional<platform::ServerReply> answer;
    server.Send({.path = "/classes/Anything"}, [&answer](const platform::ServerReply& reply) { answer = reply; });
    for (int frame = 0; frame < 600 && !answer; ++frame) RunFrames();
    ASSERT_TRUE(answer) << code;
    EXPECT_EQ(answer->code, read) << code;
    // The status decides: an answer of 400 is no success even when its code reads as 0.
    EXPECT_FALSE(answer->Ok());
  }
}

}  // namespace
}  // namespace vellora::test
