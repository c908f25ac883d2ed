#include "engine/io/http.h"

#include <thread>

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
  std::thread::id answeredOn;
  const HttpCall call = Http::Send(HttpRequest::PostForm(receiver.Address("/form"), {{"a b", "1&2=é"}, {"empty", ""}}),
                                   [&](const HttpResponse&) { answeredOn = std::this_thread::get_id(); });
  Http::Shutdown();
  EXPECT_FALSE(call.IsDone());
  RunFrames();

  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  EXPECT_TRUE(call.Response().Ok());
  EXPECT_EQ(call.Response().body, "thanks");
  EXPECT_EQ(receiver.Requests().at(0).body, "a+b=1%262%3D%C3%A9&empty=");
}

TEST_F(HttpTest, RefusesOtherSchemesEndlessRedirectsAndOversizedReplies) {
  receiver.Answer("/escape", 302, "file:///etc/passwd");
  receiver.Answer("/loop", 302, "/loop");
  receiver.Answer("/large", 200, std::string(101, 'x'));
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string(), receiver.Address("/escape"),
                                 receiver.Address("/loop"), receiver.Address("/large")}) {
    HttpRequest request = HttpRequest::Get(url);
    request.maxReplyBytes = 100;
    const HttpResponse response = Http::SendAndWait(request);
    EXPECT_FALSE(response.Ok()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(HttpTest, NothingLeavesTheMachineWhileOffline) {
  Http::SetOffline(true);
  EXPECT_FALSE(Http::SendAndWait(HttpRequest::Get(receiver.Address("/"))).Ok());
  Http::SetOffline(false);
  EXPECT_TRUE(receiver.Requests().empty());
}

TEST(Links, AnAddressFromOutsideOpensOnlyWhenItIsAWebAddress) {
  std::vector<std::string> opened;
  Links::SetHandler([&](const std::string& address) { opened.push_back(address); });
  for (const char* address :
       {"file:///etc/passwd", "--help", "javascript:x//https://a", "https://a b", "https", "https://a.example/x"}) {
    Links::OpenWeb(address);
  }
  Links::SetHandler({});
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example/x"});
}

}  // namespace
}  // namespace vellora
