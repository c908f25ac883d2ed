/*
 * Checks that the effects load, that they appear and vanish when they should, and that pools,
 * masks and sprite animations keep their limits. Tests about characters and the HUD boot the whole
 * game as a chosen character, while the others spawn single objects from markup. Many results come
 * from counting active objects by name in the scene tree, so those checks depend on the names of
 * the spawned templates.
 */
#include <gmock/gmock.h>

#include "engine/core/templates.h"
#include "engine/io/assets.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/animation_2d_ui.h"
#include "game/run/scene/character_fx.h"
#include "game/run/scene/partical_cloud_smoke_manager.h"
#include "game/run/scene/screen_transition.h"
#include "game/screens/hud/main_top_hud.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

using ::testing::ElementsAre;

class EffectsTest : public GameTest {
 protected:
  Object& Spawn(std::string_view xml) {
    Stage();
    return Templates::Spawn(Markup::Parse(xml, "test"));
  }

  void BootAs(int character) {
    UseSave("regular");
    Boot();
    // The model is changed on the character that Boot has created, so this cannot come earlier.
    // The wait lets the new model's effects settle.
    MainCharacter::_this->InitModel(character, 0);
    player->Wait(1);
  }

  // Counts the root itself and everything below it, going on into the children of inactive
  // objects. A name matches if it contains the text, so "Leaf_1" would also count a "Leaf_10".
  static int CountActive(const Object& root, std::string_view name) {
    int count = root.IsActive() && root.Name().find(name) != std::string::npos;
    for (const Object* child : root.Children()) count += CountActive(*child, name);
    return count;
  }
};

TEST_F(EffectsTest, EveryMaterialAndEffectLoads) {
  Stage();
  const auto loadAll = [](const std::string& folder, const auto& find) {
    for (const std::string& path : Assets::List(folder, ".xml")) {
      const std::string file = std::filesystem::path(path).stem();
      for (const Markup& entry : Markup::Load(folder + '/' + file).children) {
        // Entries are looked up as file/name. A failed lookup is reported with its path and line,
        // and the loop goes on, so one run lists all the broken entries.
        EXPECT_NO_THROW(find(file + '/' + *entry.Find("name"))) << path << ':' << entry.line;
      }
    }
  };
  loadAll("materials", Material::Find);
  loadAll("effects", Effect::Find);
}

TEST_F(EffectsTest, TheIceCharacterLeavesFootprintsAndReusesItsSplashes) {
  BootAs(26);
  EXPECT_EQ(CountActive(Object::Root(), "IceFootprint"), 0);
  Play("tap @start\nwait 3");
  EXPECT_GT(CountActive(Object::Root(), "IceFootprint"), 3);

  // Fires the landing signal directly, so the splashes can be timed without real jumps.
  const auto land = [] { MainCharacter::_this->onLanding(MainCharacter::enumTypeJump::TYPE_JUMP_LONG, Vec3(0)); };
  land();
  // Two landings at once need two splashes. By the third, 1.2 seconds later, one is free again, so
  // the count stays at 2 where a new object would make it 3.
  land();
  player->Wait(1.2);
  land();
  EXPECT_EQ(CountActive(Object::Root(), "IceSplashLong"), 2);
}

TEST_F(EffectsTest, TheBlossomCharacterSwapsItsPetalsWhenItRuns) {
  BootAs(22);
  const Object& runner = MainCharacter::_this->Owner();
  const Particles& idle = runner.At("particleIdle").Require<Particles>();
  const Particles& running = runner.At("particleRun").Require<Particles>();
  EXPECT_TRUE(idle.IsPlaying() && running.IsStopped());
  Play("tap @start\nwait 4");
  EXPECT_TRUE(idle.IsStopped() && running.IsPlaying());

  Object& preview = Templates::Spawn("effects/blossom_character");
  // The preview stands apart from the runner and must have its idle petals stopped, although the
  // runner plays them when it is idle.
  preview.Require<CharacterFX>().InitForHUDModel();
  player->Wait(1);
  EXPECT_TRUE(preview.At("particleIdle").Require<Particles>().IsStopped());
}

TEST_F(EffectsTest, TheChestIconLoopsAfterAPickup) {
  BootAs(0);
  Play("tap @start\nwait 3");
  MainTopHud::Instance->StartCollectChest(MainCharacter::_this->Owner().Position());
  Play("autopilot 3");
  const Animation2DUI& icon = *MainTopHud::Instance->Owner().GetInChildren<Animation2DUI>();
  // Seeing frame 3, then 0, then 3 again proves that the icon starts over. One pass would satisfy
  // only the first wait, or the first two.
  for (const int frame : {3, 0, 3}) EXPECT_TRUE(player->WaitFor([&] { return icon.id() == frame; }, 2));
}

TEST_F(EffectsTest, APoolPlaysAtMostItsTwentyEntriesAndTakesThemBack) {
  Object& pool = Spawn(R"(<Object name="pool" component="ParticalFootManager" model="effects/ParticalFoot"/>)");
  player->Frame();
  // Five requests more than the pool has entries: they must not make it grow.
  for (int i = 0; i < 25; ++i) ParticalFootManager::_this->AddPartical(Vec3(static_cast<float>(i)));
  EXPECT_EQ(CountActive(pool, "ParticalFoot"), 20);
  player->Wait(1);
  EXPECT_EQ(CountActive(pool, "ParticalFoot"), 0);
}

TEST_F(EffectsTest, CloudSmokeNeedsALevelAboveThree) {
  BootAs(0);
  ParticalCloudSmokeManager& smoke = *ParticalCloudSmokeManager::_this;
  EXPECT_FALSE(smoke.IsActive());

  Renderer::SetQualityLevel(4);
  smoke.OnChangeQualitySetting();
  smoke.Respawn();
  player->Wait(1.1);
  EXPECT_EQ(CountActive(smoke.Owner(), "ParticalCloudSmoke"), 20);
  EXPECT_LT(smoke.Owner().Child(0).Position().y, -5);

  Renderer::SetQualityLevel(2);
  // The level drops without a call to OnChangeQualitySetting, so the smoke has to notice it by
  // itself. Six seconds let the puffs already in the air run out.
  player->Wait(6);
  EXPECT_EQ(CountActive(smoke.Owner(), "ParticalCloudSmoke"), 0);
}

TEST_F(EffectsTest, ACircleIsLaidOutInWholeDegrees) {
  Spawn(R"(<Object component="CircleSpawner" ObjectSpawn="decor/Leaf_1" points="7" radius="10"/>)");
  player->Frame();
  EXPECT_EQ(CountActive(Object::Root(), "Leaf_1"), 7);
  const Vec3 last = Object::Root().Children().back()->Position();
  // A seventh of 360 is 51.43, cut to 51 degrees, so the last of the points stands at 6 * 51 =
  // 306. The arctangent returns angles from -180 to 180, hence 306 - 360 = -54.
  EXPECT_NEAR(std::atan2(last.x, last.y) * kRadiansToDegrees, 306 - 360, 0.01f);
}

TEST_F(EffectsTest, ATransitionMasksItsCameraOnlyWhileEnabled) {
  Object& eye = Spawn(R"(<Camera component="ScreenTransition" maskTexture="sprites/soft" maskValue="0.4"/>)");
  player->Frame();
  EXPECT_EQ(eye.Require<Camera>().screenMask.value().value, 0.4f);
  eye.Require<ScreenTransition>().SetEnabled(false);
  // No frame is run in between: disabling must take the mask off at once.
  EXPECT_FALSE(eye.Require<Camera>().screenMask);
}

TEST_F(EffectsTest, ASpriteAnimationRunsOnceLoopsOrTurnsBack) {
  // Samples the animation every 0.1 seconds, which is also its speed. The start delay of 0.05 puts
  // the samples midway between two frame changes, so small timing errors do not matter. A stopped
  // animation is recorded as -1.
  const auto framesShown = [&](bool backAndForth, bool loop) {
    Animation2DUI& animation =
        *Spawn(
             R"(<Canvas><Image component="Animation2DUI" frames="coin star chest" startIn="0.05" speed="0.1"/></Canvas>)")
             .GetInChildren<Animation2DUI>();
    animation.Play(backAndForth, loop, true);
    std::vector<int> shown;
    for (int step = 0; step < 8; ++step) {
      player->Wait(0.1);
      shown.push_back(animation.isPlaying ? animation.id() : -1);
    }
    return shown;
  };
  EXPECT_THAT(framesShown(false, false), ElementsAre(1, 2, -1, -1, -1, -1, -1, -1));
  EXPECT_THAT(framesShown(false, true), ElementsAre(1, 2, 0, 1, 2, 0, 1, 2));
  // Turning back shows the end frame twice, 2 and 2, before counting down. With looping, frame 0
  // is doubled in the same way at the other end.
  EXPECT_THAT(framesShown(true, false), ElementsAre(1, 2, 2, 1, 0, -1, -1, -1));
  EXPECT_THAT(framesShown(true, true), ElementsAre(1, 2, 2, 1, 0, 0, 1, 2));
}

}  // namespace
}  // namespace vellora::test
