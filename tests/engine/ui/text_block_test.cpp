/*
 * Lays out short strings with SetTextBlock and checks the lines, sizes and glyphs that come back.
 * The widths used for wrapping and shrinking are measured by WidthOf through the same layout code,
 * so the tests hold no font metrics of their own. Gaps between digits are likewise compared with
 * each other, not with fixed values.
 */
#include "engine/ui/text/text_block.h"

#include "support/engine_test.h"

namespace vellora::ui {
namespace {

using TextBlockTest = test::EngineTest;

Box Room(float width, float height) { return {Vec2(0), {width, height}}; }

float WidthOf(std::string_view text) { return SetTextBlock(text, {}, {}).size.x; }

TEST_F(TextBlockTest, LinesBreakAtBlanksAndInsideAWordOnlyWhenTheyMust) {
  const TextStyle wrapping{.wrap = true};
  const float width = WidthOf("over the");
  // The room is exactly as wide as "over the", so "chasm" starts a second line and the newline
  // puts "we go" on a third.
  const TextBlock words = SetTextBlock("over the chasm\nwe go", wrapping, Room(width, 0));
  EXPECT_EQ(words.lines, 3);
  EXPECT_FLOAT_EQ(words.size.x, width);

  EXPECT_LE(SetTextBlock("unpronounceable", wrapping, Room(width, 0)).size.x, width);
  // Even with no width a line takes one character, so three letters give three lines.
  EXPECT_EQ(SetTextBlock("abc", wrapping, Room(0, 0)).lines, 3);
}

TEST_F(TextBlockTest, BestFitTakesTheLargestSizeThatFitsDownToItsLeast) {
  const TextStyle shrinking{.fontSize = 24, .minFontSize = 10};
  const float width = WidthOf("Unlock character");
  // The width was measured at size 24, and 24 * 0.76 is 18.24, so 18 fits and 19 does not.
  EXPECT_EQ(SetTextBlock("Unlock character", shrinking, Room(width * 0.76f, 100)).fontSize, 18);
  EXPECT_EQ(SetTextBlock("Unlock character", shrinking, Room(1, 100)).fontSize, 10);
}

TEST_F(TextBlockTest, TagsNestAndAnythingElseIsText) {
  const TextBlock block = SetTextBlock("<color=#ff0000>a<size=48>b</size></color>c", {}, {});
  ASSERT_EQ(block.glyphs.size(), 3u);
  EXPECT_EQ(block.glyphs[1].colour, Colour(1, 0, 0, 1));
  EXPECT_EQ(block.glyphs[1].size, 48);
  // Closing a tag restores what held before it: no colour of its own, and the default size of 24.
  EXPECT_FALSE(block.glyphs[2].colour);
  EXPECT_EQ(block.glyphs[2].size, 24);
  // Just the stray closing tag goes. An unreadable size or colour, an unknown name and a lone
  // bracket stay as text.
  EXPECT_EQ(WithoutTags("</size><size=big>1 <2> <color=nope> <"), "<size=big>1 <2> <color=nope> <");
}

TEST_F(TextBlockTest, EvenFiguresLeaveTheSameRoomBetweenTheInkOfEachDigit) {
  // The gaps between the ink of one character and the next.
  const auto gaps = [](std::string_view text, bool even) {
    const TextBlock block = SetTextBlock(text, {.font = "display", .fontSize = 52, .evenFigures = even}, {});
    std::vector<float> between;
    for (size_t i = 1; i < block.glyphs.size(); ++i)
      between.push_back(block.glyphs[i].quad.min.x - block.glyphs[i - 1].quad.max.x);
    return between;
  };
  for (const char* score : {"1,184", "904", "881", "12.5"}) {
    SCOPED_TRACE(score);
    const std::vector<float> even = gaps(score, true);
    for (const float gap : even) EXPECT_NEAR(gap, even.front(), 0.01f);
  }
  // As the typeface sets them in words, a zero is followed closely by a four.
  const std::vector<float> asSet = gaps("904", false);
  EXPECT_GT(std::abs(asSet[1] - asSet[0]), 1.0f);
  // No two digits are neighbours here, so even figures must change nothing.
  EXPECT_EQ(gaps("A1", true), gaps("A1", false));
}

TEST_F(TextBlockTest, AnotherScriptComesFromTheFallbackFont) {
  const TextBlock block = SetTextBlock("aЖ", {}, {});
  EXPECT_NE(block.glyphs.at(0).font, block.glyphs.at(1).font);
}

}  // namespace
}  // namespace vellora::ui
