#include "engine/core/application.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/text/font.h"
#include "support/engine_test.h"

namespace vellora::ui {
namespace {

// The display must outlive the engine's objects.
struct Offscreen {
  Display display{{.offscreen = true}};
};

class InterfaceDrawingTest : protected Offscreen, public test::EngineTest {
 protected:
  void Draw(const std::string& elements) {
    SpawnXml(R"(<Canvas><Panel anchor="stretch" colour="#000000"/>)" + elements + "</Canvas>");
    RunFrames();
    display.Draw();
    _picture = display.ReadBack();
  }

  // Units from the middle of the screen, y up.
  void ExpectColour(int x, int y, Vec3 expected) const {
    const Vec3 found = _picture.At(_picture.width / 2 + x, _picture.height / 2 - y);
    EXPECT_LT(glm::distance(found, expected), 0.03f)
        << fmt::format("at {} {}: {} {} {}", x, y, found.r, found.g, found.b);
  }

 protected:
  Bitmap _picture;
};

TEST_F(InterfaceDrawingTest, ShapesAreRoundedFilledClippedAndFaded) {
  Draw(R"(<Panel x="-400" colour="#ff0000" radius="999" fillMode="clockwise" fill="0.7"/>
          <Panel x="-200" colour="#00ff00" fill="0.25"/>
          <Panel clip="true" opacity="0.5"><Panel size="180 180" colour="#0000ff"/></Panel>)");
  ExpectColour(-380, 20, {1, 0, 0});
  ExpectColour(-420, -20, {1, 0, 0});
  ExpectColour(-420, 20, {0, 0, 0});
  ExpectColour(-355, 45, {0, 0, 0});
  ExpectColour(-230, 0, {0, 1, 0});
  ExpectColour(-220, 0, {0, 0, 0});
  ExpectColour(45, 0, {0, 0, 0.5f});
  ExpectColour(55, 0, {0, 0, 0});
}

// An opaque face is drawn over no lip, and a faded one over the whole of it.
TEST_F(InterfaceDrawingTest, AButtonsLipShowsBelowItsFaceAndThroughItWhenFaded) {
  const std::string button = R"(<Panel size="200 100" background="#00ff00" radius="20" lip="10" lipColour="#ff0000"/>)";
  Draw(R"(<Panel x="-200">)" + button + R"(</Panel><Panel x="200" opacity="0.5">)" + button + "</Panel>");
  ExpectColour(-200, 0, {0, 1, 0});
  ExpectColour(-200, -46, {1, 0, 0});
  ExpectColour(-280, -46, {1, 0, 0});
  ExpectColour(200, 0, {0.25f, 0.5f, 0});
  ExpectColour(200, -46, {0.5f, 0, 0});
}

TEST_F(InterfaceDrawingTest, WidgetsShareDrawCallsButKeepTheirOrder) {
  Draw(
      R"(<Row y="200"><Repeat count="8"><Button colour="#333333" text="Go"><Image sprite="icons/coin"/></Button></Repeat></Row>
          <Image sprite="glyphs/plus" size="200 200"/>
          <Panel size="10 10" colour="#ff0000"/>)");
  ExpectColour(0, 0, {1, 0, 0});
  ExpectColour(30, 0, {1, 1, 1});
  EXPECT_LE(Renderer::LastFrame().drawCalls, 6);
}

// Glyphs live on a page of one byte a texel, so text keeps its own colour and its soft edges fade to what is under it.
TEST_F(InterfaceDrawingTest, TextOnItsPageOfCoverageShowsItsColour) {
  Draw(R"(<Text text="I" size="200" colour="#ff8000"/>)");
  const Vec3 tint(1, 128 / 255.0f, 0);
  bool inked = false;
  for (int x = -60; x <= 60; ++x) {
    for (int y = -60; y <= 60; y += 10) {
      const Vec3 found = _picture.At(_picture.width / 2 + x, _picture.height / 2 - y);
      inked = inked || glm::distance(found, tint) < 0.03f;
      // Between the black and the tint, never lighter or of another hue.
      EXPECT_LT(glm::distance(found, tint * found.r), 0.03f) << x << " " << y;
    }
  }
  EXPECT_TRUE(inked) << "the glyph's stem does not show its colour";
}

// Readying a hidden tree draws nothing of it, in its frame or in the next, where the driver meets its kinds of draw,
// and what it readied is drawn right once the tree shows.
TEST_F(InterfaceDrawingTest, ARehearsedTreeStaysUnseenUntilItShows) {
  // Nothing covers the screen first, so what was painted before the frame would show.
  Object& canvas = SpawnXml(R"(<Canvas>
      <Panel name="later" active="false" x="-200"><Image sprite="glyphs/plus" size="200 200"/>
        <Text text="+25" size="40" y="-150" colour="#ffffff"/></Panel>
      <Image sprite="glyphs/plus" size="200 200" x="200"/></Canvas>)");
  Object& later = canvas.At("later");
  display.Draw();  // the atlas may still hold pages of a display that has gone
  Rehearse(later, {0.5f, 1.0f});
  RunFrames();
  display.Draw();
  const Bitmap hidden = display.ReadBack();
  const Vec2 middle(hidden.width / 2, hidden.height / 2);
  const Vec3 empty = hidden.At(middle.x, middle.y);
  EXPECT_LT(glm::distance(Vec3(hidden.At(middle.x - 200, middle.y)), empty), 0.03f) << "the rehearsal was drawn";
  const Vec3 shown = hidden.At(middle.x + 200, middle.y);
  RunFrames();
  display.Draw();
  EXPECT_EQ(display.ReadBack().pixels, hidden.pixels) << "readying the rehearsed kinds of draw drew something";

  later.SetActive(true);
  RunFrames();
  display.Draw();
  const Bitmap both = display.ReadBack();
  EXPECT_GT(glm::distance(shown, empty), 0.5f);
  EXPECT_LT(glm::distance(Vec3(both.At(middle.x - 200, middle.y)), shown), 0.03f);
  bool lettered = false;
  for (int dx = -40; dx <= 40 && !lettered; ++dx) lettered = both.At(middle.x - 200 + dx, middle.y + 150).r > 0.5f;
  EXPECT_TRUE(lettered) << "the rehearsed text does not show";
}

// Glyphs and pictures leave the atlas once the driver has them, so a display opened later must paint them afresh.
using InterfaceRedrawTest = test::EngineTest;

TEST_F(InterfaceRedrawTest, WhatWasPaintedComesBackOnTheNextDisplay) {
  SpawnXml(R"(<Canvas><Panel anchor="stretch" colour="#000000"/>
      <Image sprite="glyphs/plus" size="400 400" x="-300"/>
      <Image sprite="icons/coin" size="60 60" x="100"/>
      <Text text="Again" size="60" x="300" colour="#ffffff"/></Canvas>)");
  std::vector<Bitmap> pictures;
  for (int opened = 0; opened < 2; ++opened) {
    Display display({.offscreen = true});
    RunFrames();
    display.Draw();
    pictures.push_back(display.ReadBack());
  }
  // Each of the three shows something on the black.
  const Bitmap& first = pictures.front();
  for (const int x : {-300, 100, 300}) {
    bool painted = false;
    for (int dx = -30; dx <= 30 && !painted; ++dx)
      painted = first.At(first.width / 2 + x + dx, first.height / 2).r > 0.5f;
    EXPECT_TRUE(painted) << x;
  }
  EXPECT_TRUE(pictures.back().pixels == first.pixels) << "the next display paints otherwise";
}

// Large and small glyphs, some with a border, share the page while they fit, and none covers another.
TEST_F(InterfaceRedrawTest, GlyphsOfManySizesShareOnePageWithoutOverlapping) {
  Atlas atlas;
  std::vector<Box> placed;
  const Texture* page = nullptr;
  const auto place = [&](char32_t character, float size, float stroke) {
    const Patch& patch = atlas.Glyph(Font::Named(""), character, size, stroke);
    if (!patch.texture) return;
    if (!page) page = patch.texture;
    EXPECT_EQ(patch.texture, page) << "a glyph of " << size << " pixels went to another page";
    const Box box{glm::min(patch.uv.min, patch.uv.max), glm::max(patch.uv.min, patch.uv.max)};
    for (const Box& other : placed) EXPECT_TRUE(box.Intersection(other).Empty()) << size;
    placed.push_back(box);
  };
  for (int round = 0; round < 12; ++round) {
    place('W', 200.0f + static_cast<float>(round), 0);
    for (const char32_t character : std::u32string_view(U"abcdefghijklmnopqrstuvwxyz0123456789")) {
      place(character, 12.0f + static_cast<float>(round), round % 2 == 0 ? 1.0f : 0);
    }
  }
  EXPECT_EQ(placed.size(), 12u * 37);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->TexelBytes(), 1);
  // A coloured picture goes to a page of four bytes a texel of its own.
  const Patch coin = atlas.Picture(*Sprite::Get("icons/coin"), 1);
  ASSERT_TRUE(coin.texture);
  EXPECT_NE(coin.texture, page);
  EXPECT_EQ(coin.texture->TexelBytes(), 4);
  EXPECT_TRUE(atlas.Holds(coin.texture));
}

}  // namespace
}  // namespace vellora::ui
