/*
 * Runs the hosted adapters for cloud, friends, scores, settings and analytics against real test
 * servers, and checks both what the adapters answer and what the server stores. Account signs
 * players up with plain blocking requests, while the adapters answer through callbacks that arrive
 * as frames run, which Ask waits for. A Relay between adapter and server can cut the connection
 * and counts what passes; OwnServer goes further and lets a test stop the database itself. The
 * tests at the end need no server: they check which addresses count as unencrypted and that
 * passwords and sessions are refused there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <list>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "hosted/hosted_test.h"
#include "platform/hosted/hosted_analytics.h"
#include "platform/hosted/hosted_cloud.h"
#include "platform/hosted/hosted_game_service.h"
#include "platform/hosted/hosted_remote_store.h"
#include "platform/hosted/hosted_social_network.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/local/secrets.h"
#include "support/ask.h"
#include "support/engine_test.h"
#include "support/folders.h"

namespace vellora::platform {
namespace {

using test::TestServers;
using testing::HasSubstr;

// One player of the test servers, signed up through the server's own interface.
struct Account {
  Account(const std::string& address, const std::string& stem) : name(TestServers::NewName(stem)) {
    // Get only supplies the address here; the method is replaced before sending, as in the other
    // requests that write.
    HttpRequest request = HttpRequest::Get(address + "/users");
    request.method = "POST";
    request.headers = {{"X-Parse-Application-Id", TestServers::AppId()}, {"Content-Type", "application/json"}};
    request.body = ToText({{"username", name}, {"password", "secret of " + name}});
    const Json answer = ParseJsonObject(Http::SendAndWait(request).body);
    id = TextMember(answer, "objectId");
    token = TextMember(answer, "sessionToken");
  }

  // Declared first because the constructor's body builds both the user name and the password from
  // it.
  std::string name;
  std::string id;
  // The session: given to an adapter or sent in X-Parse-Session-Token, it makes a request act as
  // this player.
  std::string token;
};

// A request with the server's own key, for what the game may not do itself.
HttpResponse AsOperator(HttpRequest request) {
  const std::string secrets = Files::Read(TestServers::Folder() / "secrets.env");
  // The file holds lines of the form KEY=value. 19 is the length of "VELLORA_MASTER_KEY=", so this
  // is where the value starts, and it runs up to the line end.
  const std::size_t key = secrets.find("VELLORA_MASTER_KEY=") + 19;
  // Replaces whatever headers the request had, so callers set only the address, the method and the
  // body.
  request.headers = {{"X-Parse-Application-Id", TestServers::AppId()},
                     {"X-Parse-Master-Key", secrets.substr(key, secrets.find('\n', key) - key)},
                     {"Content-Type", "application/json"}};
  return Http::SendAndWait(request);
}

struct HostedAdapters : test::EngineTest {
  void SetUp() override {
    if (TestServers::Folder().empty()) GTEST_SKIP() << "No test server runs: VELLORA_TEST_SERVER_DIR names none.";
  }

  // Runs frames until the reply comes.
  template <class Service, class... Parameters>
  Answer Ask(Service& service, void (Service::*call)(Parameters...), const auto&... arguments) {
    // Stops as soon as the answer is there and gives up after 600 rounds, so a lost reply fails
    // the test and does not hang it.
    const auto frames = [this](auto answered) {
      for (int frame = 0; frame < 600 && !answered(); ++frame) RunFrames();
    };
    return test::AskAndWait(frames, service, call, arguments...);
  }

  // A player signed in to the cloud of `server`.
  HostedCloud& SignedIn(Server& server, const Account& account) {
    HostedCloud& cloud = clouds.emplace_back(server);
    // A successful sign-in answers with the account's id. This is an EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    EXPECT_EQ(Ask(cloud, &HostedCloud::SignIn, account.token).text, account.id);
    return cloud;
  }

  // Both id members name the same account, so passing another player's account makes a record that
  // claims to be theirs.
  std::string Record(const Account& account, int score) const {
    return ToText({{"_FB_ID", account.id}, {"_Auth_ID", account.id}, {"_Score", score}, {"_Name", account.name}});
  }

  // Members are built before SetUp can skip the test, so without a server the address stays empty
  // and the list of addresses is not asked for its first entry.
  std::string address = TestServers::Folder().empty() ? "" : TestServers::Addresses().at(0);
  Server server{address, TestServers::AppId()};
  // A list keeps its elements in place as it grows, so the references that SignedIn returned
  // earlier stay valid.
  std::list<HostedCloud> clouds;
};

TEST_F(HostedAdapters, FriendsComeInPagesUntilThereIsNoCursorWithPortraitsForPictures) {
  const std::string everyone = TestServers::Addresses().at(2);
  // Hides the fixture's server on purpose of this test's own address, the third one; the accounts
  // and requests below must use the same.
  Server server(everyone, TestServers::AppId());
  const Account ann(everyone, "Ann"), bob(everyone, "Bob"), cleo(everyone, "Cleo"), dora(everyone, "Dora");
  // Friends come best score first, those who keep a record: Dora keeps none.
  for (const auto& [account, score] : {std::pair{&bob, 2'000'000'000}, std::pair{&cleo, 1'999'999'999}}) {
    HttpRequest request = HttpRequest::Get(everyone + "/classes/PlayerRecord");
    request.method = "POST";
    request.headers = {{"X-Parse-Application-Id", TestServers::AppId()},
                       {"X-Parse-Session-Token", account->token},
                       {"Content-Type", "application/json"}};
    // Record already returns JSON text, so it is spliced in without quotes and arrives as an
    // object under "data".
    request.body = R"({"data":)" + Record(*account, score) + "}";
    ASSERT_TRUE(Http::SendAndWait(request).Ok());
  }
  // The adapter takes its session from this file, so it has to be written before the first request
  // for Ann to be the one who asks.
  WritePrivateFile(data / "social.token", ann.token);
  HostedSocialNetwork social(server, data / "social.token", "");

  std::vector<std::string> names;
  std::string after;
  // The first page asks for 2 names, so that the cursor is put to use, and later ones for 100.
  // Fifty pages cover at most 2 + 49 * 100 = 4902 names; a cursor that never ends then fails the
  // check below.
  for (int page = 0; page < 50; ++page) {
    const int limit = page == 0 ? 2 : 100;
    const Answer answer =
        Ask(social, &HostedSocialNetwork::Get,
            "me/friends?fields=id,name&limit=" + std::to_string(limit) + (page ? "&after=" + after : ""));
    ASSERT_TRUE(answer.Ok()) << answer.text;
    const Json listing = ParseJsonObject(answer.text);
    ASSERT_LE(Member(listing, "data").size(), static_cast<std::size_t>(limit));
    for (const Json& entry : Member(listing, "data")) {
      names.push_back(TextMember(entry, "name"));
      EXPECT_THAT(TextMember(Member(Member(entry, "picture"), "data"), "url"), testing::StartsWith("portrait:friend_"));
    }
    after = TextMember(Member(listing, "paging"), "after");
    if (after.empty()) break;
  }
  EXPECT_TRUE(after.empty()) << "the pages never ended";
  // The position in the listing, or names.size() if the name is absent. So Cleo's place below the
  // size proves that she is listed, and with Bob before her he is too, while Ann, who asks, and
  // Dora must be at the size.
  const auto place = [&](const Account& account) { return std::ranges::find(names, account.name) - names.begin(); };
  EXPECT_LT(place(bob), place(cleo));
  EXPECT_LT(place(cleo), static_cast<std::ptrdiff_t>(names.size()));
  EXPECT_EQ(place(ann), static_cast<std::ptrdiff_t>(names.size()));
  EXPECT_EQ(place(dora), static_cast<std::ptrdiff_t>(names.size()));

  // This path starts with a slash and the one for friends does not; both forms have to work.
  const Json me = ParseJsonObject(Ask(social, &HostedSocialNetwork::Get, "/me?fields=name,id").text);
  EXPECT_EQ(TextMember(me, "id"), ann.id);
  EXPECT_EQ(TextMember(me, "name"), ann.name);
}

TEST_F(HostedAdapters, ARecordIsFoundByAllAndWrittenByItsOwnerAloneWithTheServersTime) {
  const Account ann(address, "Ann"), bob(address, "Bob");
  HostedCloud& anns = SignedIn(server, ann);
  HostedCloud& bobs = SignedIn(server, bob);

  Json record = ParseJsonObject(Record(ann, 4100));
  // The object with $serverTime is a marker that the server's time replaces, so it comes back as a
  // number. The similar text in _note is ordinary data and must come back unchanged.
  record["_timestamp"] = {{"$serverTime", true}};
  record["_note"] = "{server-timestamp}";
  EXPECT_EQ(Ask(anns, &HostedCloud::ReadUser, ann.id).outcome, Outcome::NotFound);
  // Her two devices write her first record at the same moment: both are taken, one after the other.
  HostedCloud& annsOther = SignedIn(server, ann);
  std::optional<Answer> other;
  // Started without waiting: its reply arrives during the frames of the next Ask or of the loop
  // after it, and that loop keeps the captured optional alive until then.
  annsOther.WriteUser(ann.id, Record(ann, 3900), [&](const Answer& answer) { other = answer; });
  ASSERT_TRUE(Ask(anns, &HostedCloud::WriteUser, ann.id, ToText(record)).Ok());
  for (int frame = 0; frame < 600 && !other; ++frame) RunFrames();
  ASSERT_TRUE(other && other->Ok()) << (other ? other->text : "no answer");
  // Either of the two writes may have landed last, with a score of 3900 or 4100. A third write
  // settles it, so the record read next is the one with _timestamp and _note.
  ASSERT_TRUE(Ask(anns, &HostedCloud::WriteUser, ann.id, ToText(record)).Ok());
  const Json stored = ParseJsonObject(Ask(anns, &HostedCloud::ReadUser, ann.id).text);
  EXPECT_TRUE(Member(stored, "_timestamp").is_number());
  EXPECT_EQ(Member(stored, "_note"), "{server-timestamp}");

  // Bob finds Ann's record, alone or with others, but may not write it or claim her id.
  EXPECT_EQ(TextMember(ParseJsonObject(Ask(bobs, &HostedCloud::FindUser, "_FB_ID", ann.id).text), "_Name"), ann.name);
  EXPECT_EQ(Ask(bobs, &HostedCloud::FindUser, "_FB_ID", bob.id).outcome, Outcome::NotFound);
  // ReadUser serves the owner's own record: Bob gets Failed for Ann's, although FindUser has just
  // shown it to him.
  EXPECT_EQ(Ask(bobs, &HostedCloud::ReadUser, ann.id).outcome, Outcome::Failed);
  EXPECT_EQ(Ask(bobs, &HostedCloud::WriteUser, ann.id, Record(ann, 1)).outcome, Outcome::Failed);
  EXPECT_EQ(Ask(bobs, &HostedCloud::WriteUser, bob.id, Record(ann, 1)).outcome, Outcome::Failed);
  // The first write creates Bob's record and the second replaces it, so both ways are covered.
  ASSERT_TRUE(Ask(bobs, &HostedCloud::WriteUser, bob.id, Record(bob, 4000)).Ok());
  ASSERT_TRUE(Ask(bobs, &HostedCloud::WriteUser, bob.id, Record(bob, 4200)).Ok());

  const std::vector<std::string> ids = {ann.id, bob.id, "nobody", ann.id};
  const Json found = ParseJsonObject(Ask(bobs, &HostedCloud::FindUsers, "_FB_ID", ids).text);
  // One id is unknown and Ann's comes twice, yet two users are due. A set would hide a repeated
  // one; a multiset shows it.
  std::multiset<std::string> names;
  for (const Json& user : Member(found, "users")) {
    names.insert(TextMember(user, "_Name"));
    EXPECT_EQ(TextMember(user, CloudDatabase::kOwnerMember), TextMember(user, "_Auth_ID")) << "as the server knows it";
  }
  EXPECT_EQ(names, (std::multiset<std::string>{ann.name, bob.name}));
  // Too many ids for one query: it is refused as a whole, not answered in part.
  EXPECT_EQ(Ask(bobs, &HostedCloud::FindUsers, "_FB_ID", std::vector<std::string>(101, "x")).outcome, Outcome::Failed);

  const Json top = ParseJsonObject(Ask(bobs, &HostedCloud::LastUsersBy, "_Score", 2).text);
  // Other players keep records on this server too, so the count and the rising order are checked,
  // not who the two are.
  ASSERT_EQ(Member(top, "users").size(), 2u);
  EXPECT_LE(NumberMember(Member(top, "users")[0], "_Score"), NumberMember(Member(top, "users")[1], "_Score"));
}

TEST_F(HostedAdapters, ASaveIsNotFoundOnlyWhenTheServerSaysSoAndComesBackWhole) {
  test::Relay relay(address);
  Server relayed(relay.Address(), TestServers::AppId());
  // Signed up at the server's own address; only the adapter's traffic goes through the relay.
  const Account ann(address, "Ann");
  HostedCloud& anns = SignedIn(relayed, ann);
  const std::string object = "users_Data/" + ann.id + "/save.dat";
  std::string bytes(100'000, '\0');
  // Bytes that run through every value from 0 to 250 and repeat after 251: byte 0 is 0, byte 1 is
  // 7919 % 251 = 138. A cut, a shift or a stop at a zero byte would show in the comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
  Files::Write(data / "up.dat", bytes);

  EXPECT_EQ(Ask(anns, &HostedCloud::Download, object, data / "down.dat").outcome, Outcome::NotFound);
  EXPECT_EQ(Ask(anns, &HostedCloud::DownloadAddress, object).outcome, Outcome::NotFound);
  ASSERT_TRUE(Ask(anns, &HostedCloud::Upload, object, data / "up.dat").Ok());
  ASSERT_TRUE(Ask(anns, &HostedCloud::Download, object, data / "down.dat").Ok());
  EXPECT_EQ(Files::Read(data / "down.dat"), bytes);
  // The address is the object's name behind a scheme of the game's own, not a web address.
  EXPECT_EQ(Ask(anns, &HostedCloud::DownloadAddress, object).text, "cloudsave:" + object);
  EXPECT_EQ(Ask(anns, &HostedCloud::Upload, "users_Data/someone/save.dat", data / "up.dat").outcome, Outcome::Failed);

  // The save exists by now, so NotFound would be a false answer: an outage has to be told apart
  // from a player without a save.
  relay.SetMode(test::Relay::Mode::Stopped);
  const Answer unreached = Ask(anns, &HostedCloud::Download, object, data / "down.dat");
  EXPECT_EQ(unreached.outcome, Outcome::Failed);
  EXPECT_THAT(unreached.text, HasSubstr("cannot be reached"));
  EXPECT_FALSE(relayed.Reachable());
}

TEST_F(HostedAdapters, EventsWaitOnDiskWhileTheServerIsAwayAndGoOnceAProbeFindsItBack) {
  test::Relay relay(address);
  // Stopped before the first Update, so the server object has never seen a working connection when
  // the events are logged.
  relay.SetMode(test::Relay::Mode::Stopped);
  Server relayed(relay.Address(), TestServers::AppId());
  relayed.Update();
  RunFrames(2);
  ASSERT_FALSE(relayed.Reachable()) << "the first probe failed";

  HostedAnalytics events(relayed, data / "analytics.jsonl", data / "queue.jsonl");
  // The random ending keeps the query below to the events of this run, as the server also holds
  // those of others.
  const std::string name = "Total Gold: " + RandomToken().substr(0, 8);
  for (int run = 1; run <= 3; ++run) events.Log(name, {{"run", std::int64_t{run}}, {"distance", 12.5}});
  events.Update();
  // This second adapter shares only the queue file with the first, so the three events it counts
  // must have come from disk.
  EXPECT_EQ(HostedAnalytics(relayed, data / "other.jsonl", data / "queue.jsonl").Waiting(), 3u) << "kept for a restart";

  relay.SetMode(test::Relay::Mode::Pass);
  // Both need their turn in each round: the server to probe until it is reachable, the events to
  // go out after that.
  for (int frame = 0; frame < 60 * 20 && (events.Waiting() > 0 || !relayed.Reachable()); ++frame) {
    RunFrames();
    relayed.Update();
    events.Update();
  }
  EXPECT_TRUE(relayed.Reachable());
  EXPECT_EQ(events.Waiting(), 0u);
  EXPECT_EQ(Files::Read(data / "queue.jsonl"), "");
  // One probe and three events make 4; further probes may have passed as well, hence no exact
  // count.
  EXPECT_GE(relay.Relayed(), 4) << "the probe and the three events";

  // What the server keeps, which only its key reads. The three of a batch are on their way at once.
  const std::string where = Http::Escape(ToText({{"name", name}}));
  const Json kept =
      Member(ParseJsonObject(AsOperator(HttpRequest::Get(address + "/classes/AnalyticsEvent?where=" + where)).body),
             "results");
  std::multiset<std::string> runs;
  for (const Json& event : kept) {
    // Dimensions are stored as text: the number 12.5 comes back as "12.5", and run 1 as "1".
    EXPECT_EQ(Member(Member(event, "dimensions"), "distance"), "12.5");
    runs.insert(TextMember(Member(event, "dimensions"), "run"));
  }
  EXPECT_EQ(runs, (std::multiset<std::string>{"1", "2", "3"}));
}

// A server over a database of its own, which a test may stop: the shared servers must go on serving the others.
struct OwnServer {
  OwnServer() : folder(test::BuildFolder() / ("own-server-" + RandomToken().substr(0, 8))) {
    // Node listens on port 0 to have the system pick a free port, prints its number and closes it
    // again for the start script. The doubled braces are how fmt writes single ones.
    const std::string start = fmt::format(
        "port=$(node -e \"const s = require('net').createServer().listen(0, '127.0.0.1', () => "
        "{{ console.log(s.address().port); s.close(); }})\") && '{}' '{}' --port \"$port\" >/dev/null 2>&1",
        (test::SourceFolder() / "tools/services/start-server").string(), folder.string());
    started = std::system(start.c_str()) == 0;
  }
  // Also runs when a test leaves early at a failed assertion, so the server does not outlive it.
  ~OwnServer() {
    const std::string stop = fmt::format(
        "'{}' '{}' --delete", (test::SourceFolder() / "tools/services/stop-server").string(), folder.string());
    EXPECT_EQ(std::system(stop.c_str()), 0);
  }
  // Trimmed because callers append paths to it, and a line end would break the address.
  std::string Address() const { return std::string(Trim(Files::Read(folder / "urls"))); }
  std::string Secret(const std::string& key) const {
    const std::string secrets = Files::Read(folder / "secrets.env");
    // The extra 1 skips the equals sign, so the value starts right after it and runs to the line
    // end.
    const std::size_t at = secrets.find(key + "=") + key.size() + 1;
    return secrets.substr(at, secrets.find('\n', at) - at);
  }
  // Stops or starts the database, as its own user.
  bool Database(const std::string& action) const {
    // PostgreSQL refuses to run as root, so root goes through runuser and any other user calls
    // pg_ctl directly. With -w the call returns once the database has stopped or started, or after
    // 60 seconds; -m fast ends open connections without waiting for them.
    const std::string command = fmt::format(
        "root=$(cat '{0}/postgres.path' 2>/dev/null || echo '{0}/postgres'); "
        "as=; [ \"$(id -u)\" -ne 0 ] || as='runuser -u postgres --'; "
        "$as /usr/lib/postgresql/15/bin/pg_ctl {1} -D \"$root/data\" -l \"$root/postgres.log\" -w -t 60 "
        "{2} >/dev/null 2>&1",
        folder.string(), action, action == "stop" ? "-m fast" : "");
    return std::system(command.c_str()) == 0;
  }

  std::filesystem::path folder;
  // A constructor cannot assert, so the outcome is kept for the test to check first.
  bool started = false;
};

TEST_F(HostedAdapters, EventsOfHalfAMinuteWithoutTheDatabaseAreStoredOnceItReturns) {
  OwnServer own;
  ASSERT_TRUE(own.started);
  Server served(own.Address(), own.Secret("VELLORA_APP_ID"));
  HostedAnalytics events(served, data / "analytics.jsonl", data / "queue.jsonl");
  const std::string name = "Outage " + RandomToken().substr(0, 8);
  int logged = 0;
  // The game as it plays: an event every tenth of a second, and the adapters' turn at each frame.
  const auto play = [&](double seconds, const std::function<bool()>& done = {}) {
    // Without `done` this logs one event a round until the time is up. With it nothing new is
    // logged, and the loop ends early once `done` holds, so the queue can drain.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
         std::chrono::steady_clock::now() < end && !(done && done());) {
      if (!done) events.Log(name, {{"n", std::int64_t{++logged}}});
      RunFrames(6);
      served.Update();
      events.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  };
  play(3);
  ASSERT_TRUE(own.Database("stop"));
  play(30);
  EXPECT_FALSE(served.Reachable()) << "the probe finds that the server cannot serve";
  // Each round sleeps a tenth of a second, so 30 seconds give at most about 300 events; 250 leaves
  // room for the time that the rounds themselves take.
  EXPECT_GT(events.Waiting(), 250u) << "the events of the outage wait";
  ASSERT_TRUE(own.Database("start"));
  play(60, [&] { return events.Waiting() == 0 && served.Reachable(); });
  ASSERT_EQ(events.Waiting(), 0u);

  HttpRequest count = HttpRequest::Get(
      own.Address() + "/classes/AnalyticsEvent?count=1&limit=0&where=" + Http::Escape(ToText({{"name", name}})));
  count.headers = {{"X-Parse-Application-Id", own.Secret("VELLORA_APP_ID")},
                   {"X-Parse-Master-Key", own.Secret("VELLORA_MASTER_KEY")}};
  // The query asks for the number alone, with limit=0. Equality shows both that no event was lost
  // and that none was stored twice.
  EXPECT_EQ(NumberMember(ParseJsonObject(Http::SendAndWait(count).body), "count"), logged);
}

TEST_F(HostedAdapters, TheGameServiceTellsEachAccountItsBestOnceAndKeepsItAcrossStarts) {
  test::Relay relay(address);
  Server relayed(relay.Address(), TestServers::AppId());
  const Account ann(address, "Ann");
  WritePrivateFile(data / "social.token", ann.token);
  HostedSocialNetwork social(relayed, data / "social.token", "");
  // The game's own board: the server takes no other. Each account has its own entry on it.
  const std::string board = "high_score";
  // Held in an optional so that emplace can build the service anew later, over the same file, as a
  // restart would.
  std::optional<HostedGameService> games(std::in_place, relayed, social, data / "game-service.json");

  ASSERT_TRUE(Ask(*games, &HostedGameService::SignIn).Ok());
  ASSERT_TRUE(Ask(*games, &HostedGameService::ReportScore, board, std::int64_t{50}).Ok());
  // The relay counts what passes, so an unchanged count proves that the 40, below the best of 50,
  // was not sent.
  const int told = relay.Relayed();
  EXPECT_TRUE(Ask(*games, &HostedGameService::ReportScore, board, std::int64_t{40}).Ok());
  EXPECT_EQ(relay.Relayed(), told) << "a lower score is not sent";
  EXPECT_TRUE(Ask(*games, &HostedGameService::ReportScore, board, std::int64_t{60}).Ok());
  EXPECT_GT(relay.Relayed(), told);
  EXPECT_EQ(Ask(*games, &HostedGameService::ReportProgress, "no such feat", 10.0).outcome, Outcome::Failed);

  const Json owner{{"__type", "Pointer"}, {"className", "_User"}, {"objectId", ann.id}};
  HttpRequest request = HttpRequest::Get(
      address + "/classes/LeaderboardScore?where=" + Http::Escape(ToText({{"board", board}, {"owner", owner}})));
  request.headers = {{"X-Parse-Application-Id", TestServers::AppId()}, {"X-Parse-Session-Token", ann.token}};
  const Json entries = Member(ParseJsonObject(Http::SendAndWait(request).body), "results");
  // The 60 has replaced the 50 in the same entry; a second entry for this account would fail here.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(NumberMember(entries[0], "value"), 60);
  EXPECT_EQ(TextMember(entries[0], "name"), ann.name);

  games.emplace(relayed, social, data / "game-service.json");
  const int before = relay.Relayed();
  ASSERT_TRUE(Ask(*games, &HostedGameService::SignIn).Ok());
  // Gives a score that was wrongly sent again the time to reach the relay before the count is
  // compared.
  RunFrames(10);
  EXPECT_EQ(relay.Relayed(), before + 1) << "only the account is looked up";
}

TEST_F(HostedAdapters, RemoteSettingsAreTheServersAndTheLastFetchServesAnOfflineStart) {
  // Settings are shared by all who use this server, so the key is random and is deleted again at
  // the end.
  const std::string key = "test_setting_" + RandomToken().substr(0, 8);
  HttpRequest put = HttpRequest::Get(address + "/config");
  put.method = "PUT";
  put.body = ToText({{"params", {{key, 4}}}});
  ASSERT_TRUE(AsOperator(put).Ok());

  {
    // The inner scope ends this store before another one opens the same cache file.
    HostedRemoteStore remote(server, data / "remote-cache.json");
    remote.Fetch();
    EXPECT_EQ(remote.Find(key), RemoteStore::Value{}) << "nothing until the fetch";
    RunFrames(2);
    // The 4 was sent as a whole number and is found as the double 4.0.
    EXPECT_EQ(remote.Find(key), RemoteStore::Value{4.0});
  }
  Server gone("http://127.0.0.1:9/parse", TestServers::AppId());
  gone.Update();
  HostedRemoteStore offline(gone, data / "remote-cache.json");
  RunFrames(2);
  // This fetch has no server to answer it, and must leave the value read from the cache in place.
  offline.Fetch();
  RunFrames(2);
  EXPECT_FALSE(gone.Reachable());
  EXPECT_EQ(offline.Find(key), RemoteStore::Value{4.0});

  put.body = ToText({{"params", {{key, {{"__op", "Delete"}}}}}});
  EXPECT_TRUE(AsOperator(put).Ok());
}

using InClear = test::EngineTest;

TEST_F(InClear, OnlyPlainHttpToAnotherMachineIsInTheClear) {
  // The host itself decides: addresses starting with 127, localhost in any letter case, ::1 and
  // its mapped IPv4 form stay on this machine. A name that merely begins like one, such as
  // 127.0.0.1.example.org, does not, nor does a host behind a user name. With https the host makes
  // no difference.
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:1337/parse", false},
      {"http://127.3.2.1/parse", false},
      {"http://localhost:1337/parse", false},
      {"http://LocalHost/parse", false},
      {"http://[::1]:1337/parse", false},
      {"http://[::ffff:127.0.0.1]:1337/parse", false},
      {"https://10.1.2.3:1337/parse", false},
      {"HTTPS://games.example.org/parse", false},
      {"http://10.1.2.3:1337/parse", true},
      {"HTTP://games.example.org/parse", true},
      {"http://127.0.0.1.example.org/parse", true},
      {"http://localhost.example.org/parse", true},
      {"http://[::2]/parse", true},
      {"http://user@10.1.2.3/parse", true},
  };
  for (const auto& [address, inClear] : cases) {
    EXPECT_EQ(Server(address, "vellora").InClear(), inClear) << address;
  }
}

// Nothing leaves the machine here: the server is never probed, and the network is off besides.
TEST_F(InClear, NoPasswordOrSessionGoesOverPlainHttpToAnotherMachine) {
  // The destructor turns the network on again however the test ends, so that later tests are not
  // left offline.
  struct Offline {
    Offline() { Http::SetOffline(true); }
    ~Offline() { Http::SetOffline(false); }
  } offline;
  Server server("http://10.1.2.3:1337/parse", "vellora");
  const auto send = [&](ServerCall call) {
    std::optional<ServerReply> reply;
    server.Send(std::move(call), [&](const ServerReply& answer) { reply = answer; });
    for (int frame = 0; frame < 10 && !reply; ++frame) RunFrames();
    return reply.value_or(ServerReply{});
  };
  // The call has to declare its password through holdsPassword; a session is recognised by its own
  // member, as in the next call.
  const ServerReply password = send({.method = "POST", .path = "/login", .holdsPassword = true});
  EXPECT_EQ(password.code, Server::kRefusedInClear);
  EXPECT_THAT(password.error, HasSubstr("https"));
  EXPECT_EQ(send({.path = "/users/me", .session = "r:a-session"}).code, Server::kRefusedInClear);
  EXPECT_NE(send({.path = "/config"}).code, Server::kRefusedInClear) << "what holds no secret may go";

  HostedCloud cloud(server);
  // The waiting part of HostedAdapters' Ask, which this fixture lacks, with 10 rounds because no
  // network is involved.
  const auto frames = [this](auto answered) {
    for (int frame = 0; frame < 10 && !answered(); ++frame) RunFrames();
  };
  const Answer signIn = test::AskAndWait(frames, cloud, &HostedCloud::SignIn, std::string("r:a-session"));
  EXPECT_FALSE(signIn.Ok());
  // The refusal has to come through the adapter with its reason, not as a bare failure.
  EXPECT_THAT(signIn.text, HasSubstr("https"));
}

}  // namespace
}  // namespace vellora::platform
