/*
 * Checks that file access, stored settings, JSON parsing and the byte encodings keep good data and
 * turn bad input into their own exceptions. The file tests work in a per-test data folder, with
 * real pipes, links and size limits in place of mocks. StoredSettings holds its values in memory,
 * so those tests call Store and then Reset to force the next access to read the file again.
 */
#include "engine/io/files.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/encoding.h"
#include "engine/io/json_record.h"
#include "engine/io/stored_settings.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

using FilesTest = test::EngineTest;

TEST_F(FilesTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
  // The leading slash does not make this an absolute path: the file lands in "deep" below the data
  // folder.
  const Files::Path file = Files::Persistent("/deep/save");
  Files::Write(file, "old");

  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Only the soft limit is lowered to 16 bytes. The hard limit stays as it was, so the soft one
  // can be raised again afterwards.
  const rlimit full{16, room.rlim_max};
  // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
  // write fail with an error that can be thrown.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THAT([&] { Files::Write(file, std::string(100, 'x')); },
              ::testing::ThrowsMessage<FileError>(::testing::HasSubstr("deep/save")));
  // The limit holds for the whole process, so it is lifted before anything else writes.
  setrlimit(RLIMIT_FSIZE, &room);

  EXPECT_EQ(Files::Read(file), "old");
  // One entry means that the failed write left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "deep"), {}), 1);
}

TEST_F(FilesTest, StoredSettingsOutlastTheGameAndSurviveADamagedFile) {
  // JSON cut off in the middle is treated as no settings at all, and the next Store writes over
  // it.
  Files::Write(data / "preferences.json", "[1, ");
  StoredSettings::SetInt("count", 3);
  StoredSettings::Store();
  StoredSettings::Reset();
  EXPECT_EQ(StoredSettings::GetInt("count"), 3);
  // A value of another type counts as missing and yields the fallback.
  EXPECT_EQ(StoredSettings::GetString("count", "no text"), "no text");
}

// Nested(2) gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What stands in a file's place is refused at once: none of these may block, or read without end.
TEST_F(FilesTest, ReadsAndAddsOnlyToRegularFilesWithinTheirLimit) {
  // Opening a pipe for reading waits for a writer, and none ever comes here.
  mkfifo((data / "pipe").c_str(), 0600);
  // The link leads to a device that never ends, so the check must look at the target and not at
  // the link.
  std::filesystem::create_symlink("/dev/zero", data / "zeros");
  std::filesystem::create_directory(data / "folder");
  Files::Write(data / "large", std::string(100, 'x'));
  const std::pair<const char*, const char*> refused[] = {
      {"pipe", "not a regular file"},
      {"zeros", "not a regular file"},
      {"folder", "not a regular file"},
      {"large", "larger than 99 bytes"},
  };
  for (const auto& [name, reason] : refused) {
    EXPECT_THAT([&] { Files::Read(data / name, 99); },
                ::testing::ThrowsMessage<FileError>(::testing::HasSubstr(reason)))
        << name;
  }
  // The limit is inclusive: 100 bytes pass a limit of 100, while the same file was refused at 99.
  EXPECT_EQ(Files::Read(data / "large", 100).size(), 100u);
  EXPECT_THROW(Files::Append(data / "pipe", "line"), FileError);
  EXPECT_THROW(Files::Append(data / "zeros", "line"), FileError);
}

TEST(JsonText, IsRefusedWhenNestedDeeperThanItsBound) {
  EXPECT_NO_THROW(JsonRecord::Parse(Nested(JsonRecord::kMaxDepth)));
  // One level too many, and a depth that could exhaust the stack of a recursive parser. The second
  // also begins inside an object, so the bound must hold for arrays below a name.
  for (const std::string& text : {Nested(JsonRecord::kMaxDepth + 1), R"({"a":)" + Nested(100'000) + "}"}) {
    EXPECT_THAT([&] { JsonRecord::Parse(text); }, ::testing::ThrowsMessage<JsonError>(::testing::HasSubstr("deep")));
  }
}

// Read in one pass however the text is made: a name given twice keeps its first place and its last value, in a
// small object as in one of many names.
TEST(JsonText, ReadsManyObjectsAndNamesAsTheLibraryWould) {
  // The names n0 to n19 each come twice: n5 is first 5 and then 25. "x" opens the object with a
  // number and returns near the end as an array, which has a repeated name of its own.
  std::string many = R"({"x":1,)";
  for (int i = 0; i < 40; ++i) many += fmt::format(R"("n{}":{},)", i % 20, i);
  many += R"("x":[{},{"y":2,"y":3}],"z":null})";
  for (const std::string& text : {std::string(R"({"b":1,"a":2,"b":3})"), many}) {
    EXPECT_EQ(JsonRecord::Parse(text), JsonRecord::Json::parse(text)) << text;
    // Comparing the written text as well checks the order of the names and the form of the
    // numbers.
    EXPECT_EQ(JsonRecord::Parse(text).dump(), JsonRecord::Json::parse(text).dump()) << text;
  }
  std::string objects = "[{}";
  for (int i = 0; i < 100'000; ++i) objects += R"(,{"a":[1,"b",true,null,2.5]})";
  objects += "]";
  const JsonRecord::Json read = JsonRecord::Parse(objects);
  ASSERT_EQ(read.size(), 100'001u);
  EXPECT_EQ(read.back().dump(), R"({"a":[1,"b",true,null,2.5]})");
  // In turn: nothing at all, an array left open, a missing colon, a second value after the first,
  // and a byte that is not UTF-8.
  for (const char* bad : {"", "[1,", R"({"a" 1})", "1 2", "\"\xff\""})
    EXPECT_THROW(JsonRecord::Parse(bad), JsonError) << bad;
}

// The stored settings begin again empty, and their next store replaces the file.
TEST_F(FilesTest, StoredSettingsStartAfreshFromAFileTheyCannotTake) {
  const auto deep = [&] { Files::Write(data / "preferences.json", R"({"const_md5":)" + Nested(100'000) + "}"); };
  const auto pipe = [&] { mkfifo((data / "preferences.json").c_str(), 0600); };
  // The text alone is 2 << 20, or 2,097,152, characters. The JSON is well formed, so it is the
  // size that has it refused.
  const auto huge = [&] { Files::Write(data / "preferences.json", R"({"a":")" + std::string(2 << 20, 'x') + "\"}"); };
  const std::function<void()> damages[] = {deep, pipe, huge};
  for (const auto& damage : damages) {
    // mkfifo fails when the name is taken, so whatever the previous round left must go first.
    Files::Remove(data / "preferences.json");
    damage();
    StoredSettings::Reset();
    EXPECT_FALSE(StoredSettings::Has("const_md5"));
    EXPECT_FALSE(StoredSettings::Has("a"));
    StoredSettings::SetInt("count", 3);
    // For the pipe this also shows that storing replaces what stands there and does not write into
    // it.
    StoredSettings::Store();
    StoredSettings::Reset();
    EXPECT_EQ(StoredSettings::GetInt("count"), 3);
  }
}

TEST(Encoding, MatchesThePublishedVectorsAndRefusesDamage) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // The second argument asks for capital letters.
  EXPECT_EQ(ToHex(Sha256("abc"), true), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // One, two and six bytes cover both lengths of padding and none.
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Padding that is too short, too long or followed by more text is refused, as is a character
  // outside the alphabet.
  for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*"})
    EXPECT_THROW(FromBase64(text), std::invalid_argument) << text;

  const std::string large(100'000, 'v'), packed = Gzip(large);
  EXPECT_EQ(Gunzip(packed), large);
  // Losing just the last byte damages the trailer after the compressed data, and that must be
  // noticed too.
  EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), std::invalid_argument);
  // The second argument bounds the unpacked size, so a small packed text cannot grow without
  // limit. One byte below the true size is already too little.
  EXPECT_THROW(Gunzip(packed, large.size() - 1), std::invalid_argument);
}

}  // namespace
}  // namespace vellora
