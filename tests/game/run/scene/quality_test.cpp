/*
 * Checks the three ways in which the graphics quality gets its level: detection at start-up, the
 * button in the settings, and adaptation to the measured frame rate. Detection and adaptation are
 * tested on a lone manager, while the button is tested in the whole game, where shadows, decor and
 * road tiles must follow. The results are read from the renderer, the save and the scene.
 */
#include "engine/core/time.h"
#include "engine/io/device.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"
#include "engine/render/renderer.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/quality_manager.h"
#include "support/game_test.h"

namespace vellora::test {
namespace {

class QualityTest : public GameTest {
 protected:
  QualityManager& Manager() {
    Stage();
    // The save comes before the manager, because choosing a level reads and writes
    // SaveGame::Data().
    Object::Create("save").Add<SaveGame>();
    QualityManager& manager = Object::Create("quality").Add<QualityManager>();
    player->Frame();
    return manager;
  }
};

TEST_F(QualityTest, StartUpChoosesLowOrHigh) {
  QualityManager& manager = Manager();
  const struct {
    // Only a saved -1 asks for detection; -7 gives low even on a strong device. Four processors
    // need 4096 megabytes and six need more than 2050, while three are too few with 9000. Other
    // saved values become 0 or 2 whatever the device: 1 turns into 0 and 5 into 2.
    int saved, processors, megabytes, level;
  } cases[] = {{-1, 4, 4096, 2}, {-1, 4, 4095, 0}, {-1, 6, 2051, 2}, {-1, 6, 2050, 0}, {-1, 3, 9000, 0},
               {-1, 8, 1535, 0}, {1, 8, 9000, 0},  {5, 1, 512, 2},   {0, 8, 9000, 0},  {-7, 8, 9000, 0}};
  for (const auto& [saved, processors, megabytes, level] : cases) {
    SaveGame::Data().currentQualitySetting = saved;
    Device::Pretend(processors, megabytes);
    manager.AutoDetectAndChangeQuality();
    EXPECT_EQ(SaveGame::Data().currentQualitySetting, level) << saved << ' ' << processors << ' ' << megabytes;
    EXPECT_EQ(Renderer::QualityLevel(), level);
  }
}

TEST_F(QualityTest, TheButtonChangesShadowDecorAndTilesAheadAndLowKeepsToItsBudget) {
  UseSave("regular", R"({"currentQualitySetting": 2, "_isShadow": true})");
  Boot().Wait(2);
  // Islands whole, or the low quality's stand-ins for them.
  const auto countDecor = [](bool standIns = false) {
    return std::ranges::count_if(Model::AllEnabled(), [&](const Model* model) {
      const std::string_view file = model->Asset() ? std::string_view(model->Asset()->file) : "";
      // The comparison picks one kind at a time: files with "_far" when standIns is true, the
      // others when it is false. A model without an asset has an empty name and is never counted.
      return file.starts_with("models/decor/island") && (file.find("_far") != file.npos) == standIns;
    });
  };
  const Object& blob = MainCharacter::_this->Owner().At("blobShadow");
  EXPECT_EQ(Renderer::ShadowMode(), Shadows::Hard);
  EXPECT_FALSE(blob.IsActive());
  EXPECT_GT(countDecor(), 0);
  EXPECT_EQ(countDecor(true), 0);
  EXPECT_EQ(SegmentManager::_this->CachedRoadSpawn, 5);

  Play("tap \"Setting\"\nwait 1\ntap @quality\nwait 1.5\nexpect \"LOW\"\ntap \"Run\"\nwait 1");
  EXPECT_EQ(Renderer::ShadowMode(), Shadows::Off);
  // The blob under the runner stands in for the real shadow, so exactly one of the two is on at
  // each level tested.
  EXPECT_TRUE(blob.IsActive());
  EXPECT_EQ(countDecor(), 0);
  EXPECT_GT(countDecor(true), 0);
  EXPECT_LE(SegmentManager::_this->CachedRoadSpawn, 2);

  if (player->Sees("@start")) player->Tap("@start");
  for (int look = 0; look < 12; ++look) {
    Play("autopilot 2");
    // Draws a frame right before the counters are read, so they describe the present view. Twelve
    // looks two seconds apart sample the budget over different stretches of road.
    player->OffscreenDisplay().Draw();
    EXPECT_LE(Renderer::LastFrame().drawCalls, 60);
    EXPECT_LE(Renderer::LastFrame().triangles, 20000);
  }
}

TEST_F(QualityTest, AdaptationLowersASlowGame) {
  options.frameRate = 10;
  QualityManager& manager = Manager();
  manager.AdaptQualityLevel(2);
  manager.Start(manager.AdaptQualityByFPS());
  // Eleven seconds at 10 frames a second are enough for one step down, from 2 to 1, but not for a
  // second.
  player->Wait(11);
  EXPECT_EQ(Renderer::QualityLevel(), 1);
  EXPECT_EQ(manager.fps, "FPS: 10");
}

TEST_F(QualityTest, AdaptationEndsAfterThreeSteadyPeriodsAndAPauseDoesNotUpsetIt) {
  options.frameRate = 20;
  QualityManager& manager = Manager();
  manager.AdaptQualityLevel(0);
  manager.Start(manager.AdaptQualityByFPS());
  player->Wait(9);
  Time::SetScale(0);
  player->Wait(1);
  Time::SetScale(1);
  // Feeding the usual 20 must leave the average at 20. Had the paused second been counted, the
  // average would have moved.
  EXPECT_NEAR(manager.UpdateCumulativeAverageFPS(20), 20, 0.01f);
  // With the 9 seconds before the pause this makes 31 of running time, after which the checking
  // has ended by itself.
  player->Wait(22);
  EXPECT_FALSE(manager.shouldCheck);
  EXPECT_EQ(Renderer::QualityLevel(), 0);
}

}  // namespace
}  // namespace vellora::test
