/*
 * Tests the shape language from source text to what the game loads. Modelled() runs a source and
 * keeps the resulting figure, whose volume, nodes and colours are checked directly. Other tests
 * write it as a glTF file and parse it with the game's own reader, so that writer and reader are
 * checked against each other. The last two cover rendered pictures and the choice of sources to
 * bake again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "bake/models/gltf_writer.h"
#include "bake/models/interpreter.h"
#include "bake/models/oven.h"
#include "engine/render/model_asset.h"
#include "support/folders.h"

namespace vellora::shapes {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Keeps the last figure the callback receives. Errors pass through to the caller, which the test
// of mistakes relies on.
Figure Modelled(const std::string& source) {
  Figure figure;
  Interpreter(".", {.model = [&](const Figure& made) { figure = made; }}).RunText(source, "test.shape");
  return figure;
}

// Negative when the faces are wound inside out, and wrong when the surface has a hole.
float Volume(const Figure& figure) {
  float volume = 0;
  for (const Triangle& triangle : figure.Posed()) {
    const auto& [a, b, c] = triangle.corners;
    // Adds the signed volume of the tetrahedron between the origin and the face. On a closed
    // surface the parts outside the body cancel, wherever it lies.
    volume += glm::dot(a.position, glm::cross(b.position, c.position)) / 6;
  }
  return volume;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(ShapeKit, ShapesAreClosedAndFaceOutwards) {
  // The volumes follow from geometry. The four-sided lathe is a pyramid on a square of area 2 with
  // height 3, so 2 * 3 / 3 = 2, whichever way its profile runs. The bevel takes about 0.01 from
  // each of 12 edges, so 8 becomes about 7.89. The ball stays just under 4.19, as its faces cut
  // inside the sphere. The repeat adds boxes 1, 2 and 3 long, as `i` starts at 0.
  const std::pair<const char*, float> kShapes[] = {
      {"box 1,2,3", 6},
      {"box 1 at=2,0,0 mirror", 2},
      {"box 1 scale=-2,1,1", 2},
      {"box 2 bevel=.1", 7.89f},
      {"lathe 1,0 0,3 sides=4", 2},
      {"lathe 0,3 1,0 sides=4", 2},
      {"ball 1 sides=40 rings=30", 4.16f},
      {"ring 2 .5 sides=60", 6.27f},
      {"limb 0,0,0,1 3,0,0,1 sides=4", 6},
      {"extrude 0,0 2,0 2,1 1,1 1,2 0,2 depth=1", 3},
      {"extrude 0,1 1,1 1,0 0,0 sym peak=3", 4},
      {"slab 0,0 0,2 2,2 2,0 depth=2", 8},
      {"star 2,1 points=2 depth=1", 4},
      {"rock 1 rough=0", 2.54f},
      {"repeat 3 step=2,0,0 { box i+1,1,1 }", 6},
  };
  for (const auto& [shape, volume] : kShapes) {
    // The group moves the shape off the origin, where a missing face would change the sum. Doubled
    // braces are literal ones to fmt.
    EXPECT_NEAR(Volume(Modelled(fmt::format("model m {{ group at=1,2,3 {{ {} }} }}", shape))), volume, 0.02f) << shape;
  }
}

TEST(ShapeKit, PartsTakeParametersPalettesAndABody) {
  const Figure figure = Modelled(R"(
    palette night coat=#00f
    part post high=1 { box 1,high,1 coat*.5; body at=0,high,0 }
    model post_{1+1} {
      palette night
      post high=2+2*3 { node lamp { box 1 } }
    })");
  EXPECT_EQ(figure.name, "post_2");
  // The palette sets `coat` to full blue, and *.5 halves the colour but leaves alpha at 1.
  EXPECT_EQ(figure.nodes[0].triangles.at(0).corners[0].colour, Colour(0, 0, 0.5f, 1));
  // `high` is 2+2*3 = 8, and the part's body sits at that height, so the lamp nested in the call
  // lands there.
  ExpectNear(figure.nodes.at(figure.FindNode("lamp")).offset, {0, 8, 0});
}

TEST(ShapeKit, AMistakeNamesItsLine) {
  // A mistake inside a part is reported with two places: the line in the part, then the line that
  // used it.
  const std::pair<const char*, const char*> kMistakes[] = {
      {"model m {\n bocks 1 }", "test.shape:2: no statement or part is called 'bocks'"},
      {"model m {\n\n box 1 bevil=2 }", "test.shape:3: 'bevil=2' means nothing here"},
      {"model m { box 1,2 }", "test.shape:1: expected 3 number(s)"},
      {"model m { box 1/0 }", "not a finite number"},
      {"\nmodel m {\n box 1", "test.shape:2: this { is never closed"},
      {"part p { box tall }\nmodel m { p }", "test.shape:1: nothing is called 'tall' in 'tall'\ntest.shape:2: in 'p'"},
      {"part p { p }\nmodel m { p }", "calls itself without end"},
      {"model m { box 1; clip c { turn leg 5 } }", "no node is called 'leg'"},
      {"model m { node n { box 1 }; clip c { turn n .5:1 .2:2 } }", "times must rise"},
      {"model m { box 1; clip c next=d }", "no clip is called 'd'"},
      {"box 1", "'box' belongs in a model"},
      {"model m { flagstone 1,1 joint=1.2,.1 }", "test.shape:1: a flagstone's joints and lines must be narrower"},
      {"model m { flagstone 1,1 line=.5,.5 }", "a flagstone's joints and lines must be narrower"},
      {"model m { flagstone 30,30 joint=.1,.1 }", "too large for the width of its joints or lines"},
  };
  for (const auto& [source, message] : kMistakes) {
    EXPECT_THAT([source = source] { Modelled(source); }, ::testing::ThrowsMessage<SourceError>(HasSubstr(message)));
  }
}

TEST(ShapeKit, TheGameReadsBackMirroredNodesClipsAndEvents) {
  const test::TemporaryFolder folder;
  const Figure figure = Modelled(R"(model m {
    node arm* at=1,2,0 { box 1 }
    clip wave seconds=2 loop flag=waving {
      turn arm* 0:0,0,0 .5:0,0,90 alternate
      move armR 3,0,0
      event .25 Clap
    }
  })");
  WriteGltf(figure, folder / "m.glb");
  const ModelAsset asset = ModelAsset::Parse(ReadText(folder / "m.glb"), "m.glb");
  // arm* makes two nodes: armR keeps the given x, and armL gets it negated.
  ExpectNear(asset.nodes.at(asset.IndexOfNode("armL")).rest.position, {-1, 2, 0});

  const vellora::Clip& clip = *asset.FindClip("wave");
  EXPECT_TRUE(clip.loop);
  EXPECT_EQ(clip.flag, "waving");
  // Times in a clip are fractions of its length: .25 of 2 seconds.
  EXPECT_EQ(clip.events.at(0).time, 0.5f);
  const auto sample = [&](const char* node, vellora::Clip::Property property, float seconds) {
    for (const auto& channel : clip.channels) {
      if (channel.node == asset.IndexOfNode(node) && channel.property == property) return channel.Sample(seconds);
    }
    return Vec4(0);
  };
  const auto hanging = [&](const char* node, float seconds) {
    const Vec4 q = sample(node, vellora::Clip::Property::Rotation, seconds);
    // The channel stores x, y, z, w, while the constructor takes w first.
    return Quat(q.w, q.x, q.y, q.z) * Vec3(0, -1, 0);
  };
  // The move adds to the resting place: 1,2,0 and 3,0,0 give 4,2,0.
  ExpectNear(sample("armR", vellora::Clip::Property::Position, 1), {4, 2, 0});
  ExpectNear(hanging("armR", 1), {1, 0, 0});
  // With `alternate` the left arm runs half a clip behind. At 1 s the right arm has turned by 90
  // degrees while the left still hangs; at 2 s the left has made the mirrored turn.
  ExpectNear(hanging("armL", 1), {0, -1, 0});
  ExpectNear(hanging("armL", 2), {-1, 0, 0});
}

// Each triangle of a flagstone counts from its outer edge to the stone's middle in halves of that edge's joint (a
// joint beside a line reaches over the line), and every point counts from the line in its widths, in the stone's own
// measures however it is placed. What is no flagstone lies far from both.
TEST(ShapeKit, AFlagstoneTellsTheGameHowFarEachPointLiesFromItsJointsAndLine) {
  const test::TemporaryFolder folder;
  // Each point of the stone, where it lies, with how far it is from the joint and from the line.
  const auto stoneOf = [&](const char* placement) {
    WriteGltf(Modelled(fmt::format("model m {{ flagstone 2,1 joint=.1,.2 line=.1,0 {}; box 1 at=0,-2,0 }}", placement)),
              folder / "m.glb");
    const ModelAsset asset = ModelAsset::Parse(ReadText(folder / "m.glb"), "m.glb");
    EXPECT_TRUE(asset.hasJoints);
    std::set<std::tuple<int, int, int, int, int>> stone;
    std::set<std::pair<int, int>> rest;
    for (const ModelAsset::Vertex& vertex : asset.vertices) {
      // Whole hundredths let points be compared exactly and merge the corners that faces share.
      const glm::ivec3 at = glm::round(vertex.position * 100.0f);
      // The box reaches from -2.5 to -1.5, so this height parts it from the stone.
      if (vertex.position.y > -1) {
        stone.emplace(at.x, at.y, at.z, vertex.joint, vertex.normal[3]);
      } else {
        rest.emplace(vertex.joint, vertex.normal[3]);
      }
    }
    EXPECT_EQ(rest, (std::set<std::pair<int, int>>{{255, 127}}));
    return stone;
  };
  const auto stone = stoneOf("scale=2 turn=0,90,0");
  std::set<std::pair<int, int>> ramps;
  for (const auto& [x, y, z, joint, line] : stone) ramps.emplace(joint, line);
  // The middle is 1 from the ends and .5 from the sides. In half joints that is 1/.05 = 20 and
  // .5/.1 = 5; beside the line the half joint grows by .1, and 1/.15 is stored as 7. In line
  // widths of .1 the middle lies 10 away and the far end 20. The scale of 2 changes none of this.
  EXPECT_EQ(ramps, (std::set<std::pair<int, int>>{{20, 10}, {7, 10}, {5, 10}, {0, 0}, {0, 20}}));

  // Mirrored across its length, which the turn lays along z, the stone winds the other way round: each point keeps
  // its distances.
  std::set<std::tuple<int, int, int, int, int>> mirrored;
  for (const auto& [x, y, z, joint, line] : stoneOf("scale=-2,2,2 turn=0,90,0"))
    mirrored.emplace(x, y, -z, joint, line);
  EXPECT_EQ(mirrored, stone);

  WriteGltf(Modelled("model m { box 1 }"), folder / "plain.glb");
  EXPECT_FALSE(ModelAsset::Parse(ReadText(folder / "plain.glb"), "plain.glb").hasJoints);
}

TEST(ShapeKit, APictureShowsTheNearestFaceOnAClearBackground) {
  Image image({1, 1});
  Interpreter(".", {.picture = [&](const std::string&, const Image& made) { image = made; }})
      .RunText("picture p size=16 view=0,0 span=4 { box 1 #f00 at=1,0,-1 glow=1; box 2,1,1 #0f0 at=.5,0,1 glow=1 }",
               "");
  // Sixteen pixels over 4 units put 4 on a unit, with x = 0 at column 8. Column 12 is near x = 1,
  // where both boxes lie and the one at z = -1 is in front. Column 8 meets only the green box, and
  // column 3 meets neither.
  ExpectNear(image.At(12, 8), {1, 0, 0});
  ExpectNear(image.At(8, 8), {0, 1, 0});
  EXPECT_EQ(image.At(3, 8).a, 0);
}

TEST(ShapeKit, OnlySourcesThatReadAChangedFileAreBakedAgain) {
  const test::TemporaryFolder folder;
  const fs::path sources = folder / "models", baked = folder / "content";
  fs::create_directories(sources);
  std::ofstream(sources / "kit.shape") << "let size=1";
  std::ofstream(sources / "a.shape") << "use kit\nmodel a { box size }";
  std::ofstream(sources / "b.shape") << "model b { box 1 }";
  ASSERT_THAT(BakeChanged(sources, baked), ::testing::IsEmpty());

  const auto longAgo = fs::last_write_time(baked / "models/a.glb") - std::chrono::hours(1);
  for (const char* model : {"models/a.glb", "models/b.glb"}) fs::last_write_time(baked / model, longAgo);
  // Only the kit changes after the first bake, and only a.shape uses it. With the outputs set back
  // an hour, b.shape is newer than b.glb too, so comparing a source with its own output would
  // wrongly bake both.
  fs::last_write_time(sources / "kit.shape", longAgo + std::chrono::hours(2));
  BakeChanged(sources, baked);
  EXPECT_GT(fs::last_write_time(baked / "models/a.glb"), longAgo);
  EXPECT_EQ(fs::last_write_time(baked / "models/b.glb"), longAgo);
}

}  // namespace
}  // namespace vellora::shapes
