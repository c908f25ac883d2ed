// Measures the reading of JSON from outside: answers of many small objects, and objects of many names, up to the size
// of the largest answer that the game takes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/io/json_record.h"
#include "platform/json_file.h"

namespace vellora {
namespace {

std::string ManySmallObjects(std::size_t bytes) {
  std::string text = "[{}";
  while (text.size() + 4 <= bytes) text += ",{}";
  return text + "]";
}

std::string ManyNames(std::size_t bytes) {
  std::string text = "{";
  for (int i = 0; text.size() + 16 <= bytes; ++i) text += "\"n" + std::to_string(i) + "\":0,";
  return text + "\"end\":0}";
}

std::string Friends(std::size_t bytes) {
  std::string text = R"({"result":{"data":[)";
  for (int i = 0; text.size() + 48 <= bytes; ++i) text += R"({"id":"f)" + std::to_string(i) + R"(","name":"Friend"},)";
  return text + R"({"id":"last","name":"Last"}]}})";
}

void Read(benchmark::State& state, std::string (*make)(std::size_t)) {
  const std::string text = make(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::ParseJsonObject(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The library's own reader with a callback that checks the depth, as outside JSON was once read: for comparison.
void ReadWithDepthCallback(benchmark::State& state) {
  const std::string text = ManySmallObjects(static_cast<std::size_t>(state.range(0)));
  const auto depth = [](int level, JsonRecord::Json::parse_event_t, JsonRecord::Json&) {
    return level < JsonRecord::kMaxDepth;
  };
  for (auto _ : state) benchmark::DoNotOptimize(JsonRecord::Json::parse(text, depth));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

constexpr std::int64_t kKiB = 1 << 10;
constexpr std::int64_t kMiB = 1 << 20;

BENCHMARK_CAPTURE(Read, ManySmallObjects, ManySmallObjects)
    ->RangeMultiplier(4)
    ->Range(64 * kKiB, 4 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, ManyNames, ManyNames)
    ->RangeMultiplier(4)
    ->Range(64 * kKiB, 4 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, Friends, Friends)->Arg(4 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadWithDepthCallback)->RangeMultiplier(2)->Range(16 * kKiB, 128 * kKiB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellora

BENCHMARK_MAIN();
