/*
 * Runs panels, routines and handlers by calling them directly or by switching their hidden objects
 * on, then checks what they show, play or save. Routines are handed to the Start of the object
 * they belong to, and the player's waits or single frames carry them along. Where a routine waits
 * for an answer from outside, the test writes that answer into the object's fields itself. The
 * menu is booted first in each test, since the singletons used here are reached after that.
 */
#include "screens_test.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/screens/banners/effect_instant.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/game_over/hud_result.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/settings/hud_setting.h"
#include "game/screens/settings/hud_setting_new.h"
#include "game/screens/world/hud_world.h"
#include "game/services/game_services/google_service.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/pets/hud_pet_shop.h"

namespace vellora::test {
namespace {

// What is built but has no way in from the game.
using DormantScreensTest = ScreensTest;

// Raising waiteForSyns plays the end of a sync, and typeResult says which copy is newer; the
// routine lowers the flag again itself. A newer local copy brings a notice with just OK, a newer
// server copy a question whose Yes starts a load.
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

  manager.Start(manager.WaiteForSyns());
  manager.typeResult = SaveGame::SynResult::ServerIsNew;
  manager.waiteForSyns = true;
  player->Wait(2.2);
  EXPECT_TRUE(Sees("We found a newer data"));
  Press("Yes");
  EXPECT_FALSE(Sees("@cloudQuestion"));
  EXPECT_TRUE(Sees("@busy")) << "the cloud copy is on its way";
  // The overlay is taken down by hand, and given a second to go, so that it does not lie over the
  // quit panel opened next.
  LoadingMini::Instance->SetOutLoading();
  player->Wait(1);

  manager.PlayAnimDialogAnroidBackKey();
  player->Wait(0.6);
  EXPECT_EQ(Time::Scale(), 0);
  Press("No");
  EXPECT_EQ(Time::Scale(), 1);

  // Opened a second time because No has closed the panel. Yes comes last, as the application is
  // quitting from then on.
  manager.PlayAnimDialogAnroidBackKey();
  player->Wait(0.6);
  player->Tap("Yes");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(DormantScreensTest, TheTestButtonOpensTheAdTestsAndTheCardsCollectButtonRuns) {
  BootToMenu();
  // The button is switched on first, because a press needs an object that is in sight. The same
  // goes for the collect button below.
  Hud().Owner().At("testAds").SetActive(true);
  Press("@testAds");
  EXPECT_TRUE(Sees("Check interstitial"));
  Press("@closeTests");
  EXPECT_FALSE(Sees("Check interstitial"));

  Press("@zezezasTab");
  HudZezeza::Instance->Owner().At("collect").SetActive(true);
  Press("@collect");
  EXPECT_TRUE(Sees("Select Boosts"));
}

TEST_F(DormantScreensTest, TheUnstartedScoreTuneAndTheHiddenSyncButtonOnlySound) {
  BootToMenu();
  auto& result = Templates::Spawn<HudResult>("Hud/HudResult", &Hud().Owner());
  player->State();
  result.Start(result.PlaySound());
  // Stepped frame by frame, as the tune is paced in frames and not in seconds. The notes are
  // counted by name, so other sounds would not disturb the number.
  for (int frame = 0; frame < 25; ++frame) player->Frame();
  EXPECT_EQ(std::ranges::count(player->Sounds(), "score"), 4) << "on its first frame and every fifth after";

  player->State();
  HudManager::_this->OnButtonGoogleServiceGoogleSync();
  player->Frame();
  // Compared with the whole list, unlike the count above: the click must be the one sound heard.
  EXPECT_THAT(player->Sounds(), testing::ElementsAre("button"));
}

TEST_F(DormantScreensTest, TheQualityLadderGivesShadowsOnlyAtItsTop) {
  BootToMenu();
  HudManager::_this->ConfigQualitySetting(5);
  EXPECT_EQ(SaveGame::Data().currentQualitySetting, 5);
  // A 2 is put in first, so that the 0 expected next must be the call's own doing and not a value
  // left from before. At that level the renderer must have shadows off.
  Save().currentQualitySetting = 2;
  HudManager::_this->ConfigQualitySettingForIOS();
  EXPECT_EQ(Save().currentQualitySetting, 0);
  EXPECT_EQ(Renderer::ShadowMode(), Shadows::Off);
}

// The hunt is started straight from the menu with StartEvent. Its banner is awaited and not timed,
// since a load comes in between, and the ordinary score must stay out of sight during the event.
TEST_F(DormantScreensTest, TheHouseAdSlidesInAndAnEventStartsWithoutItsPage) {
  BootToMenu();
  Hud().Start(Hud().PlayLoadOrvaneAds(true));
  player->Wait(1.5);
  EXPECT_TRUE(Hud()._hudOrvaneAds);
  Hud().StartEvent(0);
  player->WaitUntilVisible("@eventBanner", 5);
  EXPECT_FALSE(Sees("@score"));
}

// The notice is asked for while the challenge banner is on its way out, so it has to wait: it is
// absent after 0.4 seconds and there after 1.2. The rival banner beside it shows that the chase is
// running again.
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

// The picture follows the day halved in whole numbers: day 1 gives 0, the small chest, day 3 gives
// 1, the middle one, and day 4 gives 2, the open one.
TEST_F(DormantScreensTest, TheDailyBannerShowsABiggerChestEveryTwoDays) {
  BootToMenu();
  Object& banner = EffectInstantGame::Instance->Owner().At("dailyBanner");
  const ui::Image& icon = banner.At("icon").Require<ui::Image>();
  // Gives the bar some progress first, so that the fill of 0 checked below shows Init emptying it.
  banner.Require<EffectDailyChallenge>().UpdateValue(300, 0.5f);
  const std::pair<int, const char*> days[] = {{0, "icons/chest_small"},
                                              {1, "icons/chest_small"},
                                              {2, "icons/chest"},
                                              {3, "icons/chest"},
                                              {4, "icons/chest_open"}};
  for (const auto& [day, sprite] : days) {
    Save().dailyQuest.CurrentIndex = day;
    banner.Require<EffectDailyChallenge>().Init();
    EXPECT_EQ(icon.SpriteName(), sprite) << day;
    EXPECT_EQ(banner.At("progress").Require<ui::Image>().Fill(), 0) << day;
  }
}

// The screen keeps the present tag and the one before it. The previous tag is NONE until the first
// change, and after the challenge tab it must be Setting, which is what a way back relies on.
TEST_F(DormantScreensTest, TheSettingScreensTabsLeadBackToTheSettings) {
  BootToMenu();
  Press("@settingTab");
  const HudSettingNew& screen = *Hud().Owner().GetInChildren<HudSettingNew>();
  EXPECT_EQ(screen.GetCurrentTag(), HudSettingNew::Tag::Setting);
  EXPECT_EQ(screen.GetPrevTag(), HudSettingNew::Tag::NONE);
  Press("@challengeTitle");
  EXPECT_EQ(screen.GetCurrentTag(), HudSettingNew::Tag::Challenge);
  EXPECT_EQ(screen.GetPrevTag(), HudSettingNew::Tag::Setting);
}

TEST_F(DormantScreensTest, TheSettingsPageSignsInAndOut) {
  BootToMenu();
  Press("@settingTab");
  // The page hides both buttons; shown, they are pressed as a player would.
  const HudSetting& page = *Hud().Owner().GetInChildren<HudSetting>();
  page.Owner().At("gameServiceSignIn").SetActive(true);
  page.Owner().At("socialSignIn").SetActive(true);
  player->Wait(0.1);
  // Two rounds cover both directions from either starting state. The old state is read from the
  // service and the new one from the save, so the two must agree: starting signed out, the first
  // round expects true and the second false.
  for (int press = 0; press < 2; ++press) {
    const bool wasSignedIn = GoogleService::_this->IsAuthenticated();
    Play("tap @gameServiceSignIn\nwait 0.5");
    EXPECT_EQ(Save()._signInGoogle, !wasSignedIn);
  }
  Play("tap @socialSignIn");
  player->WaitUntilVisible("Join your Friends!", 1);
}

TEST_F(DormantScreensTest, TheCollectionUnlocksAPetSkillAndChangesWorldWithoutClosing) {
  BootToMenu();
  Press("@zezezasTab");
  Press("@felixTitle");
  HudPetShop::Instance->_slotChoose = 2;
  // This dialog is opened so that there is one to call the skill methods on; its texts do not
  // matter. The slot comes from _slotChoose and the pet from the shop's current choice.
  Hud().InitDialog(Dialog::TypeDialog::Comfirm, "", "");
  // Taken as a copy, so that the comparison is with the slots as they were before the call.
  const auto slotsBefore = Save()._listPet[HudPetShop::Instance->GetIndexPetByShop()]._slot;
  Hud()._dialog->UpgradePetSkill();
  EXPECT_EQ(Save()._listPet[HudPetShop::Instance->GetIndexPetByShop()]._slot, slotsBefore) << "upgrading does nothing";
  Hud()._dialog->UnlockPetSkill();
  EXPECT_TRUE(Save()._listPet[HudPetShop::Instance->GetIndexPetByShop()]._slot[2]);
  Play("wait 1\nkey Escape\nwait 1");

  Press("@worldTitle");
  HudWorld& worlds = *HudWorld::Instance;
  EXPECT_TRUE(worlds.CanLoadModel());
  // The overlay must still be up after two seconds and gone after three, with the world page still
  // open beneath it.
  worlds.Start(worlds.ChangeWorld());
  player->Wait(2);
  EXPECT_TRUE(Sees("@busy"));
  player->Wait(1);
  EXPECT_FALSE(Sees("@busy"));
  EXPECT_TRUE(Sees("GO NOW!"));
}

TEST_F(DormantScreensTest, SavingARecordLeadsOnToTheSmallChestsAndTheIntroToAReplay) {
  BootToMenu();
  HudManager& manager = *HudManager::_this;
  // One big coin gives the end of the recording a chest to lead on to.
  MainCharacter::_this->_numBigCoin = 1;
  manager.Start(manager.SaveRecord(true));
  player->WaitUntilVisible("Processing Video", 1);
  player->Wait(2);
  EXPECT_EQ(Hud()._typeOpenChest, HudController::TypeOpenChest::_Big_coin);

  manager.Start(manager.PlayAnimBeginIntro());
  // Checked with no frame in between, so the intro has to raise the flag in its first step. It may
  // lower it just when the replay is playing, which the last check confirms.
  EXPECT_TRUE(manager.IsEffectDoing);
  EXPECT_TRUE(player->WaitFor([] { return AutoPlayAction::_this->IsPlayingRecord(); }, 2));
  EXPECT_FALSE(manager.IsEffectDoing);
}

}  // namespace
}  // namespace vellora::test
