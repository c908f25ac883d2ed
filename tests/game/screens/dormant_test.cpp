#include "screens_test.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora::test {
namespace {

// What is built but has no way in from the game.
using DormantScreensTest = ScreensTest;

TEST_F(DormantScreensTest, TheCloudAndQuitPanelsOpenAndClose) {
  BootToMenu();
  HudManager& manager = *HudManager::_this;
  manager.Start(manager.WaiteForSyns());
  manager.typeResult = SaveGame::SynResult::LocalIsNew;
  manager.waiteForSyns = true;
  player->Wait(2.2);
  EXPECT_TRUE(Sees("Your progress is uploaded"));
  EXPECT_FALSE(manager.waiteForSyns);
  Press("OK");
  EXPECT_FALSE(Sees("@cloudNotice"));

  manager.PlayAnimDialogAnroidBackKey();
  player->Wait(0.6);
  EXPECT_EQ(Time::Scale(), 0);
  Press("No");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DormantScreensTest, TheQualityLadderGivesShadowsOnlyAtItsTop) {
  BootToMenu();
  HudManager::_this->ConfigQualitySetting(5);
  EXPECT_EQ(SaveGame::Data().currentQualitySetting, 5);
  Save().currentQualitySetting = 2;
  HudManager::_this->ConfigQualitySettingForIOS();
  EXPECT_EQ(Save().currentQualitySetting, 0);
  EXPECT_EQ(Renderer::ShadowMode(), Shadows::Off);
}

TEST_F(DormantScreensTest, TheHouseAdSlidesInAndAnEventStartsWithoutItsPage) {
  BootToMenu();
  Hud().Start(Hud().PlayLoadOrvaneAds(true));
  player->Wait(1.5);
  EXPECT_TRUE(Hud()._hudOrvaneAds);
  Hud().StartEvent(0);
  player->WaitUntilVisible("@eventBanner", 5);
  EXPECT_FALSE(Sees("@score"));
}

TEST_F(DormantScreensTest, TheCompletedDailyChallengeRestartsTheChaseBeforeItsNotice) {
  BootToMenu();
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.UpdateDailyChallengeValue(120, 0.5f);
  banners.OutDailyChallenge();
  banners.AddDailyChallengeUnlock("Daily reward unlocked!");
  player->Wait(0.4);
  EXPECT_FALSE(Sees("Daily reward unlocked!"));
  player->Wait(0.8);
  EXPECT_TRUE(Sees("Daily reward unlocked!"));
  EXPECT_TRUE(Sees("@rivalBanner"));
}

}  // namespace
}  // namespace vellora::test
