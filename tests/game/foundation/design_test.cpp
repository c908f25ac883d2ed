/*
 * Checks the two sources of design values: binary sheets loaded by GameDesign, and a JSON pack
 * handled by DesignDataParser. The pack's text is processed by workers, so the tests call
 * Workers::JoinAll before they look at a result. Those that read values through ParserExtension
 * first make their own pack the Current one. The remaining tests cover fetching a pack over HTTP
 * and the compression it may arrive in.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/threads.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/stored_settings.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/design/pack/design_data_parser.h"
#include "game/foundation/design/pack/orvane_encryption.h"
#include "game/foundation/design/pack/parser_extension.h"
#include "game/foundation/design/sheet_reader.h"
#include "support/engine_test.h"
#include "support/receiver.h"

namespace vellora::test {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using DesignData = EngineTest;

TEST(DesignSheet, ReadsRowsAtItsBeginByte) {
  // Loading starts at byte 3, so the three dots at the front are skipped.
  design::Sheet<design::QuestRow> sheet(3);
  sheet.Load(
      "...\5\0\0\0\1\0\0\0"
      "\1\0\0\0"
      "\0\0\xc0\x3f"
      "\4\0é🦊\xff"
      "\x0a\0\0\0"
      "\0\0\0\0"s);
  EXPECT_EQ(sheet[0].score_multiplier, 1.5f);
  // The last byte of the text is not valid UTF-8 and becomes the replacement character, and the
  // value after it is still read correctly.
  EXPECT_EQ(sheet[0].quest_id, "é🦊\uFFFD");
  EXPECT_EQ(sheet[0].value, 10);
  EXPECT_THROW(sheet[1], std::out_of_range);
  sheet.UnLoad();
  EXPECT_EQ(sheet.totalData, 0);
}

TEST(DesignSheet, StaysUnloadedAfterAnError) {
  for (const std::string& bytes :
       {"\1\0\0"s, "\1\0\0\0\xff\xff\xff\x7f"s, "\1\0\0\0\2\0\0\0\1\0a\5\0b"s, "\1\0\0\0\1\0\0\0\xff\xff"s}) {
    design::Sheet<design::MessageRow> sheet(0);
    EXPECT_ANY_THROW(sheet.Load(bytes));
    // A failure part-way through the rows must not leave the sheet claiming the rows it had read.
    EXPECT_EQ(sheet.totalData, 0);
  }
}

TEST_F(DesignData, TheSheetsOverrideTheTuning) {
  GameDesign& tables = GameDesign::Instance();
  tables.SetPathLoad("");
  EXPECT_THROW(tables.LoadAllData(), FileError);
  tables.SetPathLoad("Design/");
  tables.LoadAllData();

  auto& tuning = Object::Create("tuning").Add<GameDesignParam>();
  // This value is set to be overridden: the days below come from the sheets, so 4 is not among
  // them.
  tuning.special_offer_day_login = "2-4";
  tuning.LoadDefalutValue();
  EXPECT_THAT(tuning.day_special, ElementsAre(1, 3, 5, 7));
  EXPECT_TRUE(tuning.HasDaySpecial(5));
  EXPECT_FALSE(tuning.HasDaySpecial(4));
  EXPECT_EQ(tuning._pointUnlockInsane, tables._FileVellora_Overall._SheetMarMap[2].point_to_reach_next_level);
  EXPECT_EQ(GameDesignParam::GetTime("07-MAR-2020"), DateTime(2020, 3, 7));
  // An unreadable month does not throw. The whole date falls back to a fixed one, and the day and
  // year given are lost too.
  EXPECT_EQ(GameDesignParam::GetTime("07-xyz-2020"), DateTime(2018, 6, 5));
  // The tables belong to a singleton that outlives the test, so they are released by hand.
  tables.UnLoadAllData();
}

TEST_F(DesignData, ThePackIsParsedWhereverAnEntryStands) {
  DesignDataParser pack;
  DesignDataParser::Current = &pack;
  std::string others;
  // The loop's last clause adds one more entry after each round, so the wanted entry stands behind
  // none at first and behind eight in the ninth round.
  for (int count = 0; count < 9; others += fmt::format(R"("other{}": "", )", count++)) {
    // The entry's value is JSON inside a string, hence the escaped quotes: it is parsed a second
    // time on its own.
    const std::string text = R"({"ver": "7", )" + others + R"("GDTrickShot": "{\"point\": [5, 7]}"})";
    pack.ParseDesignText(text);
    Workers::JoinAll();
    ASSERT_TRUE(pack.IsInited());
    EXPECT_THAT(ParserExtension::GDTrickShot().GetValues(), ElementsAre(5, 7));
    EXPECT_EQ(Files::Read(data / "miravel_cached_constant.json"), text);
    // The stored checksum is that of the very text that was cached, in hexadecimal.
    EXPECT_EQ(StoredSettings::GetString("const_md5"), ToHex(Md5(text)));
  }
  EXPECT_EQ(StoredSettings::GetString("_design_version_"), "7");
}

TEST_F(DesignData, BadPackDataReadsAsNone) {
  DesignDataParser pack;
  DesignDataParser::Current = &pack;
  int errorsReported = 0;
  pack.RegisterParserError([&](int) { ++errorsReported; });
  for (const char* text :
       {R"({"ver": "1"})", R"({"GDTrickShot": {"point": [5]}})", R"({"GDTrickShot": "{\"point\": 5}"})", "[1]", "{"}) {
    pack.ParseDesignText(text);
    Workers::JoinAll();
    // The first three texts are complete objects and end in a brace, so the pack counts as
    // initialised even if an entry is unusable. The array and the unclosed object do not.
    EXPECT_EQ(pack.IsInited(), std::string_view(text).ends_with('}')) << text;
    // With no usable entry the getters fall back: 1 for the trick shot, null for a purchase.
    EXPECT_EQ(ParserExtension::GDTrickShot().GetValue(0), 1);
    EXPECT_EQ(ParserExtension::GDPurchases().GetValue("coin_1"), nullptr);
  }
  EXPECT_EQ(errorsReported, 0) << "the stored callback is kept, never called";
}

TEST_F(DesignData, ThePackCanBeParsedAnEntryAFrame) {
  DesignDataParser pack;
  pack.ParseDesignText(R"({"late": "{\"point\": [3]}"})");
  Workers::JoinAll();
  pack.UnRegister("late");
  // The parser is registered after the text was taken in, so its value of 3 has to come from the
  // routine below.
  pack.Register("late", std::make_unique<GDTrickShotParser>());
  const RoutineHandle loading = Object::Create("host").Add<Component>().Start(pack.LoadDesignAll());
  RunFrames(4);
  EXPECT_FALSE(loading.IsRunning());
  EXPECT_EQ(pack.Get<GDTrickShotParser>("late")->GetValue(0), 3);
}

TEST_F(DesignData, APackFromTheWebIsUnpackedByItsEndingAndAFailureGivesNothing) {
  Receiver server;
  server.Answer("/pack", 200, "{}");
  server.Answer("/pack.gz", 200, OrvaneEncryption::Compress("{}"));
  // Plain text under a name ending in .gz: unpacking fails, and the result is nothing instead of
  // the raw bytes.
  server.Answer("/damaged.gz", 200, "{}");
  server.Answer("/missing", 404, "{}");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/pack", "{}"}, {"/pack.gz", "{}"}, {"/damaged.gz", std::nullopt}, {"/missing", std::nullopt}};
  auto& host = Object::Create("host").Add<Component>();
  for (const auto& [path, expected] : cases) {
    // Starts as a text that no case expects, so a callback that was not called differs from one
    // that delivered nothing.
    std::optional<std::string> fetched = "no answer";
    const RoutineHandle fetch =
        host.Start(DesignDataParser::GetConstantFile(server.Address(path), [&](auto text) { fetched = text; }));
    // The answer arrives in real time, so each frame sleeps for 2 ms; 5000 frames allow at least
    // ten seconds before the test gives up.
    for (int frame = 0; frame < 5000 && fetch.IsRunning(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      RunFrames();
    }
    EXPECT_EQ(fetched, expected) << path;
  }
}

TEST(OrvaneEncryption, RoundTripsAndDistrustsTheStatedLength) {
  EXPECT_EQ(OrvaneEncryption::Decompress(OrvaneEncryption::Compress("päck"), true), "päck");
  EXPECT_EQ(OrvaneEncryption::Compress(false, "päck"), "päck");
  EXPECT_EQ(OrvaneEncryption::Decompress(OrvaneEncryption::Compress(true, "päck"), true), "päck");
  EXPECT_EQ(OrvaneEncryption::Decompress(ToBase64(Gzip("päck")), false), "päck") << "without a stated length";
  // The length in front claims far more than the data unpacks to, and that must end in a
  // DataError.
  EXPECT_THROW(OrvaneEncryption::Decompress4bytes("\xff\xff\xff\x7f" + Gzip("tiny")), DataError);
}

}  // namespace
}  // namespace vellora::test
