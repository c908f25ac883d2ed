// The hosted adapters against a server that answers badly: every answer ends in an outcome, in bounded time and
// memory, and nothing large is read or walked on the main thread.
#include <gmock/gmock.h>

#include <optional>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "hosted/hostile_server.h"
#include "platform/hosted/hosted_cloud.h"
#include "platform/hosted/hosted_social_network.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/local/secrets.h"
#include "support/ask.h"
#include "support/engine_test.h"

namespace vellora::platform {
namespace {

using test::HostileServer;
using testing::HasSubstr;
using Reply = HostileServer::Reply;

struct HostileAnswers : test::EngineTest {
  // Runs frames until the reply comes.
  ServerReply Call(Server& server, ServerCall call) {
    // The reply comes while frames run, so the loop ends at the first frame that brings it, or
    // after 1200. Without one the test fails and an empty reply is returned, which lets the
    // caller's checks go on.
    std::optional<ServerReply> reply;
    server.Send(std::move(call), [&](const ServerReply& given) { reply = given; });
    for (int frame = 0; frame < 1200 && !reply; ++frame) RunFrames();
    EXPECT_TRUE(reply) << "no reply";
    return reply.value_or(ServerReply{});
  }

  // The same wait for a service's method that answers through a callback: AskAndWait calls it with
  // the arguments and runs frames through this function until the answer is there or 1200 have
  // passed.
  template <class Service, class... Parameters>
  Answer Ask(Service& service, void (Service::*call)(Parameters...), const auto&... arguments) {
    const auto frames = [this](auto answered) {
      for (int frame = 0; frame < 1200 && !answered(); ++frame) RunFrames();
    };
    return test::AskAndWait(frames, service, call, arguments...);
  }

  // Friends, each {"id":"f<n>","name":"Friend <n>"}, in a function's answer.
  static std::string Friends(int count, const std::string& after = "") {
    Json data = Json::array();
    // The ids run from f0 upwards and so differ within a page, while the name is the same for all.
    for (int i = 0; i < count; ++i) data.push_back({{"id", "f" + std::to_string(i)}, {"name", "Friend"}});
    Json result{{"data", std::move(data)}};
    // Without a cursor the field is left out altogether, as on a last page.
    if (!after.empty()) result["after"] = after;
    return ToText({{"result", std::move(result)}});
  }

  HostileServer hostile;
};

// Three kinds of outcome are told apart. A 200 whose body makes no sense still succeeds, with no
// results; another status fails with its number; and a body too large or an answer too late counts
// as a server that cannot be reached.
TEST_F(HostileAnswers, EveryAnswerOfTheServerEndsInAnOutcomeAndALongListIsCut) {
  HostileServer elsewhere;
  const std::string manyResults = R"({"results":)" + HostileServer::ManySmallObjects(3 << 20) + "}";
  struct Case {
    const char* name;
    Reply reply;
    Outcome outcome;
    // Looked for as a part of the error. The empty text is part of any string, so the successful
    // cases do not check the error.
    std::string error;
    std::size_t results;
  };
  // The last column is what remains after the cut: the calls name no maxResults, so the long list
  // ends at 1000.
  const Case cases[] = {
      {"many small objects", {200, manyResults}, Outcome::Success, "", 1000},
      {"deep nesting", {200, R"({"results":)" + HostileServer::DeepNesting(100'000) + "}"}, Outcome::Success, "", 0},
      {"wrong types", {200, R"({"results":{"0":{}},"result":7})"}, Outcome::Success, "", 0},
      {"random bytes", {200, HostileServer::RandomBytes(1 << 20, 3)}, Outcome::Success, "", 0},
      {"an HTML 500", {500, HostileServer::HtmlErrorPage(500), "text/html"}, Outcome::Failed, "refused (500)", 0},
      {"an HTML 429", {429, HostileServer::HtmlErrorPage(429), "text/html"}, Outcome::Failed, "refused (429)", 0},
      {"a redirect",
       {302, "", "text/html", {{"Location", elsewhere.Address() + "/users/me"}}},
       Outcome::Failed,
       "refused (302)",
       0},
      {"a huge body", {200, HostileServer::ManySmallObjects(5 << 20)}, Outcome::Failed, "cannot be reached", 0},
      {"a slow drip", {200, R"({"results":[{}]})", "application/json", {}, 1.0}, Outcome::Success, "", 1},
      {"silence", {.silent = true}, Outcome::Failed, "cannot be reached", 0},
  };
  for (const Case& each : cases) {
    // Every case uses the same path, so the loop counts on the newest reply taking the place of
    // the one before.
    hostile.On("GET", "/users/me", each.reply);
    // A new Server for each case, so that nothing learnt from one bad answer can colour the next.
    Server server(hostile.Address(), "app");
    // The session is there so that a followed redirect would have something to carry along. Three
    // seconds let the silent case end well before Call runs out of frames.
    const ServerReply reply = Call(server, {.path = "/users/me", .session = "r:secret", .timeoutSeconds = 3});
    EXPECT_EQ(reply.outcome, each.outcome) << each.name;
    EXPECT_THAT(reply.error, HasSubstr(each.error)) << each.name;
    EXPECT_EQ(Server::Results(reply).size(), each.results) << each.name;
    // The body is an object even after HTML or random bytes, so callers may look up members
    // without a check of their own.
    EXPECT_TRUE(reply.body.is_object()) << each.name;
  }
  // The redirect ended as a plain refusal: its target was never asked.
  EXPECT_TRUE(elsewhere.Seen().empty()) << "the session went nowhere else";
}

TEST_F(HostileAnswers, AnAnswerIsShapedWhereItIsReadAndTheMainThreadGetsOnlyTheShape) {
  hostile.On("GET", "/classes/Thing", Reply{200, R"({"results":[{"name":"one"},{"name":"two"}]})"});
  Server server(hostile.Address(), "app");
  // Written where the answer is shaped and read here only after Call has returned with the reply.
  std::thread::id shapedOn;
  const auto names = [&](const ServerReply& answer) {
    shapedOn = std::this_thread::get_id();
    std::string text;
    for (const Json& result : Server::Results(answer)) text += TextMember(result, "name");
    return Answer{Outcome::Success, text};
  };
  // The cut to one result comes before the shaping: with both, the text would be "onetwo".
  const ServerReply shaped = Call(server, {.path = "/classes/Thing", .maxResults = 1, .shape = names});
  EXPECT_EQ(shaped.shaped.text, "one");
  // Once there is a shape, the parsed body is not handed over with it.
  EXPECT_TRUE(shaped.body.empty());
  EXPECT_NE(shapedOn, std::this_thread::get_id());
  // An exception in a shape must not escape on the thread that reads the answer. It becomes a
  // failed outcome with the exception's text.
  const auto throws = [](const ServerReply&) -> Answer { throw JsonError("not a record"); };
  const ServerReply refused = Call(server, {.path = "/classes/Thing", .shape = throws});
  EXPECT_EQ(refused.shaped.outcome, Outcome::Failed);
  EXPECT_EQ(refused.shaped.text, "not a record");
}

TEST_F(HostileAnswers, AFriendsPageHoldsNoMoreThanWasAskedAndTheFriendsComeBestFirst) {
  // The network takes its session from this file, so the file is written first.
  WritePrivateFile(data / "social.token", "r:ann");
  Server server(hostile.Address(), "app");
  HostedSocialNetwork social(server, data / "social.token", "");
  // Sets the server's next page, asks for it with a limit of 50 and the cursor c1, and gives the
  // answer both as it came and parsed.
  const auto page = [&](const std::string& body) {
    hostile.On("POST", "/functions/friends", Reply{200, body});
    const Answer answer = Ask(social, &HostedSocialNetwork::Get, "me/friends?fields=id,name&limit=50&after=c1");
    return std::pair{answer, ParseJsonObject(answer.text)};
  };

  // Of the 5000 friends sent, the 50 asked for are kept. The server's cursor moves from "after" to
  // "paging.after".
  const auto [thousands, listing] = page(Friends(5000, "c2"));
  ASSERT_TRUE(thousands.Ok()) << thousands.text;
  EXPECT_EQ(Member(listing, "data").size(), 50u);
  EXPECT_EQ(TextMember(Member(listing, "paging"), "after"), "c2");
  // What went out: limit and cursor are taken from the query, the order by score is added, and the
  // fields are not sent on.
  const Json asked = ParseJsonObject(hostile.Seen().back().body);
  EXPECT_EQ(asked, Json::parse(R"({"limit":50,"order":"score","after":"c1"})"));

  // Entries of a wrong type keep their places, so the good one is still the fourth. A cursor that
  // is not text counts as none, and the page then has no paging.
  const auto [odd, oddListing] = page(R"({"result":{"data":[7,"x",{"id":5,"name":[]},{"id":"f1"}],"after":[]}})");
  ASSERT_TRUE(odd.Ok());
  ASSERT_EQ(Member(oddListing, "data").size(), 4u);
  EXPECT_EQ(TextMember(Member(oddListing, "data")[3], "id"), "f1");
  EXPECT_FALSE(oddListing.contains("paging"));

  // A page of a hundred thousand is no page: it is refused whole, unread.
  EXPECT_EQ(page(Friends(100'000)).first.outcome, Outcome::Failed);
}

// Before, a copy without its bytes came down as an empty save, which then stood for the player's progress.
TEST_F(HostileAnswers, ACloudCopyWithoutItsBytesIsDamagedAndWritesNothing) {
  hostile.On("GET", "/users/me", Reply{200, R"({"objectId":"ann0000001"})"});
  Server server(hostile.Address(), "app");
  HostedCloud cloud(server);
  // Signing in asks for /users/me, which gives the id that the object's name below contains.
  ASSERT_TRUE(Ask(cloud, &HostedCloud::SignIn, std::string("r:ann")).Ok());
  const std::string object = "users_Data/ann0000001/save.dat";
  // An entry without data, one whose data is a number, and one that is no object at all.
  for (const char* copy : {R"({"results":[{}]})", R"({"results":[{"data":5}]})", R"({"results":[7]})"}) {
    hostile.On("GET", "/classes/CloudSave", Reply{200, copy});
    const Answer answer = Ask(cloud, &HostedCloud::Download, object, data / "down.dat");
    EXPECT_EQ(answer.outcome, Outcome::Failed) << copy;
    // No file at all, not even an empty one. The good copy has to come last, since it writes to
    // this same path.
    EXPECT_FALSE(Files::Exists(data / "down.dat")) << copy;
  }
  // A whole copy for contrast: the data is base64 for the four bytes that the size names, and they
  // reach the file decoded.
  hostile.On(
      "GET", "/classes/CloudSave",
      Reply{
          200,
          R"({"results":[{"objectId":"save000001","updatedAt":"2026-12-30T10:00:00.000Z","data":"c2F2ZQ==","size":4}]})"});
  ASSERT_TRUE(Ask(cloud, &HostedCloud::Download, object, data / "down.dat").Ok());
  EXPECT_EQ(Files::Read(data / "down.dat"), "save");
}

}  // namespace
}  // namespace vellora::platform
