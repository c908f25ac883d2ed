/*
 * Tests the services that work on local files, mostly as two players, Ann and Bob, who have their
 * own token and key files but share one database. Calls to a service go through Client::Ask, which
 * runs that client's courier until the answer is there, so each test reads as plain calls in
 * order. Signing in comes first wherever a cloud call should succeed, as the cloud checks the
 * token that Accounts holds. The last tests need no players and check the event file, unreadable
 * files and timed notifications.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <optional>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "platform/json_file.h"
#include "platform/local/accounts.h"
#include "platform/local/analytics_file.h"
#include "platform/local/courier.h"
#include "platform/local/database.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_game_service.h"
#include "platform/local/local_notification_centre.h"
#include "platform/local/local_social_network.h"
#include "platform/local/secrets.h"
#include "support/ask.h"
#include "support/engine_test.h"
#include "support/warnings.h"

namespace vellora::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

// One player's view of a services folder that several share.
struct Client {
  // A second Client with the same profile opens the same token and key files, and so stands for a
  // later start of that player's game.
  Client(const test::TemporaryFolder& shared, const std::string& profile)
      : database(shared / "services.db"),
        accounts(database, shared / (profile + ".token")),
        games(courier, database, accounts, shared / (profile + ".key")) {}

  template <class Service, class... Parameters>
  Answer Ask(Service& service, void (Service::*call)(Parameters...), const auto&... arguments) {
    // AskAndWait adds the reply callback as the last argument. The pump ignores the condition it
    // is given and updates the courier once, so one update must bring the answer; otherwise
    // AskAndWait throws on the empty optional.
    return test::AskAndWait([this](auto) { courier.Update(); }, service, call, arguments...);
  }

  std::string SignIn(const std::string& name) {
    // Accounts gives an empty text for success and then holds a token, which the cloud exchanges
    // for the user id that this returns. Tests build object paths from that id.
    EXPECT_EQ(accounts.SignIn(name, "secret of " + name), "");
    return Ask(cloud, &LocalCloud::SignIn, accounts.Token()).text;
  }

  // Members are initialised in this order and destroyed in reverse, so the courier, database and
  // accounts must stand above the services that are handed them.
  Courier courier;
  Database database;
  Accounts accounts;
  LocalCloud cloud{courier, database, accounts};
  LocalGameService games;
  LocalSocialNetwork social{courier, database, accounts, ""};
};

struct LocalServices : test::EngineTest {
  Client ann{data, "ann"};
  Client bob{data, "bob"};
};

TEST_F(LocalServices, ATokenLastsAcrossStartsAndNoSecretIsStoredInTheClear) {
  ann.SignIn("Ann");
  // This new client has only the token file and the database to know Ann by.
  EXPECT_EQ(Client(data, "ann").accounts.Current().value().name, "Ann");

  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(data / "ann.token").permissions(), perms::owner_read | perms::owner_write);
  // The database is searched as raw bytes, so a password or token kept as plain text in any table
  // would be found.
  const std::string stored = Files::Read(data / "services.db");
  EXPECT_THAT(stored, Not(HasSubstr("secret of")));
  EXPECT_THAT(stored, Not(HasSubstr(ann.accounts.Token())));
}

TEST_F(LocalServices, ARefusedSignInGivesNoToken) {
  ann.SignIn("Ann");
  // The first two try Ann's name with a wrong password, once in other case and with spaces. The
  // next two have a bad name, and the last a free name with a password that is too short.
  const std::pair<const char*, const char*> attempts[] = {
      {"Ann", "a guess"}, {" ANN ", "a guess"}, {"  ", "long enough"}, {"<b>Bob", "long enough"}, {"Bob", "abc"}};
  for (const auto& [name, password] : attempts) EXPECT_NE(bob.accounts.SignIn(name, password), "") << name;
  EXPECT_FALSE(bob.accounts.Current());
  EXPECT_FALSE(bob.Ask(bob.cloud, &LocalCloud::SignIn, "a made-up token").Ok());
  EXPECT_FALSE(bob.Ask(bob.cloud, &LocalCloud::FindUser, "_FB_ID", "1").Ok());
}

TEST_F(LocalServices, OnlyItsOwnerWritesARecordOrTouchesASave) {
  const std::string id = ann.SignIn("Ann");
  const std::string bobsId = bob.SignIn("Bob");
  const std::string object = "users_Data/" + id + "/save.dat";
  const std::string record = ToText({{"_FB_ID", "1"}, {"_timestamp", ServerTimeMarker()}});
  // The length is given because a string made from the literal alone would end at the zero byte,
  // after 4 of the 11 bytes.
  const std::string save("with\0a zero", 11);
  Files::Write(data / "save", save);
  Files::Write(data / "other", "vandalised");

  // For its owner, a save not yet uploaded is NotFound, which differs from the Failed that Bob
  // gets below.
  EXPECT_EQ(ann.Ask(ann.cloud, &LocalCloud::Download, object, data / "copy").outcome, Outcome::NotFound);
  ASSERT_TRUE(ann.Ask(ann.cloud, &LocalCloud::Upload, object, data / "save").Ok());
  ASSERT_TRUE(ann.Ask(ann.cloud, &LocalCloud::WriteUser, id, record).Ok());

  // Bob's own record is refused too when it takes the "_FB_ID" that Ann's has, or an "_Auth_ID"
  // that is Ann's or no text. The last path starts with his own id but climbs by ".." to Ann's
  // save.
  for (const Answer& answer :
       {bob.Ask(bob.cloud, &LocalCloud::ReadUser, id),
        bob.Ask(bob.cloud, &LocalCloud::WriteUser, id, R"({"_FB_ID":"2"})"),
        bob.Ask(bob.cloud, &LocalCloud::WriteUser, bobsId, record),
        bob.Ask(bob.cloud, &LocalCloud::WriteUser, bobsId, ToText({{"_FB_ID", "2"}, {"_Auth_ID", id}})),
        bob.Ask(bob.cloud, &LocalCloud::WriteUser, bobsId, ToText({{"_FB_ID", "2"}, {"_Auth_ID", 5}})),
        // Whatever address he has learnt of it, only its owner reads a save.
        bob.Ask(bob.cloud, &LocalCloud::DownloadAddress, object),
        bob.Ask(bob.cloud, &LocalCloud::Download, object, data / "copy"),
        bob.Ask(bob.cloud, &LocalCloud::Upload, object, data / "other"),
        bob.Ask(bob.cloud, &LocalCloud::Upload, "x/" + bobsId + "/../" + object, data / "other")}) {
    EXPECT_EQ(answer.outcome, Outcome::Failed);
  }
  EXPECT_FALSE(Files::Exists(data / "copy"));

  // Reading the save again shows that neither of Bob's uploads replaced it.
  ASSERT_TRUE(ann.Ask(ann.cloud, &LocalCloud::Download, object, data / "copy").Ok());
  EXPECT_EQ(Files::Read(data / "copy"), save);
  // Bob may not read Ann's record by her id, yet a search by "_FB_ID" finds it. Its timestamp is
  // now a number in place of the marker Ann wrote.
  const Json found = ParseJsonObject(bob.Ask(bob.cloud, &LocalCloud::FindUser, "_FB_ID", "1").text);
  EXPECT_GT(NumberMember(found, "_timestamp"), 1e12);
}

TEST_F(LocalServices, ASearchForAListFindsEachValueOnceAndSaysWhoseEachRecordIs) {
  const std::string annsId = ann.SignIn("Ann");
  const std::string bobsId = bob.SignIn("Bob");
  // The name merely looks like a marker and must come back as text, and the "$owner" that claims
  // Bob must give way to Ann's id.
  const Json annsRecord = {
      {"_FB_ID", "1"}, {"_Name", "{server-timestamp}"}, {"$owner", bobsId}, {"_timestamp", ServerTimeMarker()}};
  ASSERT_TRUE(ann.Ask(ann.cloud, &LocalCloud::WriteUser, annsId, ToText(annsRecord)).Ok());
  ASSERT_TRUE(bob.Ask(bob.cloud, &LocalCloud::WriteUser, bobsId, ToText({{"_FB_ID", "2"}})).Ok());
  // Gives the list of users, or the error text as a JSON string, so one comparison serves both
  // outcomes.
  const auto find = [&](Client& client, std::vector<std::string> values) {
    const Answer answer = client.Ask(client.cloud, &LocalCloud::FindUsers, "_FB_ID", values);
    return answer.Ok() ? Member(ParseJsonObject(answer.text), "users") : Json(answer.text);
  };

  // The repeated "1" yields one record and the unknown "9" none. Ann's record comes first although
  // "2" was asked for first.
  const Json users = find(bob, {"2", "1", "1", "9"});
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0]["$owner"], annsId);
  EXPECT_EQ(users[0]["_Name"], "{server-timestamp}");
  EXPECT_GT(NumberMember(users[0], "_timestamp"), 1e12);
  EXPECT_EQ(users[1]["$owner"], bobsId);
  EXPECT_EQ(find(bob, {"9"}), Json::array());

  // The limit counts values as given, so repeats of a single value exceed it too.
  EXPECT_EQ(find(bob, std::vector<std::string>(CloudDatabase::kMaxFindValues + 1, "1")),
            "Too many values in one search.");
  Client stranger(data, "stranger");
  EXPECT_EQ(find(stranger, {"1"}), "Permission denied.");
}

TEST_F(LocalServices, FriendsComeInPagesAndTheLastHasNoCursor) {
  ann.SignIn("Ann");
  bob.SignIn("Bob");
  for (const char* name : {"Cy", "Di"}) Client(data, name).SignIn(name);
  std::vector<std::string> names;
  std::string query = "me/friends?fields=id,name&limit=2";
  // The first page gives Bob and Cy with a cursor, the second gives Di without one, and the empty
  // query ends the loop. The bound of three stops a cursor that never runs out from hanging the
  // test.
  for (int page = 0; page < 3 && !query.empty(); ++page) {
    const Json answer = ParseJsonObject(ann.Ask(ann.social, &LocalSocialNetwork::Get, query).text);
    for (const Json& entry : Member(answer, "data")) names.push_back(entry["name"]);
    const std::string after = TextMember(Member(answer, "paging"), "after");
    query = after.empty() ? "" : "me/friends?limit=2&after=" + after;
  }
  EXPECT_THAT(names, testing::ElementsAre("Bob", "Cy", "Di"));
  EXPECT_EQ(query, "") << "the second page is the last";
}

TEST_F(LocalServices, ADamagedDatabaseIsAFailureAndNotAMissingSave) {
  const std::string object = "users_Data/" + ann.SignIn("Ann") + "/save.dat";
  // The table goes only after the sign-in, so the download is what meets the damage.
  ann.database.Run("DROP TABLE objects");
  EXPECT_EQ(ann.Ask(ann.cloud, &LocalCloud::Download, object, data / "copy").outcome, Outcome::Failed);
}

TEST_F(LocalServices, TheGameServiceKeepsEachPlayersBest) {
  ann.SignIn("Ann");
  ann.games.Activate({{"jumps", "Jump", 10}});
  // Ann has signed in to her account but not to the game service, which needs a sign-in of its
  // own.
  EXPECT_FALSE(ann.Ask(ann.games, &LocalGameService::ReportScore, "board", 1).Ok());
  for (Client* client : {&ann, &bob}) ASSERT_TRUE(client->Ask(client->games, &LocalGameService::SignIn).Ok());

  // The best score is neither the first nor the last, and 9,500 would rank above 10,000 if scores
  // were compared as text.
  for (const int score : {900, 10'000, 2'000}) ann.Ask(ann.games, &LocalGameService::ReportScore, "board", score);
  bob.Ask(bob.games, &LocalGameService::ReportScore, "board", 9'500);
  for (const double percent : {40.0, 9.0}) ann.Ask(ann.games, &LocalGameService::ReportProgress, "jumps", percent);

  using testing::FieldsAre, testing::_;
  // The last field marks the row of the player who asks. Bob never made an account, so he appears
  // as "Player".
  EXPECT_THAT(bob.games.Leaderboard("board"),
              testing::ElementsAre(FieldsAre("Ann", _, 10'000, false), FieldsAre("Player", _, 9'500, true)));
  EXPECT_EQ(ann.games.Achievements().at(0).percent, 40.0);
}

TEST_F(LocalServices, AnalyticsKeepTheirNewestWholeLines) {
  AnalyticsFile analytics(data / "events", 400);
  // Fifty lines of more than 20 bytes each overrun the 400 allowed, so old lines must go. The
  // checks below see that the file still starts at the beginning of a line and ends with the
  // newest event.
  for (int step = 0; step < 50; ++step) analytics.Log("step", {{"n", step}});
  const std::string lines = Files::Read(data / "events");
  EXPECT_LE(lines.size(), 400u);
  EXPECT_THAT(lines, testing::StartsWith(R"({"name":"step")"));
  EXPECT_THAT(lines, testing::EndsWith("{\"n\":49}}\n"));
}

TEST_F(LocalServices, AnalyticsThatCannotBeKeptAreReportedOnce) {
  // A plain file stands where a folder is needed, so nothing can be created below it.
  Files::Write(data / "blocker", "");
  AnalyticsFile analytics(data / "blocker/events");
  const test::Warnings warnings;
  for (int step = 0; step < 3; ++step) analytics.Log("step", {{"n", step}});
  EXPECT_THAT(warnings.Texts(), testing::ElementsAre(HasSubstr("Events are not kept in")));
}

// A pipe in a file's place, or text nested too deeply to copy, reads as nothing, and a key is then made anew.
TEST_F(LocalServices, FilesThatCannotBeTakenReadAsEmpty) {
  // The brackets are balanced, so this is valid JSON and only its depth can be the reason to
  // refuse it.
  const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  Files::Write(data / "deep.json", deep);
  // Opening a pipe to read normally blocks until someone writes, so a reader that did not look
  // first would hang here.
  mkfifo((data / "pipe").c_str(), 0600);
  mkfifo((data / "cat.key").c_str(), 0600);
  const test::Warnings warnings;
  EXPECT_EQ(ParseJsonObject(deep), Json::object());
  EXPECT_EQ(ReadJsonObject(data / "deep.json"), Json::object());
  EXPECT_EQ(ReadJsonObject(data / "pipe"), Json::object());
  EXPECT_EQ(ReadPrivateFile(data / "pipe"), "");
  EXPECT_EQ(warnings.Texts().size(), 3u);

  Client cat(data, "cat");
  EXPECT_TRUE(cat.Ask(cat.games, &LocalGameService::SignIn).Ok());
  // A pipe reads as empty, as checked above, so 64 characters mean that a real file with a new key
  // has taken its place.
  EXPECT_EQ(ReadPrivateFile(data / "cat.key").size(), 64u);
}

TEST_F(LocalServices, ANotificationIsDeliveredOnceAtItsTimeUnlessCancelled) {
  Clock::Simulate(DateTime(2027, 1, 6, 10));
  LocalNotificationCentre centre(/*desktop=*/false);
  std::vector<int> delivered;
  centre.RegisterChannel({"main", "", ""});
  centre.WatchReceived([&](int id, const Notification&) { delivered.push_back(id); });
  Notification notification;
  notification.channel = "main";
  notification.fireTime = Clock::Now().AddMinutes(30);
  const int kept = centre.Schedule(notification, {});
  // An identical notification is cancelled at once, so only the id tells the two apart.
  centre.CancelScheduled(centre.Schedule(notification, {}));

  // The clock goes to 10:20, 10:40 and 11:00 and the notification is due at 10:30, so the counts
  // are 0, 1 and still 1.
  for (const std::size_t expected : {0, 1, 1}) {
    Clock::Advance(20 * 60);
    centre.DeliverDue();
    EXPECT_EQ(delivered, std::vector<int>(expected, kept));
  }
}

}  // namespace
}  // namespace vellora::platform
