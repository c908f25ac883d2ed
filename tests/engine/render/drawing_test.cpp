#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace vellora::test {
namespace {

class DrawingTest : public RenderTest {
 protected:
  static constexpr int kSize = 128;

  DrawingTest() {
    Screen::SetSize(kSize, kSize);
    SceneLighting::Current().fogColour = {0, 0, 1, 1};
  }

  // The colour of the pixel that shows a point of the world.
  Colour ColourAt(const Vec3& point) {
    display.Draw();
    const Vec3 pixel = camera.WorldToScreen(point);
    return display.ReadBack().At(static_cast<int>(pixel.x), kSize - 1 - static_cast<int>(pixel.y));
  }

  // A small caster at the origin, lit from one side, in front of a receiver that many units wide and high.
  void SpawnCasterBefore(int width) {
    const std::string size = std::to_string(width);
    SpawnXml(R"(<Object>
        <Light rotation="0 45 0" intensity="0.4"/>
        <Model model="cube" scale="0.5" castsShadow="true"/>
        <Model model="cube" z="4" scale=")" +
             size + " " + size + R"( 1" receivesShadow="true"/>
      </Object>)");
  }

  Display display{{.width = kSize, .height = kSize, .offscreen = true}};
  Camera& camera = SpawnXml(R"(<Camera z="-10" hides="Preview"/>)").Require<Camera>();
};

TEST_F(DrawingTest, AMirroredModelShowsItsLitFrontOnTheOtherSide) {
  SpawnXml(R"(<Object><Light/><Model model="lopsided" scale="-1 1 1"/></Object>)");
  EXPECT_EQ(ColourAt({-3, 0, -0.5f}), kWhite);
  EXPECT_EQ(ColourAt({3, 0, -0.5f}), Colour(0, 0, 1, 1));
}

TEST_F(DrawingTest, AMaterialPaintsAModelAndFogTakesItAway) {
  SpawnXml(R"(<Model model="painted" material="test/red"/>)");
  EXPECT_EQ(ColourAt(Vec3(0)), Colour(1, 0, 0, 1));
  SceneLighting::Current().fog = true;
  SceneLighting::Current().fogDensity = 0.2f;
  EXPECT_GT(ColourAt(Vec3(0)).b, 0.8f);
}

TEST_F(DrawingTest, LikeModelsShareOneCallAndUnseenOnesCostNothing) {
  SpawnXml(R"(<Object>
      <Repeat count="20"><Model model="cube" z="$i"/><Model model="cube" x="500"/></Repeat>
      <Model model="painted" layer="Preview"/>
      <Model model="detailed" z="80"/>
    </Object>)");
  Renderer::SetQualityLevel(0);  // the models' calls alone, without the two that smooth the edges
  display.Draw();
  EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
  EXPECT_EQ(Renderer::LastFrame().triangles, 21 * 12);
}

// One sample a pixel leaves a slanted edge in steps of the two colours; smoothed, it has colours between them, and
// flat colours stay exactly as they were. What a camera draws into a picture is smoothed at any quality.
TEST_F(DrawingTest, TheStepsOfAnEdgeAreSmoothedAndFlatColoursKept) {
  SpawnXml(R"(<Model model="painted" material="test/red" rotation="0 0 30"/>)");
  Camera& pictureCamera = SpawnXml(R"(<Camera z="-10" target="test/edges" targetSize="128 128"/>)").Require<Camera>();
  pictureCamera.SetEnabled(false);
  const Colour red(1, 0, 0, 1);
  const Colour blue(0, 0, 1, 1);
  const auto between = [&](const Bitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Colour colour = picture.At(x, y);
        count += glm::distance(colour, red) > 0.05f && glm::distance(colour, blue) > 0.05f;
      }
    }
    return count;
  };

  Renderer::SetQualityLevel(0);
  display.Draw();
  EXPECT_EQ(between(display.ReadBack()), 0);
  for (const int quality : {0, 2}) EXPECT_GT(between(Renderer::Capture(pictureCamera)), 20) << quality;

  Renderer::SetQualityLevel(2);
  EXPECT_EQ(ColourAt(Vec3(0)), red);
  EXPECT_EQ(ColourAt({4, 4, 0}), blue);
  EXPECT_GT(between(display.ReadBack()), 20);
}

// A joint between two flagstones, or a line inlaid along a flagstone's edge, far away and seen at a grazing angle, is
// thinner than a pixel. It is drawn as a fainter line, as dark in every column, and not broken into dashes, at both
// qualities.
TEST_F(DrawingTest, AJointOrALineThinnerThanAPixelIsAnEvenLine) {
  SceneLighting::Current().fogColour = {1, 1, 1, 1};
  for (const char* model : {"flagstones", "lined"}) {
    Object& floor =
        SpawnXml(fmt::format(R"(<Model model="{}" material="test/paving" y="-1" rotation="0 2 0"/>)", model));
    for (const int quality : {0, 2}) {
      Renderer::SetQualityLevel(quality);
      display.Draw();
      const Bitmap picture = display.ReadBack();
      std::vector<float> darkness;
      for (int x = 8; x < kSize - 8; ++x) {
        // The line runs across the screen at z = 0, about this far along it at this column.
        const float along = ((x + 0.5f) / kSize * 2.0f - 1.0f) * 5.8f;
        const int row = kSize - 1 - static_cast<int>(camera.WorldToScreen({along, -1, 0}).y);
        float sum = 0;
        for (int y = row - 3; y <= row + 3; ++y) sum += 1.0f - picture.At(x, y).r;
        darkness.push_back(sum);
      }
      const auto [least, most] = std::ranges::minmax(darkness);
      EXPECT_GT(least, 0.1f) << model << ' ' << quality;
      EXPECT_LT(most - least, 0.5f * most) << model << ' ' << quality;
    }
    floor.SetActive(false);
  }
}

// A model found but not yet drawn lets go of its mesh and reads it again when it is drawn; one that the driver holds
// is drawn on from there.
TEST_F(DrawingTest, AModelLetsGoOfAMeshThatItHasNotDrawnAndIsStillDrawnWhole) {
  // Found models are kept for the whole process, so this one is met here alone.
  Files::Write(data / "sources/unsent.shape", "model unsent { box 2,2,2 #fff paint=rock }");
  ASSERT_EQ(shapes::BakeChanged(data / "sources", content), std::vector<std::string>{});
  const ModelAsset& unsent = *ModelAsset::Find("unsent");
  ASSERT_FALSE(unsent.vertices.empty());
  ModelAsset::LetGoOfUnsentMeshes();
  EXPECT_TRUE(unsent.vertices.empty() && unsent.indices.empty());

  SpawnXml(R"(<Model model="unsent" material="test/red"/>)");
  const Colour red(1, 0, 0, 1);
  EXPECT_EQ(ColourAt(Vec3(0)), red);
  ModelAsset::LetGoOfUnsentMeshes();
  EXPECT_EQ(ColourAt(Vec3(0)), red);
}

TEST_F(DrawingTest, ACasterShadowsOnlyWhatIsBehindItAndOnlyWhenShadowsAreOn) {
  SpawnCasterBefore(9);
  const Vec3 shaded{3, 0, 3};
  const float lit = ColourAt({-3, 0, 3}).r;
  EXPECT_LT(ColourAt(shaded).r, lit - 0.2f);
  Renderer::SetShadowMode(Shadows::Off);
  EXPECT_EQ(ColourAt(shaded).r, lit);
}

// A wide model looks the map up only around where the shadow may fall on it, and is drawn whole all the same.
TEST_F(DrawingTest, AShadowOnAWideModelDarkensItsSpotAndNothingElse) {
  SpawnCasterBefore(30);
  display.Draw();
  const Bitmap shadowed = display.ReadBack();
  Renderer::SetShadowMode(Shadows::Off);
  display.Draw();
  const Bitmap lit = display.ReadBack();

  const Vec3 spot = camera.WorldToScreen({3, 0, 3});
  int changed = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (shadowed.At(x, y) == lit.At(x, y)) continue;
      ++changed;
      EXPECT_LT(glm::distance(Vec2(x, kSize - 1 - y), Vec2(spot)), kSize / 8.0f) << x << ", " << y;
    }
  }
  EXPECT_GT(changed, 10);
  const auto at = [&](const Bitmap& picture) { return picture.At(int(spot.x), kSize - 1 - int(spot.y)).r; };
  EXPECT_LT(at(shadowed), at(lit) - 0.2f);
}

// Drawn in pieces around where the shadow may fall, each piece given only the triangles that may reach into it and
// face the viewer, a model of many small parts, mirrored or not, and of flagstones, is whole: only the shadow's spot
// differs from a picture without it.
TEST_F(DrawingTest, AModelOfManyPartsDrawnInPiecesAroundAShadowIsWhole) {
  for (const std::string receiver : {R"(model="grid")", R"(model="grid" scale="-1 1 1")", R"(model="paved")"}) {
    SCOPED_TRACE(receiver);
    Object& scene = SpawnXml(R"(<Object>
        <Light rotation="0 45 0" intensity="0.4"/>
        <Model model="cube" scale="0.5" castsShadow="true"/>
        <Model )" + receiver +
                             R"( z="4" receivesShadow="true"/>
      </Object>)");
    Renderer::SetShadowMode(Shadows::Hard);
    display.Draw();
    const Bitmap shadowed = display.ReadBack();
    Renderer::SetShadowMode(Shadows::Off);
    display.Draw();
    const Bitmap lit = display.ReadBack();
    scene.SetActive(false);

    const Vec3 spot = camera.WorldToScreen({4, 0, 4});
    int changed = 0;
    int background = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        background += lit.At(x, y) == Colour(0, 0, 1, 1);
        if (shadowed.At(x, y) == lit.At(x, y)) continue;
        ++changed;
        EXPECT_LT(glm::distance(Vec2(x, kSize - 1 - y), Vec2(spot)), kSize / 6.0f) << x << ", " << y;
      }
    }
    EXPECT_GT(changed, 10);
    EXPECT_LT(background, kSize * kSize / 4);
  }
}

TEST_F(DrawingTest, TheScreenMaskCoversItsDarkPartsFirst) {
  Bitmap halves(2, 1);
  halves.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
  const Sprite mask("halves", halves);
  for (const bool invert : {false, true}) {
    camera.screenMask = {&mask, 0.5f, kWhite, invert};
    EXPECT_EQ(ColourAt({-5, 0, 0}) == kWhite, !invert);
    EXPECT_EQ(ColourAt({5, 0, 0}) == kWhite, invert);
  }
}

TEST_F(DrawingTest, TheOverlayCanBlurWhatIsUnderIt) {
  SpawnXml(R"(<Model model="cube" material="test/unlit"/>)");
  const Vec3 justOutside{1.3f, 0, -1};
  EXPECT_EQ(ColourAt(justOutside).r, 0.0f);
  Renderer::SetOverlay([](int, int) { Renderer::BlurScreen(1); });
  EXPECT_GT(ColourAt(justOutside).r, 0.05f);
}

// The frame loop draws a frame's world and then finishes the frame before it, which the screen shows then: each
// frame comes out as a whole one drawn at once would, its smoothed edges, shadows and interface included, a frame
// late. A frame that cannot be drawn so, such as one under a blur, is drawn whole and shown at once.
TEST_F(DrawingTest, AFrameDrawnAheadIsShownWholeAFrameLate) {
  Object& slab = SpawnXml(R"(<Object>
      <Light rotation="0 45 0" intensity="0.4"/>
      <Model model="painted" material="test/red" rotation="0 0 30" castsShadow="true"/>
      <Model model="cube" z="4" scale="9 9 1" receivesShadow="true"/>
    </Object>)");
  const Vec3 places[] = {{0, 0, 0}, {1.5f, -1, 0}, {-1, 0.5f, 0}};
  std::vector<Bitmap> whole;
  for (const Vec3& place : places) {
    slab.SetPosition(place);
    display.Draw();
    whole.push_back(display.ReadBack());
  }
  ASSERT_FALSE(whole[0].pixels == whole[1].pixels);

  // What Draw left on the screen is still to be shown once.
  slab.SetPosition(places[0]);
  EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
  EXPECT_TRUE(display.ReadBack().pixels == whole[2].pixels);
  for (size_t frame = 1; frame < std::size(places); ++frame) {
    SCOPED_TRACE(frame);
    slab.SetPosition(places[frame]);
    EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
    EXPECT_TRUE(display.ReadBack().pixels == whole[frame - 1].pixels);
  }

  Renderer::SetCover(Cover::Blur);
  slab.SetPosition(places[0]);
  EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
  display.Draw();
  const Bitmap blurred = display.ReadBack();
  EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
  EXPECT_TRUE(display.ReadBack().pixels == blurred.pixels);
}

// Under a cover that hides the world, such as the loading screen, the driver's code for each kind of draw that the
// world may use is readied, a part a frame: the screen shows nothing of it and the frames count none of its draws,
// and the world comes back as it was once the cover goes.
TEST_F(DrawingTest, ReadyingTheWorldUnderACoverShowsNothing) {
  SpawnCasterBefore(9);
  display.Draw();
  const Bitmap world = display.ReadBack();
  Renderer::SetCover(Cover::Opaque);
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    display.Draw();
    const Bitmap covered = display.ReadBack();
    std::vector<uint8_t> black(covered.pixels.size(), 0);
    for (size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
    EXPECT_EQ(covered.pixels, black);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 0);
  }
  Renderer::SetCover(Cover::None);
  display.Draw();
  EXPECT_TRUE(display.ReadBack().pixels == world.pixels);
  EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
  EXPECT_TRUE(Renderer::DrawAhead(kSize, kSize));
  EXPECT_TRUE(display.ReadBack().pixels == world.pixels);
}

// The canvas that cameras drawing into pictures share goes when a frame has no such camera, and comes back.
TEST_F(DrawingTest, ACameraDrawsIntoItsPictureAgainAfterAFrameWithoutIt) {
  SpawnXml(R"(<Model model="painted" material="test/red"/>)");
  Camera& pictureCamera = SpawnXml(R"(<Camera z="-10" target="test/picture" targetSize="32 32"/>)").Require<Camera>();
  pictureCamera.SetEnabled(false);
  const Bitmap first = Renderer::Capture(pictureCamera);
  display.Draw();
  const Bitmap again = Renderer::Capture(pictureCamera);
  EXPECT_LT(glm::distance(first.At(16, 16), Colour(1, 0, 0, 1)), 0.01f);
  EXPECT_TRUE(again.pixels == first.pixels);
}

// Models and pictures let go of what the driver has, and must find it again for a display opened later. A grey
// picture, or a white one with only its alpha varying, is kept in one channel and must still read as it was.
TEST_F(RenderTest, WhatWasDrawnComesBackOnTheNextDisplay) {
  constexpr int kSize = 64;
  Screen::SetSize(kSize, kSize);
  const auto save = [&](const std::string& name, int side, Colour colour, bool clearEdge = false) {
    Bitmap picture(side, side);
    const glm::u8vec4 bytes(colour * 255.0f + 0.5f);
    for (size_t i = 0; i < picture.pixels.size(); i += 4) std::copy_n(&bytes.x, 4, &picture.pixels[i]);
    if (clearEdge) std::fill_n(picture.pixels.begin(), side * 4, uint8_t{0});
    picture.SavePng(content / fmt::format("{}.png", name));
  };
  // One red picture has a texture of its own, the other shares a sheet.
  save("large", 256, {1, 0, 0, 1});
  save("small", 16, {1, 0, 0, 1});
  save("grey", 256, {0.6f, 0.6f, 0.6f, 1});
  save("white", 256, {1, 1, 1, 1}, /*clearEdge=*/true);
  const Camera& camera = SpawnXml(R"(<Camera z="-10"/>)").Require<Camera>();
  SpawnXml(R"(<Object>
      <Model model="painted" material="test/red" x="-2"/>
      <Billboard sprite="large" size="2" x="2"/><Billboard sprite="small" size="2" y="3"/>
      <Billboard sprite="grey" size="2" x="-2" y="-3"/><Billboard sprite="white" size="2" x="2" y="-3"/>
    </Object>)");
  const std::pair<Vec3, Colour> expected[] = {
      {{-2, 0, -1}, {1, 0, 0, 1}},          {{2, 0, 0}, {1, 0, 0, 1}},  {{0, 3, 0}, {1, 0, 0, 1}},
      {{-2, -3, 0}, {0.6f, 0.6f, 0.6f, 1}}, {{2, -3, 0}, {1, 1, 1, 1}},
  };
  for (int opened = 0; opened < 2; ++opened) {
    SCOPED_TRACE(opened);
    Display display({.width = kSize, .height = kSize, .offscreen = true});
    display.Draw();
    const Bitmap picture = display.ReadBack();
    for (const auto& [point, colour] : expected) {
      const Vec3 pixel = camera.WorldToScreen(point);
      const Colour found = picture.At(static_cast<int>(pixel.x), kSize - 1 - static_cast<int>(pixel.y));
      EXPECT_LT(glm::distance(found, colour), 0.01f) << point.x << " " << point.y;
    }
  }
}

TEST_F(RenderTest, APictureThatIsLetGoIsReadAgainFromItsFileWhenNextDrawn) {
  constexpr int kSize = 64;
  Screen::SetSize(kSize, kSize);
  const auto save = [&](Colour colour) {
    Bitmap picture(256, 256);
    const glm::u8vec4 bytes(colour * 255.0f + 0.5f);
    for (size_t i = 0; i < picture.pixels.size(); i += 4) std::copy_n(&bytes.x, 4, &picture.pixels[i]);
    picture.SavePng(content / "kept.png");
  };
  save({1, 0, 0, 1});
  const Camera& camera = SpawnXml(R"(<Camera z="-10"/>)").Require<Camera>();
  SpawnXml(R"(<Billboard sprite="kept" size="4"/>)");
  Display display({.width = kSize, .height = kSize, .offscreen = true});
  const auto centre = [&] {
    display.Draw();
    const Vec3 pixel = camera.WorldToScreen(Vec3(0));
    return display.ReadBack().At(static_cast<int>(pixel.x), kSize - 1 - static_cast<int>(pixel.y));
  };
  EXPECT_LT(glm::distance(centre(), Colour(1, 0, 0, 1)), 0.01f);
  // Drawn again from the driver's copy, until that is let go.
  save({0, 1, 0, 1});
  EXPECT_LT(glm::distance(centre(), Colour(1, 0, 0, 1)), 0.01f);
  Sprite::Get("kept")->LetGo();
  EXPECT_LT(glm::distance(centre(), Colour(0, 1, 0, 1)), 0.01f);
  EXPECT_LT(glm::distance(centre(), Colour(0, 1, 0, 1)), 0.01f);
  // What has no source cannot give its pixels again.
  EXPECT_THROW(Texture(Bitmap(2, 2)).LetGo(), std::logic_error);
}

TEST(TextureTest, KeepsOneChannelOnlyForAGreyOrWhitePicture) {
  const auto texelBytes = [](const std::vector<Colour>& colours) {
    Bitmap picture(static_cast<int>(colours.size()), 1);
    for (size_t i = 0; i < colours.size(); ++i) {
      const glm::u8vec4 bytes(colours[i] * 255.0f + 0.5f);
      std::copy_n(&bytes.x, 4, &picture.pixels[i * 4]);
    }
    return Texture(picture, [picture] { return picture; }).TexelBytes();
  };
  EXPECT_EQ(texelBytes({{0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}}), 1);
  EXPECT_EQ(texelBytes({{1, 1, 1, 0.5f}, {1, 1, 1, 0}}), 1);
  EXPECT_EQ(texelBytes({{0.2f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.3f, 1}}), 4);
  EXPECT_EQ(texelBytes({{0.2f, 0.2f, 0.2f, 0.5f}}), 4);
  EXPECT_EQ(texelBytes({{1, 0, 0, 1}}), 4);
  // What can be written to keeps every channel, but for a sheet of coverage, which refuses a coloured patch.
  EXPECT_EQ(Texture(Bitmap(2, 2)).TexelBytes(), 4);
  Texture sheet = Texture::Sheet(8, 8, true);
  EXPECT_EQ(sheet.TexelBytes(), 1);
  Bitmap white(2, 1);
  std::ranges::fill(white.pixels, uint8_t{255});
  white.pixels[7] = 0;
  EXPECT_NO_THROW(sheet.Write(0, 0, white));
  white.pixels[0] = 10;
  EXPECT_THROW(sheet.Write(2, 0, white), std::invalid_argument);
}

}  // namespace
}  // namespace vellora::test
