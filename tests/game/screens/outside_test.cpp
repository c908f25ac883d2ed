/*
 * Checks the ways out of the game: links to mail, web pages and the store, and the sharing of a
 * picture. BootWithAddresses puts the addresses on disk, boots, and then diverts opened links into
 * a list, so no browser starts and the tests can compare what was asked for. StayAway plays the
 * player's absence by taking the focus away and giving it back.
 */
#include "screens_test.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/links.h"
#include "game/services/friends/local_friend_list.h"

namespace vellora::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// What leads out of the game, and what happens when the player comes back.
class OutsideTest : public ScreensTest {
 protected:
  void BootWithAddresses(const std::string& changes) {
    Files::Write(data / "settings.json", R"({"supportEmail": "help@a.example", "makerPageUrl": "https://a.example/news",
        "socialPageUrl": "https://a.example/like", "storePageUrl": "https://a.example/store"})");
    BootToMenu(changes);
    Links::SetHandler([this](const std::string& address) { opened.push_back(address); });
  }

  // StayAway(4) loses the focus for four seconds, and the last second gives the game time to react
  // to the return.
  void StayAway(int seconds) { Play(fmt::format("focus off\nwait {}\nfocus on\nwait 1", seconds)); }

  std::vector<std::string> opened;
};

TEST_F(OutsideTest, TheSettingsLinksOpenAMailAndTwoPages) {
  BootWithAddresses("{}");
  for (const char* target : {"@settingTab", "@contact", "@gamePage", "@makerPage"}) Press(target);
  const auto mail = AllOf(StartsWith("mailto:help@a.example?subject="), HasSubstr("Vellora%20-%20Google%20Play"),
                          HasSubstr("&body=Please%20Enter"));
  // ElementsAre fixes both order and number, so a link opened twice or by the wrong button fails.
  EXPECT_THAT(opened, ElementsAre(mail, "https://a.example/like", "https://a.example/news"));
}

TEST_F(OutsideTest, ALinkWithNoAddressIsNotOffered) {
  Files::Write(data / "settings.json", R"({"makerPageUrl": "https://a.example/news"})");
  BootToMenu("{}");
  Press("@settingTab");
  EXPECT_FALSE(Sees("@contact"));
  EXPECT_FALSE(Sees("@gamePage"));
  EXPECT_TRUE(Sees("@makerPage"));
}

TEST_F(OutsideTest, WithNoLinkAtAllTheSettingsPageClosesInOnItsSwitches) {
  BootToMenu("{}");
  Press("@settingTab");
  Play("wait 1");
  const ui::Box page = BoxOf("settings");
  const ui::Box switches = BoxOf("switches");
  // Box coordinates grow upwards, so the left side is the gap above the switches and the right
  // side the gap below. They may differ by one pixel, and on a page 600 high the upper gap must
  // stay under 60.
  EXPECT_NEAR(page.max.y - switches.max.y, switches.min.y - page.min.y, 1);
  EXPECT_LT(page.max.y - switches.max.y, 0.1f * page.Size().y);
}

TEST_F(OutsideTest, OnlyARealVisitToTheLikePageIsThanked) {
  BootWithAddresses(R"({"_stateLikeFB": 1})");
  Press("@LikeFB");
  Press("Like Now!");
  EXPECT_THAT(opened, ElementsAre("https://a.example/like"));
  StayAway(2);
  EXPECT_FALSE(Sees("Thanks for your feedback."));

  // The state is put back by hand so that the longer absence starts from an opened page, whatever
  // the short one left behind.
  Hud()._varLike._state = HudController::varLikeConfig::kPageOpened;
  StayAway(4);
  EXPECT_TRUE(Sees("Thanks for your feedback."));
  Press("@close");
  EXPECT_TRUE(Hud()._hudOpenReward);
}

TEST_F(OutsideTest, WithNoPageToOpenTheLikeButtonGoesStraightToTheReward) {
  BootToMenu(R"({"_stateLikeFB": 1})");
  Press("@LikeFB");
  Press("Like Now!");
  // No absence is played here: the reward has to be open right after the press.
  EXPECT_TRUE(Hud()._hudOpenReward);
}

TEST_F(OutsideTest, FiveStarsOpenTheStoreAndALaterAbsenceLeavesOtherDialogsAlone) {
  BootWithAddresses(R"({"RatingState": 3, "_stateLikeFB": 1})");
  Hud().AskForRating();
  player->Wait(1);
  Press("@star5");
  EXPECT_THAT(opened, ElementsAre("https://a.example/store"));
  Press("@close");

  Press("@start");
  // Four seconds away is enough to earn thanks in the like test, so a dialog that ignores such a
  // return is really being tested.
  StayAway(4);
  EXPECT_TRUE(Sees("Select Boosts"));
}

TEST_F(OutsideTest, SharingHandsOverAPictureAndStopsTheFriendPanelsRing) {
  BootWithAddresses("{}");
  player->OffscreenDisplay();
  LocalFriendList::Instance->AddFriend(UserInfo("friend-id", "7", "Marigold", "", "", 3000));
  Hud()._friendID = "friend-id";
  Hud().LoadFriendChallenge(0);
  player->Wait(1);
  Press("@share");
  ASSERT_THAT(opened, ElementsAre(EndsWith("capture.png")));
  // P is not a hex digit, so the escape ends before it and the literal is the first four bytes of
  // the PNG signature.
  EXPECT_THAT(Files::Read(data / "capture.png"), StartsWith("\x89PNG"));
  player->Wait(5);
  EXPECT_TRUE(Sees("Marigold"));
}

}  // namespace
}  // namespace vellora::test
