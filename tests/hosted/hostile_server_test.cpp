/*
 * Checks the hostile server itself with a plain httplib client, so that the tests built on it can
 * rely on its rules, its record, its slow and silent answers and its ready-made bodies. Each test
 * makes a server of its own and asks it over the loopback.
 */
#include "hosted/hostile_server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace vellora::test {
namespace {

using testing::HasSubstr;

httplib::Client ClientOf(const HostileServer& server) {
  const std::string address = server.Address();
  const std::size_t port = address.rfind(':') + 1;
  httplib::Client client("127.0.0.1", std::stoi(address.substr(port, address.find('/', port) - port)));
  client.set_read_timeout(5, 0);
  return client;
}

TEST(HostileServer, AnswersByTheLastRuleThatMatchesAndKeepsWhatItWasSent) {
  HostileServer server;
  EXPECT_THAT(server.Address(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/parse"));
  server.On("POST", "/functions/", HostileServer::Reply{500, HostileServer::HtmlErrorPage(500), "text/html"});
  // Both rules fit /functions/friends and the later one answers it; /functions/scores fits only
  // the first and gets the 500.
  server.On("POST", "/functions/friends",
            HostileServer::Reply{302, "", "text/html", {{"Location", "http://127.0.0.1:1/elsewhere"}}});
  httplib::Client client = ClientOf(server);

  const auto health = client.Get("/parse/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(health->body, R"({"status":"ok"})");

  const auto unmatched = client.Get("/parse/classes/Nothing?where=%7B%7D");
  ASSERT_TRUE(unmatched);
  EXPECT_EQ(unmatched->status, 404);
  EXPECT_EQ(nlohmann::json::parse(unmatched->body).value("code", 0), 101);

  const auto friends =
      client.Post("/parse/functions/friends", {{"X-Parse-Session-Token", "r:1"}}, "{\"a\":1}", "application/json");
  ASSERT_TRUE(friends);
  EXPECT_EQ(friends->status, 302);
  EXPECT_EQ(friends->get_header_value("Location"), "http://127.0.0.1:1/elsewhere");

  const auto scores = client.Post("/parse/functions/scores", "{}", "application/json");
  ASSERT_TRUE(scores);
  EXPECT_EQ(scores->status, 500);
  EXPECT_EQ(scores->get_header_value("Content-Type"), "text/html");
  EXPECT_THAT(scores->body, HasSubstr("500 Internal Server Error"));

  EXPECT_EQ(server.Count("POST", "/functions/"), 2);
  EXPECT_EQ(server.Count("GET", "/"), 2);
  const std::vector<HostileServer::Request> seen = server.Seen();
  // In the order of arrival: health, the unmatched GET, friends, scores. The indices below rest on
  // that order.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].path, "/classes/Nothing");
  EXPECT_EQ(seen[1].query, "where=%7B%7D");
  EXPECT_EQ(seen[2].body, "{\"a\":1}");
  EXPECT_EQ(seen[2].headers.at("x-parse-session-token"), "r:1");

  // A handler sees the request, and a rule set later wins over /health too.
  server.On("GET", "/health", [](const HostileServer::Request& request) {
    return HostileServer::Reply{503, "{\"asked\":\"" + request.path + "\"}"};
  });
  const auto unhealthy = client.Get("/parse/health");
  ASSERT_TRUE(unhealthy);
  EXPECT_EQ(unhealthy->status, 503);
  EXPECT_EQ(unhealthy->body, R"({"asked":"/health"})");
}

TEST(HostileServer, DripsSlowlyFallsSilentAndStopsAtOnce) {
  auto server = std::make_unique<HostileServer>();
  const std::string body = HostileServer::ManySmallObjects(3000);
  // 0.4 seconds make eight steps of 50 ms. The check below asks for 300 ms only, which leaves room
  // for rounding.
  server->On("GET", "/drip", HostileServer::Reply{200, body, "application/json", {}, 0.4});
  server->On("GET", "/silent", HostileServer::Reply{.silent = true});
  httplib::Client client = ClientOf(*server);

  const auto start = std::chrono::steady_clock::now();
  const auto dripped = client.Get("/parse/drip");
  ASSERT_TRUE(dripped);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_EQ(dripped->body, body);

  // 200 ms, so that the client gives up by itself. The server goes on holding that connection, and
  // has counted it.
  client.set_read_timeout(0, 200'000);
  EXPECT_FALSE(client.Get("/parse/silent"));
  // Another silent one is still held when the server goes.
  httplib::Client waiting = ClientOf(*server);
  // The long timeout means that only the server's end can free this request quickly. The first
  // silent request counts as one, so a count of two shows that this one has arrived before the
  // server is destroyed.
  waiting.set_read_timeout(60, 0);
  std::thread held([&waiting] { waiting.Get("/parse/silent"); });
  while (server->Count("GET", "/silent") < 2) std::this_thread::yield();
  server.reset();
  held.join();
}

TEST(HostileServer, MakesTheBodiesThatHurt) {
  const std::string many = HostileServer::ManySmallObjects(1 << 16);
  EXPECT_LE(many.size(), std::size_t{1} << 16);
  EXPECT_GT(many.size(), (std::size_t{1} << 16) - 4);
  const nlohmann::json objects = nlohmann::json::parse(many);
  // n objects take 3n + 1 characters: two each, the commas between them and the brackets. 65536
  // characters hold (65536 - 1) / 3 = 21845 objects.
  EXPECT_EQ(objects.size(), (many.size() - 1) / 3);
  EXPECT_EQ(objects.back(), nlohmann::json::object());

  EXPECT_EQ(HostileServer::DeepNesting(3), "[[[]]]");
  EXPECT_EQ(HostileServer::RandomBytes(64, 7), HostileServer::RandomBytes(64, 7));
  EXPECT_NE(HostileServer::RandomBytes(64, 7), HostileServer::RandomBytes(64, 8));
  EXPECT_EQ(HostileServer::RandomBytes(1000, 1).size(), 1000u);
  EXPECT_THAT(HostileServer::HtmlErrorPage(429), HasSubstr("<title>429 Too Many Requests</title>"));
}

}  // namespace
}  // namespace vellora::test
