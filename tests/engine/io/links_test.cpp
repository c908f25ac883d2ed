#include "engine/io/links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/threads.h"
#include "support/desktop_opener.h"

namespace vellora {
namespace {

TEST(Links, ThePlayerCanBeToldWhenNothingOnTheDesktopOpensALink) {
  using namespace std::chrono_literals;
  struct Case {
    std::optional<int> exitStatus;
    bool unopened;
  };
  // Status 0 is success, 3 is an opener that ran and failed, and the empty case has no exit status
  // to give.
  for (const Case& opener : {Case{0, false}, Case{3, true}, Case{std::nullopt, true}}) {
    SCOPED_TRACE(opener.exitStatus.value_or(-1));
    std::vector<std::string> unopened;
    {
      const test::DesktopOpener desktop(opener.exitStatus);
      Links::Open("https://a.example/terms", [&](const std::string& address) { unopened.push_back(address); });
      const auto end = std::chrono::steady_clock::now() + 10s;
      // Ends at the failure report, or once an opener with a status has run. The empty case waits
      // for the report alone, and ten seconds bound them all.
      while (unopened.empty() && (!opener.exitStatus || !desktop.Ran()) && std::chrono::steady_clock::now() < end) {
        MainThread::RunPosted();
        std::this_thread::sleep_for(5ms);
      }
      // What it reports comes once it has ended.
      std::this_thread::sleep_for(100ms);
      MainThread::RunPosted();
    }
    EXPECT_EQ(unopened,
              opener.unopened ? std::vector<std::string>{"https://a.example/terms"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vellora
