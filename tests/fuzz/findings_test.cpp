// Replays what the fuzzer has found: every file in findings/<reader>/.
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "fuzz/readers.h"
#include "support/folders.h"

namespace vellora::fuzz {
namespace {

TEST(Fuzz, TheSamplesAreSound) {
  for (const Reader& reader : Readers()) {
    for (const std::string& sample : reader.samples()) EXPECT_TRUE(reader.read(sample)) << reader.name;
  }
}

TEST(Fuzz, TheFindingsStayMended) {
  for (const Reader& reader : Readers()) {
    std::error_code noFindings;
    // With an error code given, a missing folder yields an empty iteration instead of an
    // exception, so a reader without findings passes.
    const auto folder = test::SourceFolder() / "tests/fuzz/findings" / reader.name;
    // The result is ignored on purpose: refusing the bytes is a fair outcome, and just an
    // exception fails.
    for (const auto& file : std::filesystem::directory_iterator(folder, noFindings))
      EXPECT_NO_THROW(reader.read(Files::Read(file))) << file;
  }
}

}  // namespace
}  // namespace vellora::fuzz
