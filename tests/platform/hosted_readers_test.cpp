/*
 * Checks how the hosted services treat scores, pauses and a queue file they cannot rely on. The
 * score and pause tests run tables of cases through static functions. The queue tests put
 * something at the queue's path first and only then construct a HostedAnalytics, because it reads
 * the queue as it starts; Waiting() then tells how many events it kept.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/io/files.h"
#include "platform/hosted/hosted_analytics.h"
#include "platform/hosted/hosted_game_service.h"
#include "platform/hosted/server.h"
#include "support/engine_test.h"

namespace vellora::platform {
namespace {

// A fraction is cut off, not rounded, so 1234.9 gives 1234. Finite values past either end are held
// to 0 or kMostScore, while infinities and NaN give no score. The range must be checked before the
// cast, since casting a double such as 9.3e18 to a 64-bit integer is undefined.
TEST(BoardScores, ANumberFromOutsideIsRankedOnlyOnceItIsWholeAndInRange) {
  constexpr double kMost = HostedGameService::kMostScore;
  const struct {
    double value;
    std::optional<std::int64_t> score;
  } cases[] = {
      {0, 0},
      {1234.9, 1234},
      {kMost, HostedGameService::kMostScore},
      {kMost * 2, HostedGameService::kMostScore},
      {1e308, HostedGameService::kMostScore},
      {9.3e18, HostedGameService::kMostScore},  // just past the largest 64-bit integer
      {-1, 0},
      {-1e308, 0},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {-std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& test : cases) EXPECT_EQ(HostedGameService::ScoreOf(test.value), test.score) << test.value;
}

TEST(EventPauses, GrowTwofoldUpToTheCapAndChanceTakesUpToHalf) {
  using Analytics = HostedAnalytics;
  // The pause is 2^(failures - 1) seconds, capped, then shortened by half of chance, which is
  // itself held to 0..1. Four failures with chance 0.5 give 8 * 0.75 = 6. The cap comes first: ten
  // failures give 512, cut to 300, and chance 1 makes that 150, not 256.
  const struct {
    int failures;
    double chance, seconds;
  } cases[] = {{0, 0.5, 0},  {1, 0, 1},    {1, 1, 0.5},    {2, 0, 2},   {4, 0.5, 6}, {9, 0, 256},
               {10, 0, 300}, {10, 1, 150}, {1000, 0, 300}, {1, 7, 0.5}, {3, -2, 4}};
  for (const auto& test : cases) {
    EXPECT_DOUBLE_EQ(Analytics::PauseSeconds(test.failures, test.chance), test.seconds)
        << test.failures << " failures, chance " << test.chance;
  }
  EXPECT_EQ(Analytics::kLongestPauseSeconds, 300);
}

struct EventQueue : test::EngineTest {
  HostedAnalytics Start() { return HostedAnalytics(server, data / "analytics.jsonl", queue); }

  Server server{"http://127.0.0.1:9/parse", "app"};
  const Files::Path queue = data / "queue.jsonl";
};

TEST_F(EventQueue, KeepsTheEventsOfItsFileAndSkipsLinesThatAreNone) {
  // Six lines, of which only "a" and "b" count; the others are no JSON, an event without a name,
  // an empty line, and open brackets with no line end.
  Files::Write(queue, R"({"name":"a","dimensions":{}})"
                      "\n"
                      "cut short\n"
                      R"({"dimensions":{}})"
                      "\n"
                      R"({"name":"b","dimensions":{"x":"1"}})"
                      "\n\n"
                      R"([[[[[[[[[[[[[[[[)");
  EXPECT_EQ(Start().Waiting(), 2u);
}

// Before, a pipe hung the start, /dev/zero grew the game without end and a 2 GB file was read whole.
TEST_F(EventQueue, AFileThatIsNoQueueIsGivenUpAndReplacedAtOnce) {
  const auto pipe = [this] { ASSERT_EQ(mkfifo(queue.c_str(), 0600), 0); };
  const auto device = [this] { std::filesystem::create_symlink("/dev/zero", queue); };
  const auto giant = [this] {
    // ftruncate sets the size without writing 2 GB of data.
    const int file = open(queue.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(ftruncate(file, off_t{2} << 30), 0);
    close(file);
  };
  for (const auto& [name, make] :
       {std::pair{"a pipe", std::function<void()>(pipe)}, {"a device", device}, {"a file of 2 GB", giant}}) {
    SCOPED_TRACE(name);
    // The last round left a regular file here, and neither mkfifo nor create_symlink replaces an
    // existing path.
    std::filesystem::remove(queue);
    make();
    HostedAnalytics events = Start();
    EXPECT_EQ(events.Waiting(), 0u);
    // symlink_status looks at the path itself, so a link left in place fails whatever it points
    // to.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(queue)));
    EXPECT_EQ(std::filesystem::file_size(queue), 0u);
    events.Log("after", {});
    // A second reader opens the queue while the first still lives, so the event must already be in
    // the file.
    EXPECT_EQ(HostedAnalytics(server, data / "other.jsonl", queue).Waiting(), 1u) << "the new file takes events";
    TakeFaults();
  }
}

}  // namespace
}  // namespace vellora::platform
