/*
 * Drives the game's modal dialog over a freshly booted menu, partly by taps and partly by direct
 * calls, and checks the traces it leaves: the save, the controller's stack of screens, the time
 * scale and the camera blur. The tests boot with a few save fields set in JSON where the case
 * depends on them. Waits of about 0.7 seconds let a slide finish before the next step, and a
 * shorter wait is used where the point is to catch the dialog in motion.
 */
#include "screens_test.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/run/camera/camera_control.h"
#include "game/screens/dialog/dialog.h"

namespace vellora::test {
namespace {

using DialogTest = ScreensTest;

// Read from the design sheet, so the expected balance follows a change of price. Row 5 has to
// remain the Head Start row.
int PriceOfHeadStart() { return Design()._FileVellora_Shop._SheetSingle_Use[5].coin_price; }

// The scale starts at 0.5 so that giving back the earlier speed can be told from a plain reset to
// 1. The second opening happens with time already stopped: if it stored the scale anew, it would
// store 0, and No would leave the game frozen.
TEST_F(DialogTest, QuitQuestionOpenedOverItselfStillGivesTimeBack) {
  BootToMenu();
  Time::SetScale(0.5f);
  Hud().AskToQuit();
  Hud().AskToQuit();
  player->Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  Press("@no");
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU});
  EXPECT_FALSE(CameraControl::_this->_isBlurCamera);
}

TEST_F(DialogTest, BoostsAreBoughtByHoldingAnArrowAndThenArmed) {
  BootToMenu(R"({"_numHeadStart": 0, "_star": 100000.0})");
  Press("@start");
  Press("@headStart");
  Press("@yes");
  ASSERT_TRUE(Sees("Buy Boosts"));

  // The finger is fed straight to the input at the arrow's place on screen, with Began and Ended
  // apart, so that it stays down through the three seconds. The hold and the one tap on the other
  // arrow together must leave 99, charged at 99 times the single price.
  const Vec2 more = Hud()._dialog->Owner().At("more").Require<ui::Rect>().ScreenPosition();
  Input::FeedFinger(1, TouchPhase::Began, more);
  player->Wait(3);
  Input::FeedFinger(1, TouchPhase::Ended, more);
  player->Wait(0.1);
  player->Tap("@fewer");
  Press("@buyBoosts");
  EXPECT_EQ(Save()._numHeadStart, 99);
  EXPECT_EQ(Save()._star, 100000 - 99 * PriceOfHeadStart());

  // The purchase is proved by use: arming the boost and running takes one of the 99.
  Press("@headStart");
  Press("@run");
  player->Wait(0.5);
  EXPECT_EQ(Save()._numHeadStart, 98);
  EXPECT_EQ(Save()._countRun, 13);
}

// In the save 1 is an armed boost and 2 one that is off. Head Start begins off with two in stock,
// so its toggle can go on and off again; Double Score begins armed with none in stock.
TEST_F(DialogTest, ABoostToggleShowsItsOnOrOffPicture) {
  BootToMenu(R"({"_numHeadStart": 2, "_autoHeadStart": 2, "_numDoubleScore": 0, "_autoDoubleScore": 1})");
  Press("@start");
  // The return type is spelt out because the lambda would otherwise return a copy of the image
  // instead of the one on screen.
  const auto icon = [](const char* toggle) -> const ui::Image& {
    return Hud()._dialog->Owner().At(toggle).At("icon").Require<ui::Image>();
  };
  // None left turns Double Score off, and off is its own picture rather than a greyed one.
  EXPECT_EQ(Save()._autoDoubleScore, 2);
  EXPECT_EQ(icon("doubleScore").SpriteName(), "icons/scoredoubler_off");
  EXPECT_EQ(icon("headStart").SpriteName(), "icons/headstart_off");
  Press("@headStart");
  EXPECT_EQ(icon("headStart").SpriteName(), "icons/headstart");
  EXPECT_TRUE(Hud()._dialog->Owner().At("headStart").At("tick").IsActiveSelf());
  Press("@headStart");
  EXPECT_EQ(icon("headStart").SpriteName(), "icons/headstart_off");
  EXPECT_FALSE(icon("doubleScore").Grey() || icon("headStart").Grey());
}

TEST_F(DialogTest, GivingUpOnBuyingBoostsLeadsBackToTheSelection) {
  BootToMenu(R"({"_numHeadStart": 0, "_star": 0.0})");
  Press("@start");
  // Three ways out of the question about an empty boost: refuse it, accept and close the purchase,
  // or try to buy with no stars and answer yes to what follows. Their lengths 1, 2 and 3 name the
  // failing one in the message.
  const std::vector<std::string> errands[] = {{"@no"}, {"@yes", "@close"}, {"@yes", "@buyBoosts", "@yes"}};
  for (const auto& taps : errands) {
    Press("@headStart");
    for (const std::string& target : taps) Press(target);
    EXPECT_TRUE(Sees("Select Boosts")) << taps.size();
  }
  Press("@close");
  EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU});
  EXPECT_EQ(Save()._numHeadStart, 0);
}

// A low score asks for a written review and a high one goes straight to the thanks. Later puts the
// state to 0, after which the question opens again; four stars end at -1.
TEST_F(DialogTest, RatingGoesThroughItsStages) {
  BootToMenu(R"({"RatingState": 3})");
  Hud().AskForRating();
  player->Wait(1);
  EXPECT_FALSE(Sees("@close"));
  Press("@star2");
  ASSERT_TRUE(Sees("WRITE A REVIEW"));
  Play("tap @review\ntype \"too windy\"");
  Press("Later");
  EXPECT_EQ(Save().RatingState, 0);

  Hud().AskForRating();
  player->Wait(1);
  // What was typed before Later must not reappear in the new dialog.
  EXPECT_EQ(Hud()._dialog->Owner().At("review").Require<ui::TextInput>().GetText(), "");
  Press("@star4");
  EXPECT_TRUE(Sees("Thanks for your feedback."));
  // The thanks sit in the middle of the box's free area, not in its top half.
  player->Wait(1);
  const Object& box = Hud()._dialog->Owner().At("box");
  const auto screenBox = [&box](std::string_view path) { return box.At(path).Require<ui::Rect>().ScreenBox(); };
  const ui::Box area = screenBox("shade");
  const ui::Box heart = screenBox("ratePanel/thanksHeart");
  const ui::Box words = screenBox("ratePanel/desc");
  // The allowance is a tenth of the area's height: in an area 400 high the heart's centre may lie
  // up to 40 off.
  EXPECT_NEAR(heart.Centre().y, area.Centre().y, area.Size().y * 0.1f);
  EXPECT_TRUE(heart.Contains(words.Centre()));
  Play("key Escape\nwait 1");
  EXPECT_FALSE(Hud().IsDialogShown());
  EXPECT_EQ(Save().RatingState, -1);
}

// The handler is called directly, as a second tap would need the button to be still within reach.
// The final 1 given to InitDialog is the world to unlock, and its price may leave the 1000 stars
// just once.
TEST_F(DialogTest, ASecondYesPaysNothingMore) {
  BootToMenu();
  Hud().InitDialog(Dialog::TypeDialog::Unlock_World, "Unlock", "", {}, 1);
  player->Wait(1);
  Hud()._dialog->OnButtonYes();
  Hud()._dialog->OnButtonYes();
  EXPECT_TRUE(Save()._listWorld[1]._unlock);
  EXPECT_EQ(Save()._star, 1000 - Design()._FileVellora_World._SheetWorld[1].star);
}

TEST_F(DialogTest, ADialogOpenedOverAClosingOneLetsItFinishFirst) {
  BootToMenu();
  Hud().AskToQuit();
  Play("wait 0.7\ntap @no");
  // Asked for right after No, while the quit question is still leaving. The scale of 1 shows that
  // the first dialog got to give time back, and the stack must hold one dialog, not two.
  Hud().PopupDialogCoin(101'500);
  player->Wait(1);
  EXPECT_TRUE(Sees("You need 1,500 more coins."));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Hud().Screens(), (Stack{Status::_MAINMENU, Status::_DIALOG}));
}

TEST_F(DialogTest, EveryTypeOpensAndCloses) {
  using Type = Dialog::TypeDialog;
  BootToMenu();
  // Walks the enum by number, so a type added after Single_Use_X5 would not be covered until this
  // bound moves.
  for (int value = 0; value <= static_cast<int>(Type::Single_Use_X5); ++value) {
    // Closing the like page leads on to a reward.
    if (Type{value} == Type::LikeFB) continue;
    Hud().InitDialog(Type{value}, "Title", "Text", {}, 4);
    Play("wait 0.7\nkey Escape\nwait 0.7");
    EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU}) << value;
    EXPECT_EQ(Time::Scale(), 1) << value;
    EXPECT_FALSE(CameraControl::_this->_isBlurCamera) << value;
  }
  EXPECT_THROW(Hud()._dialog->BuyBoost(1, 4), std::logic_error);
}

// Two samples a tenth of a second apart show the direction as well as the movement: x rises
// towards 0 on the way in and rises beyond 0 on the way out.
TEST_F(DialogTest, TheBoxSlidesInFromTheLeftAndOutToTheRight) {
  BootToMenu();
  Hud().AskToQuit();
  const Object& box = Hud()._dialog->Owner().At("box");
  player->Wait(0.1);
  const float entering = box.LocalPosition().x;
  player->Wait(0.1);
  EXPECT_LT(entering, box.LocalPosition().x);
  EXPECT_LT(box.LocalPosition().x, 0);
  player->Wait(0.6);
  EXPECT_EQ(box.LocalPosition().x, 0);

  player->Tap("@no");
  player->Wait(0.1);
  const float leaving = box.LocalPosition().x;
  EXPECT_GT(leaving, 0);
  player->Wait(0.1);
  EXPECT_GT(box.LocalPosition().x, leaving);
}

// Answers that close onto the bare menu, each with the one button its opener shows.
TEST_F(DialogTest, EveryAnswerOntoTheBareMenuTakesTheBlurAway) {
  using Type = Dialog::TypeDialog;
  BootToMenu();
  // No and Yes tell InitDialog which buttons to show. Login_FB has neither, so its answer is the
  // close button.
  const struct {
    Type type;
    bool No, Yes;
    const char* answer;
  } answers[] = {{Type::Buy_More_Star, true, true, "@yes"},
                 {Type::Buy_More_Coin, true, true, "@yes"},
                 {Type::Diffcult_Lock, false, true, "@yes"},
                 {Type::Comfirm, false, true, "@yes"},
                 {Type::Login_FB, false, false, "@close"}};
  for (const auto& [type, No, Yes, answer] : answers) {
    Hud().InitDialog(type, "Title", "Text", {}, {}, No, Yes);
    player->Wait(0.7);
    // Without the blur being on here, the check after the answer would prove nothing.
    ASSERT_TRUE(CameraControl::_this->_isBlurCamera) << int(type);
    Press(answer);
    EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU}) << int(type);
    EXPECT_FALSE(CameraControl::_this->_isBlurCamera) << int(type);
  }
}

TEST_F(DialogTest, ABuyThatClosesTheCollectionLeavesOnlyTheMenuBeneath) {
  BootToMenu();
  for (const char* target : {"@zezezasTab", "@skin2", "@buy", "@yes"}) Press(target);
  player->WaitUntilVisible("@titleLogo", 10);
  EXPECT_EQ(Hud().Screens(), Stack{Status::_MAINMENU});
  // Escape doubles as a check of the stack: it asks to quit when the menu is all there is, where a
  // leftover page would close instead.
  Play("wait 1\nkey Escape\nwait 0.7");
  EXPECT_TRUE(Sees("Do you want to quit this game?"));
}

}  // namespace
}  // namespace vellora::test
