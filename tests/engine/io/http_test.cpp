/*
 * Sends real requests to a receiver on this machine and checks what arrives there, which thread
 * each callback runs on, and which requests are refused. A request is carried out on a worker,
 * where onReceived runs; the completion callback waits for a frame on the main thread. The tests
 * therefore call Shutdown to let the worker finish and then RunFrames to deliver the reply. The
 * links test at the end needs no network.
 */
#include "engine/io/http.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/io/links.h"
#include "support/engine_test.h"
#include "support/receiver.h"

namespace vellora {
namespace {

struct HttpTest : test::EngineTest {
  test::Receiver receiver;
};

TEST_F(HttpTest, AFormArrivesEncodedAndTheReplyComesOnTheMainThreadInALaterFrame) {
  receiver.Answer("/form", 201, "thanks");
  // A default id belongs to no thread, so the comparison below fails if the callback never ran.
  std::thread::id answeredOn;
  const HttpCall call = Http::Send(HttpRequest::PostForm(receiver.Address("/form"), {{"a b", "1&2=é"}, {"empty", ""}}),
                                   [&](const HttpResponse&) { answeredOn = std::this_thread::get_id(); });
  Http::Shutdown();
  // The exchange is over by now, but the call does not count as done until a frame has delivered
  // it.
  EXPECT_FALSE(call.IsDone());
  RunFrames();

  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(call.Response().Ok());
  EXPECT_EQ(call.Response().body, "thanks");
  // A space becomes +, the & and = inside a value are escaped so that they do not split it, and é
  // is sent as its two UTF-8 bytes. An empty value keeps its name and equals sign.
  EXPECT_EQ(receiver.Requests().at(0).body, "a+b=1%262%3D%C3%A9&empty=");
}

// A large reply is read where it arrives, and a call that carries a secret stops at a redirect.
TEST_F(HttpTest, AReplyIsReadOnTheWorkerFirstAndARedirectCanBeLeftUnfollowed) {
  receiver.Answer("/moved", 302, receiver.Address("/elsewhere"));
  HttpRequest request = HttpRequest::Get(receiver.Address("/moved"));
  request.followRedirects = false;
  std::thread::id readOn;
  int readStatus = 0;
  request.onReceived = [&](const HttpResponse& response) {
    readOn = std::this_thread::get_id();
    readStatus = response.status;
  };
  bool readFirst = false;
  // True only if onReceived had already stored the status when this callback ran, which fixes the
  // order of the two.
  Http::Send(std::move(request),
             [&](const HttpResponse& response) { readFirst = readStatus == response.status && readStatus == 302; });
  Http::Shutdown();
  RunFrames();
  EXPECT_TRUE(readFirst);
  EXPECT_NE(readOn, std::this_thread::get_id());
  // Without this, a callback that never ran would also pass as "another thread".
  EXPECT_NE(readOn, std::thread::id());
  // The single request shows that the target of the redirect was never asked for.
  ASSERT_EQ(receiver.Requests().size(), 1u);
  EXPECT_EQ(receiver.Requests().at(0).path, "/moved");
}

TEST_F(HttpTest, RefusesOtherSchemesEndlessRedirectsAndOversizedReplies) {
  // The first address is an acceptable one, so the scheme has to be checked again at each
  // redirect.
  receiver.Answer("/escape", 302, "file:///etc/passwd");
  receiver.Answer("/loop", 302, "/loop");
  // One byte more than the limit of 100 set below.
  receiver.Answer("/large", 200, std::string(101, 'x'));
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string(), receiver.Address("/escape"),
                                 receiver.Address("/loop"), receiver.Address("/large")}) {
    HttpRequest request = HttpRequest::Get(url);
    request.maxReplyBytes = 100;
    const HttpResponse response = Http::SendAndWait(request);
    EXPECT_FALSE(response.Ok()) << url;
    // The part of an oversized reply that did arrive is not handed over.
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, NothingLeavesTheMachineWhileOffline) {
  Http::SetOffline(true);
  EXPECT_FALSE(Http::SendAndWait(HttpRequest::Get(receiver.Address("/"))).Ok());
  // The setting is static and would otherwise silence the tests that follow.
  Http::SetOffline(false);
  EXPECT_TRUE(receiver.Requests().empty());
}

TEST_F(HttpTest, AnAddressFromSomeoneElseReachesNothingOnThisMachine) {
  const std::string local = receiver.Address("/picture");
  // Takes the text from the last colon on, which is the port together with the path.
  const std::string port = local.substr(local.rfind(':'));
  // One receiver under three spellings: its plain address, a name that must be resolved first, and
  // an IPv4 address wrapped in IPv6. The check has to hold for the address that is finally
  // reached.
  for (const std::string& url : {local, "http://localhost" + port, "http://[::ffff:127.0.0.1]" + port}) {
    HttpRequest request = HttpRequest::Get(url);
    request.publicOnly = true;
    const HttpResponse response = Http::SendAndWait(request);
    EXPECT_FALSE(response.Ok()) << url;
    EXPECT_THAT(response.error, testing::HasSubstr("private network")) << url;
  }
  EXPECT_TRUE(receiver.Requests().empty());
  // Without publicOnly the same address works, so the refusals above came from the flag and not
  // from a receiver that was down.
  EXPECT_TRUE(Http::SendAndWait(HttpRequest::Get(local)).Ok()) << "an address of the player's own";
}

TEST(Http, TellsPublicAddressesFromThoseOfThisMachineAndItsNetwork) {
  // Includes both ends of several private ranges, and IPv4 addresses wrapped in IPv6, which are
  // judged by the address inside. Text that is not a complete numeric address, such as a host
  // name, is not public either.
  for (const char* near : {"127.0.0.1",
                           "127.255.0.9",
                           "10.1.2.3",
                           "172.16.0.1",
                           "172.31.255.255",
                           "192.168.1.1",
                           "169.254.169.254",
                           "0.0.0.0",
                           "::",
                           "::1",
                           "fe80::1",
                           "febf::1",
                           "fc00::1",
                           "fdff::1",
                           "::ffff:127.0.0.1",
                           "::ffff:10.0.0.1",
                           "::ffff:169.254.1.1",
                           "localhost",
                           "",
                           "1.2.3"}) {
    EXPECT_FALSE(Http::IsPublicAddress(near)) << near;
  }
  // Several of these lie just outside a private range: in the 172 block, second numbers 15 and 32
  // enclose the private 16 to 31.
  for (const char* far : {"1.1.1.1", "8.8.8.8", "172.15.255.255", "172.32.0.1", "192.167.1.1", "169.253.1.1",
                          "11.0.0.1", "2001:db8::1", "2606:4700::1111", "fec0::1", "::ffff:8.8.8.8"}) {
    EXPECT_TRUE(Http::IsPublicAddress(far)) << far;
  }
}

TEST(Links, AnAddressFromOutsideOpensOnlyWhenItIsAWebAddress) {
  std::vector<std::string> opened;
  Links::SetHandler([&](const std::string& address) { opened.push_back(address); });
  // Only the last one passes. A web address inside another scheme does not count, nor does one
  // with a space, and a leading dash could be read as an option by a program that is given the
  // text.
  for (const char* address :
       {"file:///etc/passwd", "--help", "javascript:x//https://a", "https://a b", "https", "https://a.example/x"}) {
    Links::OpenWeb(address);
  }
  // The handler refers to a local vector, so it is removed before that goes out of scope.
  Links::SetHandler({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/x"});
}

}  // namespace
}  // namespace vellora
