/*
 * Exercises the menu and the pages that open from it: queued pop-ups, settings, badges, the mode
 * picker, the worlds, the preview model and the adopted cloud copy. Most tests act as a player
 * would, by presses and short scripts, and reach into the singletons for states that tapping does
 * not bring about. The layout tests set the window size or the device type before the boot, so
 * that the menu comes up with it, and then compare positions or boxes on screen.
 */
#include "screens_test.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/light.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/screens/common/fit_to_room.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/controller/touch_hud_control.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/screens/settings/hud_setting.h"
#include "game/screens/settings/hud_setting_new.h"
#include "game/screens/setup/hud_chooes_difficult.h"

namespace vellora::test {
namespace {

using MenuTest = ScreensTest;
using Popup = HudController::TypeAppear;

// The list ends up in the reverse order of the three calls, and the pop-ups are then taken from
// its front.
TEST_F(MenuTest, PopUpsComeOneAtATimeAndASecondApart) {
  BootToMenu(R"({"isShowAskNotify": false})");
  Hud().ShowAppear(Popup::Dialog_Login);
  Hud().ShowAppear(Popup::Dialog_Unlock_Mode);
  Hud().ShowAppear(Popup::Dialog_Ask_Notify, true);
  EXPECT_EQ(Hud()._listAppear, (std::vector{Popup::Dialog_Ask_Notify, Popup::Dialog_Unlock_Mode, Popup::Dialog_Login}));

  for (const char* title : {"Notification!", "AWESOME!", "Join your Friends!"}) {
    player->WaitUntilVisible(title, 1);
    // Three seconds with the title still in sight show that the next one waits for this one to be
    // closed. After Escape no dialog may be up for 1.2 seconds, and the next title then has one
    // more second to appear.
    player->Wait(3);
    ASSERT_TRUE(Sees(title));
    Play("key Escape\nwait 1.2");
    EXPECT_FALSE(Hud().IsDialogShown()) << title;
  }
  EXPECT_TRUE(Save().isShowAskNotify);
  EXPECT_FALSE(CameraControl::_this->_isBlurCamera);
  Press("@runTab");
  EXPECT_TRUE(Sees("Select Boosts"));
}

// An event with -1 as its _charId has no character, so there is nothing to offer although an event
// is set.
TEST_F(MenuTest, APetEventOffersNoCharacter) {
  BootToMenu();
  Save()._specialEventRemoteConfig.emplace()._charId = -1;
  EXPECT_FALSE(Hud().ShouldOfferCharacter());
}

// A premium player is shown no ad, so the action has nothing to wait for. Left in place, it would
// still be there when a later ad ends.
TEST_F(MenuTest, ARefusedInterstitialLeavesNoActionBehind) {
  BootToMenu();
  Save().isPremium = true;
  Hud().ActionWhenShowAdsComplete = [](bool) {};
  EXPECT_FALSE(Hud().ShowAdsPopup());
  EXPECT_FALSE(Hud().ActionWhenShowAdsComplete);
}

// The hide comes in the same frame as the show, before the overlay has appeared. It may neither be
// lost nor cut the overlay off at once: the overlay is there after 0.2 seconds and gone after 0.8.
TEST_F(MenuTest, TheBusyOverlayRemembersAnEarlyHide) {
  BootToMenu();
  LoadingMini::Instance->SetInLoading();
  LoadingMini::Instance->SetOutLoading();
  player->Wait(0.2);
  EXPECT_TRUE(Sees("@busy"));
  player->Wait(0.6);
  EXPECT_FALSE(Sees("@busy"));
}

TEST_F(MenuTest, SettingsFlipAndAreStored) {
  UseSave("settled", R"({"_typeCurrentUnlock": 1, "currentQualitySetting": 0, "enabledNotify": true})");
  // The taps happen in a process of their own and the values are read back after a fresh boot
  // here, so they must have gone through the stored save. The 0 is that process's exit code, which
  // also covers the expectations inside the script. From level 0 a tap on quality leads to 2,
  // shown as HIGH.
  ASSERT_EQ(PlayInAnotherProcess("boot\nwait 1.5\ntap @settingTab\nwait 1.2\ntap @music\ntap @shadow\ntap @difficulty\n"
                                 "tap @quality\nwait 1.5\nexpect \"HIGH\"\nexpect \"Hard\"\ntap @sound\ntap @sound\n"
                                 "tap @reminder\ntap @topFriends\n"),
            0);
  Boot();
  EXPECT_FALSE(Save().isMusicOn);
  EXPECT_FALSE(Save()._isShadow);
  EXPECT_TRUE(Save().isSoundOn) << "switched off and on again";
  EXPECT_FALSE(Save().enabledNotify);
  EXPECT_FALSE(Save()._isTopFriend);
  EXPECT_EQ(Save().currentQualitySetting, 2);
  EXPECT_EQ(Save()._typeCurrentPlay, SaveGame::TypeDifficult::Hard);
}

// The sheets are replaced in memory. Each programmer gets a line and a blank line ends the role,
// while the cells of the thanks are joined with nothing in between, so that their own breaks,
// spaces and tags decide the layout.
TEST_F(MenuTest, TheCreditsPutEachRoleOnLinesOfItsOwnAndTheThanksAsTheSheetWritesThem) {
  BootToMenu();
  auto& about = GameDesign::Instance()._FileVellora_About;
  about._SheetProgrammers.Assign({{"Ann"}, {"Bo"}});
  about._SheetSpecial_Thank.Assign({{"\n<b>Cy</b> - Di"}, {" and everyone"}});
  const std::string credits = HudSetting::ReadAbout("Made by us");
  EXPECT_THAT(credits, ::testing::HasSubstr("</size>\nAnn\nBo\n\n"));
  EXPECT_THAT(credits, ::testing::EndsWith("</size>\n<b>Cy</b> - Di and everyone"));
}

// Opening a page clears what its badge announces. The shop's badge is looked at after the return
// to the menu, where the player would see it.
TEST_F(MenuTest, TheTabBadgesShowWhatIsNewUntilItHasBeenSeen) {
  BootToMenu(R"({"_notifyZezeza": true, "_notifyPromo": true})");
  const Object& characters = *HudMainMenu::Instance->_notifyZezeza;
  const Object& shop = *HudMainMenu::Instance->_notify;
  EXPECT_TRUE(characters.IsActive());
  EXPECT_TRUE(shop.IsActive());

  Press("@zezezasTab");
  EXPECT_FALSE(characters.IsActive());
  EXPECT_FALSE(Save()._notifyZezeza) << "no character of this player is ready to unlock";
  Press("@shopTab");
  EXPECT_FALSE(Save()._notifyPromo);
  Play("key Escape\nwait 1.5");
  EXPECT_FALSE(shop.IsActive());
  EXPECT_FALSE(characters.IsActive());
}

TEST_F(MenuTest, ACharacterReadyToUnlockRaisesItsBadgeOnceTheMenuReturns) {
  UseSave("collector");
  Boot();
  Play("until \"Daily Rewards\"\nwait 2\nkey Escape\nwait 8");
  const Object& badge = *HudMainMenu::Instance->_notifyZezeza;
  EXPECT_FALSE(badge.IsActive());
  // Visiting the page is what finds the character and raises the flag in the save. The badge
  // follows when the menu comes back, so the two are checked on either side of the Escape.
  Press("@zezezasTab");
  EXPECT_TRUE(Save()._notifyZezeza);
  Play("key Escape\nwait 1.5");
  EXPECT_TRUE(badge.IsActive());
}

// Unlock level 1 opens Hard but not Insane. Normal therefore stops at a warning because Head Start
// is armed, Insane explains what it takes, and both leave the picker open, so that Hard can then
// start the run.
TEST_F(MenuTest, ThePickerStartsARunInAnUnlockedMode) {
  BootToMenu(R"({"_typeCurrentUnlock": 1})");
  Save()._autoHeadStart = 1;
  Press("@normalMode");
  EXPECT_TRUE(Sees("Head Start can't be used"));
  Press("@yes");
  Press("@insaneMode");
  EXPECT_TRUE(Sees("points in Hard Mode"));
  Press("@yes");
  Press("@hardMode");
  EXPECT_EQ(Save()._typeCurrentPlay, SaveGame::TypeDifficult::Hard);
  EXPECT_TRUE(Hud().HasScreen(Status::_PLAYGAME));
}

// Init settles Normal alone, by the world, and leaves the other two hidden until PlayIn, so they
// cannot flash up before their fade. In map 1 Normal has to stay hidden through both steps.
TEST_F(MenuTest, ThePickerLeavesHardAndInsaneToItsFades) {
  BootToMenu();
  HudChooesDifficult& picker = *HudChooesDifficult::Instance;
  std::map<std::string, Object*> modes;
  // Looked up once, before the picker is faded out, and kept by pointer, so the later checks do
  // not depend on finding a hidden object by name.
  for (const char* mode : {"normalMode", "hardMode", "insaneMode"}) modes[mode] = Object::FindNamed(mode);
  const auto shown = [&](const char* mode) { return modes.at(mode)->IsActiveSelf(); };
  // The save counts the ice world as map 1.
  for (const auto& [world, normalShown] : {std::pair{0, true}, std::pair{1, false}}) {
    Save()._typeMapPlay = world;
    picker.PlayOut();
    player->Wait(0.6);
    picker.Init();
    EXPECT_EQ(shown("normalMode"), normalShown) << world;
    EXPECT_FALSE(shown("hardMode") || shown("insaneMode")) << world;
    picker.PlayIn();
    EXPECT_EQ(shown("normalMode"), normalShown) << world;
    EXPECT_TRUE(shown("hardMode") && shown("insaneMode")) << world;
  }
}

TEST_F(MenuTest, TheIceWorldIsBoughtAndEntered) {
  BootToMenu();
  Press("@zezezasTab");
  Press("World");
  EXPECT_TRUE(Sees("GO NOW!"));
  // Dragging left by 500 brings the next world into place, where the button that enters it can be
  // pressed.
  Play("drag 900 420 400 420\nwait 1");
  Press("@enterWorld");
  Press("@yes");
  Press("GO NOW!");
  player->WaitUntilVisible("Tap to run", 8);
  // This getter gives 2 for the ice world, although the save's own map number for it is 1.
  EXPECT_EQ(SaveGame::_this->GetCurrentWorldPlay(), 2);
  EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU});
  EXPECT_FALSE(Sees("@normalMode"));
}

// The pet is loaded over the character and has to replace it, so more than one child would mean a
// model left behind. The run's main light is off while the preview is lit, and OffLight brings it
// back within 0.6 seconds.
TEST_F(MenuTest, ThePreviewShowsOneTurningModel) {
  BootToMenu();
  HudCharacter3dModel& preview = *HudCharacter3dModel::_this;
  preview.InitModel(3, 0);
  preview.InitPetModel(1);
  const Quat before = preview.ModelObject->LocalRotation();
  player->Wait(1);
  EXPECT_EQ(preview.ModelObject->ChildCount(), 1);
  EXPECT_NE(preview.ModelObject->LocalRotation(), before);
  EXPECT_FALSE(MainCharacter::_this->MainLight->IsEnabled());
  preview.OffLight();
  player->Wait(0.6);
  EXPECT_TRUE(MainCharacter::_this->MainLight->IsEnabled());
}

TEST_F(MenuTest, AdoptingTheCloudCopyKeepsWhatThisDeviceHasAsked) {
  BootToMenu(R"({"isShowAskNotify": false})");
  // The assignment copies the running save into _serverData, and cloud refers to that copy, so the
  // changes below do not touch the save in play. The coins must be taken over from it, but not the
  // answer about notifications.
  auto& cloud = SaveGame::_this->_serverData = Save();
  cloud.currentCoin = 777;
  cloud.isShowAskNotify = true;
  HudManager::_this->ReloadFormIClound();
  player->Wait(5);
  EXPECT_EQ(Save().currentCoin, 777);
  EXPECT_FALSE(Save().isShowAskNotify);
  EXPECT_TRUE(Sees("Tap to run"));
}

TEST_F(MenuTest, EscapeDoesNothingBehindTheBusyOverlay) {
  BootToMenu();
  Hud().StartEvent(0);
  // The event is still loading at 0.6 seconds. Escape on the bare menu would ask whether to quit;
  // here it has to be dropped, and the event must still arrive.
  Play("wait 0.6\nkey Escape");
  EXPECT_FALSE(Hud().IsDialogShown());
  player->WaitUntilVisible("@eventBanner", 5);
}

// Two things are due at once, the trophy conversion and the login reward, and just the first may
// open.
TEST_F(MenuTest, LoadingEndsOnTheFirstDueDialogOnly) {
  BootToMenu(R"({"_stateConvertTrophy": 1, "_stateRewardLogin": 1})");
  EXPECT_TRUE(Sees("NO MORE TROPHIES!"));
  EXPECT_FALSE(Hud()._hudOpenReward);
  // Worked out before the press, because Yes pays the coins and moves the conversion on to state
  // 2, after which it is done.
  const double coins = Save().currentCoin + SaveGame::_this->GetCoinConvertTroply();
  Press("@yes");
  EXPECT_EQ(Save().currentCoin, coins);
  EXPECT_EQ(Save()._stateConvertTrophy, 2);
}

TEST_F(MenuTest, TheBottomBarAndAPageSlideRatherThanJump) {
  BootToMenu();
  // Sampled a fifth of a second into each slide, and once it has settled.
  const Object& bar = Hud().Owner().At("bottomBar");
  // The bar travels between 0 and -200. After 0.2 seconds it must lie strictly between the two,
  // which a jump would fail, and after 0.7 it must be exactly at its end.
  Hud().SetOutBottomHud();
  player->Wait(0.2);
  EXPECT_LT(bar.LocalPosition().y, 0);
  EXPECT_GT(bar.LocalPosition().y, -200);
  player->Wait(0.5);
  EXPECT_EQ(bar.LocalPosition().y, -200);
  Hud().SetInBottomHud();
  player->Wait(0.2);
  EXPECT_LT(bar.LocalPosition().y, 0);
  player->Wait(0.5);
  EXPECT_EQ(bar.LocalPosition().y, 0);

  player->Tap("@settingTab");
  player->Wait(0.2);
  const float entering = Hud()._hudSetting->Owner().LocalPosition().x;
  EXPECT_NE(entering, 0);
  // Taken without its sign, as the page may come from either side.
  EXPECT_LT(std::abs(entering), 300);
  player->Wait(0.5);
  EXPECT_EQ(Hud()._hudSetting->Owner().LocalPosition().x, 0);
}

// The shop's offer cards stay in sight for a moment after another tab is pressed, but can no longer be pressed.
TEST_F(MenuTest, APageOnItsWayOutTakesNoTaps) {
  BootToMenu(R"({"_dailyFlow": {"_state": 1, "_typePromo": 0, "_indexBonus": 1, "_timeEnd": "2027-01-06T22:30:00"}})");
  Press("@shopTab");
  player->WaitUntilVisible("@promoCard", 3);
  player->Tap("@settingTab");
  player->Wait(0.25);
  const auto shown = ui::VisibleObjects();
  // Finds the card among the objects in sight, which proves that it is still drawn at this moment
  // and gives the box to search.
  const auto card = std::ranges::find(shown, "promoCard", &ui::Visible::name);
  ASSERT_NE(card, shown.end());
  // Where the settings page coming in does not yet cover the card.
  std::optional<Vec2> bare;
  // Tries points in steps of a tenth across the card until one is found where the topmost hit is
  // nothing or does not belong to the settings page. Tapping anywhere else would only show that
  // the settings page takes the tap.
  for (float x = 0.1f; x < 1 && !bare; x += 0.1f) {
    for (float y = 0.1f; y < 1 && !bare; y += 0.1f) {
      const Vec2 point = glm::round(card->box.At({x, y}));
      const Ref<Object> hit = ui::HitTest(point);
      if (!hit || !hit->GetInParent<HudSettingNew>()) bare = point;
    }
  }
  ASSERT_TRUE(bare);
  player->TapAt(*bare);
  player->Wait(2);
  // An offer that had taken the tap would have put a further screen on the stack.
  EXPECT_EQ(Hud().Screens(), (Stack{Status::_MAINMENU, Status::_SETTING}));
  Press("@settingTab");
  EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU});
  EXPECT_TRUE(Sees("@start"));
}

TEST_F(MenuTest, ASwipeAboveTheTabBarLeavesAnAmountThatDiesAway) {
  BootToMenu();
  const TouchHudControl& swipe = *TouchHudControl::Instance;
  // This drag starts at the height of the tab bar and must count for nothing; the same stroke at
  // 400 counts.
  player->Drag({300, 150}, {700, 150});
  EXPECT_EQ(swipe._offsetMove, 0);

  player->Drag({300, 400}, {700, 400});
  EXPECT_EQ(swipe._touchState, CameraControl::TouchState::TOUCH_UP);
  EXPECT_EQ(swipe._directionScroll, CameraControl::DirectionScroll::SCROLL_RIGHT);
  float left = swipe._offsetMove;
  EXPECT_GT(left, 20);
  // Each frame keeps nine tenths of the amount until it is below 3 and then drops it to 0: 30
  // becomes 27 and then 24.3, while 2.9 becomes 0. The cut is needed because multiplying alone
  // would take very long to reach 0.
  for (int frame = 0; frame < 100 && left != 0; ++frame) {
    player->Frame();
    EXPECT_FLOAT_EQ(swipe._offsetMove, std::abs(left) < 3 ? 0 : left * 0.9f);
    left = swipe._offsetMove;
  }
  EXPECT_EQ(left, 0);
}

// 2560 by 1080 is about 2.37 to 1. Heights grow upwards, so each gap is the bottom of the upper
// box less the top of the lower one, and the margin is scaled from canvas units to pixels.
TEST_F(MenuTest, InAWindowMoreThanTwiceAsWideAsHighThePagesKeepClearOfTheBars) {
  options.game.width = 2560;
  options.game.height = 1080;
  BootToMenu();
  Press("@zezezasTab");
  const float margin = 8 * Screen::PixelScale();
  // Top tabs, sub-tabs, page and the raised tab of the bottom bar, each clear of the next.
  EXPECT_GT(BoxOf("zezezaTitle").min.y - BoxOf("charactersTitle").max.y, margin);
  EXPECT_GT(BoxOf("cards").min.y - BoxOf("zezezasTab").max.y, margin);
  Press("@shopTab");
  EXPECT_GT(BoxOf("storeTitle").min.y - BoxOf("pager").max.y, margin);
  EXPECT_GT(BoxOf("pager").min.y - BoxOf("shopTab").max.y, margin);
}

TEST_F(MenuTest, InAWideWindowTheRightColumnKeepsClearOfTheTreasureHunt) {
  options.game.width = 2560;
  options.game.height = 1080;
  UseSave("offers");
  Boot();
  Play(
      "until \"Daily Rewards\"\nwait 2\ntap \"Claim\"\nuntil \"Tap to continue\" 5\nwait 0.5\n"
      "tap \"Tap to continue\"\nwait 6");
  // Two offers and the week's sale.
  const Object& column = Hud().Owner().At("rightColumn");
  ASSERT_EQ(column.Children().size(), 3u);
  // Begins 1000 pixels above the treasure hunt's top, so that a box in the column sets the
  // minimum. The count of three above makes sure that there are boxes to measure.
  float lowest = BoxOf("HudWeeklyEven").max.y + 1000;
  for (const Object* widget : column.Children())
    lowest = std::min(lowest, widget->Require<ui::Rect>().ScreenBox().min.y);
  EXPECT_GT(lowest - BoxOf("HudWeeklyEven").max.y, 24 * Screen::PixelScale());
}

// The page is 566 high and has its full room at a canvas of 750. At 708 it has lost 42, so the
// scale is 524 / 566, or 0.92579. At 900 the scale stays at 1, and at 200, where the sum would
// give about 0.03, it stops at 0.5.
TEST(FitToRoom, APageShrinksByWhatItsRoomLostAndNeverGrows) {
  const std::pair<float, float> cases[] = {{750, 1}, {900, 1}, {708, 0.92579f}, {200, 0.5f}};
  for (const auto& [canvasHeight, scale] : cases) EXPECT_NEAR(FitToRoom::ScaleFor(566, canvasHeight), scale, 1e-4f);
}

// Opening and closing the settings sends the regions away and back. They have to return to their
// inset places and not to 0; the right-hand ones are negative, so that both sides move towards the
// middle.
TEST_F(MenuTest, OnANotchedScreenTheRegionsComeBackInset) {
  DeviceSpecific::_iosDevice = DeviceSpecific::IOS_Type::_iphoneX;
  BootToMenu();
  Press("@settingTab");
  Press("@settingTab");
  const std::pair<const char*, float> regions[] = {
      {"topLeft", 60}, {"topRight", -60}, {"leftColumn", 66}, {"rightColumn", -66}};
  for (const auto& [name, x] : regions) EXPECT_FLOAT_EQ(Hud().Owner().At(name).LocalPosition().x, x) << name;
}

}  // namespace
}  // namespace vellora::test
