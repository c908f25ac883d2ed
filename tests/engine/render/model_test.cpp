/*
 * Runs the models, clips and particles that the fixture bakes through loading and simulated time.
 * The loading tests read intact and damaged files and check either the numbers or the file named
 * in the error. The playing tests spawn objects from markup, let a known number of seconds pass
 * and compare poses, events and particle counts with values worked out from the fixture's text, so
 * a change there can break them.
 */
#include <gmock/gmock.h>

#include "engine/core/markup.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace vellora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Sits on the same object as the Animator and keeps the names in the order they arrive. Each name
// is copied into a string because a view need not outlive the call.
struct EventLog : Component {
  void OnClipEvent(std::string_view name) override { heard.emplace_back(name); }
  std::vector<std::string> heard;
};

TEST_F(RenderTest, AModelKeepsItsHandednessThroughGltf) {
  // The box lies at x = 3, so an import or export that mirrored that axis alone would give -3.
  EXPECT_NEAR(ModelAsset::Find("lopsided")->bounds.Centre().x, 3.0f, 1e-4f);
}

TEST_F(RenderTest, BadAssetsAreErrorsThatNameTheFile) {
  const std::string whole = Assets::Read("models/arm.glb");
  Files::Write(content / "models/cut.glb", whole.substr(0, whole.size() / 2));
  Files::Write(content / "models/empty.glb", "");
  // The PNG signature is whole but no image follows, so looking at the first bytes is not enough
  // to refuse it.
  Files::Write(content / "broken.png", "\x89PNG\r\n\x1a\n and no more");
  for (const char* name : {"cut", "empty", "absent"}) {
    EXPECT_THAT([&] { ModelAsset::Find(name); }, ThrowsMessage<std::exception>(HasSubstr(std::string(name) + ".glb")));
  }
  EXPECT_THAT([] { Sprite::Get("broken")->Size(); }, ThrowsMessage<std::exception>(HasSubstr("broken.png")));
  EXPECT_THAT([] { Sprite::Get("absent"); }, ThrowsMessage<std::exception>(HasSubstr("\"absent\"")));
  EXPECT_THAT([] { SpawnXml(R"(<Model model="cube" material="test/mauve"/>)"); },
              ThrowsMessage<ContentError>(HasSubstr("materials/test.xml")));
}

TEST_F(RenderTest, ADamagedModelLoadsOrThrowsButNeverCrashes) {
  const std::string whole = Assets::Read("models/arm.glb");
  int refused = 0;
  for (size_t at = 0; at < whole.size(); ++at) {
    // The cast matters: isdigit is undefined for a negative char, and a binary file has bytes
    // above 127.
    if (!std::isdigit(static_cast<unsigned char>(whole[at]))) continue;
    std::string damaged = whole;
    // One digit changes and the length stays the same, so sizes, counts and indices go wrong one
    // at a time. An exception other than a runtime_error escapes the catch and fails the test.
    damaged[at] = '9';
    try {
      ModelAsset::Parse(damaged, "damaged.glb");
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("damaged.glb"));
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(RenderTest, AFlagPlaysAClipThatMovesAHiddenModelAndFlowsIntoTheNext) {
  Object& arm = SpawnXml(R"(<Model model="arm" visible="false" component="Animator" play="rest"/>)");
  const EventLog& events = arm.Add<EventLog>();
  Animator& animator = arm.Require<Animator>();

  animator.SetFlag("go", true);
  RunSeconds(0.5);
  // Half of a linear 90 degree turn is 45 degrees, which carries the hand from (0, 0, 1) to x =
  // sin 45 = 0.707.
  EXPECT_NEAR(arm.At("hand").Position().x, std::sqrt(0.5f), 0.02f);

  Time::SetScale(0);
  RunSeconds(2);
  EXPECT_NEAR(animator.Progress(), 0.5f, 0.02f);

  Time::SetScale(1);
  animator.speed = 2;
  // At double speed this is 2.5 s of clip time: 0.5 s ends the swing with Done, then 2 s make two
  // loops of rest with a Tick in each.
  RunSeconds(1.25);
  EXPECT_EQ(animator.Current(), "rest");
  EXPECT_NEAR(arm.At("hand").Position().x, 0.0f, 1e-3f);
  EXPECT_THAT(events.heard, ElementsAre("Done", "Tick", "Tick"));
}

// Models of one rig repeat each other's clips; like keys are held once, and let go with the last model that has them.
TEST_F(RenderTest, ModelsShareLikeKeysOfTheirClipsWhileAnyHoldsThem) {
  const std::string bytes = Assets::Read("models/arm.glb");
  // A weak pointer watches the keys without being one of their holders.
  std::weak_ptr<const Clip::Keys> swinging;
  long holders = 0;
  {
    const ModelAsset one = ModelAsset::Parse(bytes, "one.glb");
    const ModelAsset other = ModelAsset::Parse(bytes, "other.glb");
    ASSERT_EQ(one.clips.size(), 2u);
    for (size_t clip = 0; clip < one.clips.size(); ++clip) {
      ASSERT_EQ(one.clips[clip].channels.size(), other.clips[clip].channels.size());
      for (size_t i = 0; i < one.clips[clip].channels.size(); ++i) {
        // This compares pointers, not values: both models must hold the very same keys.
        EXPECT_EQ(one.clips[clip].channels[i].keys, other.clips[clip].channels[i].keys);
      }
    }
    const Clip::Channel& swing = one.FindClip("swing")->channels.at(0);
    EXPECT_NE(swing.keys, one.FindClip("rest")->channels.at(0).keys);
    // A quaternion's w is the cosine of half the angle, so 45 degrees gives cos 22.5 = 0.924.
    EXPECT_NEAR(swing.Sample(0.5f).w, std::cos(glm::radians(22.5f)), 1e-3f);
    swinging = swing.keys;
    holders = swinging.use_count();
  }
  // Each of the two models held the keys once. Comparing with the earlier count allows for other
  // holders elsewhere.
  EXPECT_EQ(swinging.use_count(), holders - 2);
  // Keys read again after that are whole.
  const ModelAsset again = ModelAsset::Parse(bytes, "again.glb");
  EXPECT_NEAR(again.FindClip("swing")->channels.at(0).Sample(1.0f).w, std::cos(glm::radians(45.0f)), 1e-3f);
}

TEST_F(RenderTest, ABurstEndsByItselfAndAStoppedLoopLivesOutItsParticles) {
  Particles& burst = SpawnXml(R"(<Particles effect="test/burst"/>)").Require<Particles>();
  Particles& trail = SpawnXml(R"(<Particles effect="test/trail"/>)").Require<Particles>();
  RunSeconds(0.4);
  // Emission ended at 0.2 s, but particles live 0.5 s, so all ten are still there at 0.4 s.
  EXPECT_EQ(burst.Count(), 10);

  RunSeconds(2);
  EXPECT_TRUE(burst.IsStopped());
  // A steady loop holds rate x life = 20 x 1 particles, give or take one at the moment of
  // counting.
  EXPECT_NEAR(trail.Count(), 20, 1);

  trail.Stop();
  RunSeconds(0.5);
  EXPECT_TRUE(trail.IsPlaying());
  // 1.1 s after the stop even the youngest particle has outlived its 1 s.
  RunSeconds(0.6);
  EXPECT_TRUE(trail.IsStopped());
}

}  // namespace
}  // namespace vellora::test
