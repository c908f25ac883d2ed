/*
 * Runs the game's web features against a Receiver that gives prepared answers and records the
 * requests, so a test can check both what was sent and what the game did with the reply. Settings
 * that point at the Receiver are put in place before Stage or BootRegular starts the scene.
 * Replies arrive in their own time, so the tests wait on a condition with WaitForNetwork, or call
 * Http::Shutdown, before they read a result.
 */
#include <cstdlib>

#include "engine/core/templates.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/links.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/ads/cross_promotion_popup.h"
#include "game/services/friends/hud_social_cotroller.h"
#include "game/services/services_test.h"
#include "game/services/web/ratting_analytics.h"
#include "game/services/web/www_handler.h"
#include "support/receiver.h"

namespace vellora::test {
namespace {

struct Web : ServicesTest {
  // Every call overwrites the same picture.png, so the returned bytes are the lasting copy, while
  // the file holds just the latest picture.
  std::string Png(int width, int height) const {
    Bitmap(width, height).SavePng(data / "picture.png");
    return Files::Read(data / "picture.png");
  }

  Receiver receiver;
};

TEST_F(Web, ARatingIsOnePostOfFourFieldsAndIsNotRetried) {
  UseSettings({{"ratingFormUrl", receiver.Address("/form")}});
  receiver.Answer("/form", 500);
  Stage();
  Object::Create("ratings").Add<RattingAnalytics>().SendRattingAnalytics("my_id_001", "null", "2", "  too hard ");
  ASSERT_TRUE(WaitForNetwork([&] { return !receiver.Requests().empty(); }));
  // Leaves room for a second post after the 500; without this wait the count of one below would
  // prove nothing about retries.
  Play("wait 60");
  Http::Shutdown();

  ASSERT_EQ(receiver.Requests().size(), 1u);
  EXPECT_EQ(receiver.Requests()[0].body,
            "entry.2031089900=my_id_001&entry.1666076953=null&entry.1382221148=2&entry.486491834=too+hard");
}

TEST_F(Web, AHouseAdRequestIsSignedAndOnlyAGoodReplyIsKept) {
  UseSettings({{"houseAdUrl", receiver.Address("/ads/v1/delivery")},
               {"houseAdProviderId", "P"},
               {"houseAdSecretKey", "SECRET"}});
  BootRegular();
  // Makes one attempt with the given reply and tells whether an ad counts as received. The flag is
  // not reset between attempts, so the good reply has to come last.
  const auto request = [&](int status, const std::string& reply) {
    receiver.Answer("/ads/v1/delivery", status, reply);
    OrvaneAdsController::Instance->InitOrvaneAds();
    Http::Shutdown();
    Play("wait 0.1");
    return GameManagerConrol::Instance->_orvaneAdsComplete;
  };
  // The body here is sound JSON, so the status alone must lead to the refusal; the next case has a
  // good status and a body that is not JSON.
  EXPECT_FALSE(request(500, R"({"title": "Broken"})"));
  EXPECT_FALSE(request(200, "<html>"));
  EXPECT_TRUE(request(200, R"({"title": "Tides", "link": "https://a.example"})"));
  EXPECT_EQ(GameManagerConrol::Instance->_adsInfo.title, "Tides");

  const std::string body = receiver.Requests().back().body;
  // The salt differs from request to request, so it is read back from the body: 5 skips the length
  // of "salt=" and 16 is the length of the salt.
  const std::string salt = body.substr(body.find("salt=") + 5, 16);
  const std::string device = Device::UniqueIdentifier();
  // The secret goes into the hash but not into the body. With salt S and device D the signed text
  // is "provider-id:P.device-id:D.S.SECRET", joined with colons and dots, unlike the form encoding
  // that is posted.
  const std::string sign = ToHex(Sha256("provider-id:P.device-id:" + device + "." + salt + ".SECRET"), true);
  EXPECT_THAT(salt, testing::MatchesRegex("[A-Z]{16}"));
  EXPECT_EQ(body, "provider-id=P&device-id=" + device + "&salt=" + salt + "&sign=" + sign);
}

TEST_F(Web, ADownloadReplacesAPictureOnlyWithASoundOne) {
  receiver.Answer("/good", 200, Png(40, 20));
  // The body is a complete picture, so an image of 8 by 8 would show that the 404 had been
  // overlooked.
  receiver.Answer("/missing", 404, Png(8, 8));
  receiver.Answer("/vast", 200, Png(4000, 1));
  // A PNG's signature and IHDR chunk take 33 bytes, so 40 bytes give a readable size and then
  // break off inside the next chunk's header.
  receiver.Answer("/cut", 200, Png(8, 8).substr(0, 40));
  Stage();
  auto& image = Templates::Spawn(Markup::Parse("<Image/>", "stage")).Require<ui::Image>();
  // The good picture comes first, and the 40 by 20 it sets must outlast the rest. The file address
  // names a real 8 by 8 picture, left by the last Png call, so it is refused for its scheme and
  // not for its content.
  for (const std::string& address :
       {receiver.Address("/good"), receiver.Address("/missing"), receiver.Address("/vast"), receiver.Address("/cut"),
        "file://" + (data / "picture.png").string(), std::string("portrait:../x")}) {
    const RoutineHandle download = image.Start(WWWHandler::LoadImageAsync(address, image));
    ASSERT_TRUE(WaitForNetwork([&] { return !download.IsRunning(); }));
    EXPECT_EQ(image.NativeSize(), Vec2(40, 20)) << address;
  }
}

TEST_F(Web, TheHandlerFetchesAtOnceAndTheFriendStripAfterItsDelay) {
  receiver.Answer("/good", 200, Png(40, 20));
  UseSettings({{"socialPictureHost", receiver.Address()}});  // friends' pictures come from this machine
  Stage();
  auto& handler = Object::Create("web").Add<WWWHandler>();
  auto& image = Templates::Spawn(Markup::Parse("<Image/>", "stage")).Require<ui::Image>();
  handler.LoadUrlToImage(receiver.Address("/good"), image);
  ASSERT_TRUE(WaitForNetwork([&] { return image.NativeSize() == Vec2(40, 20); }));

  auto& avatar = Templates::Spawn(Markup::Parse("<Image/>", "stage")).Require<ui::Image>();
  const RoutineHandle download = avatar.Start(HudSocialCotroller::DownloadAvatar(avatar, receiver.Address("/good"), 1));
  Play("wait 0.5");
  // Halfway through the delay of 1 the Receiver has still seen just the handler's request; the
  // second follows when the delay is over.
  EXPECT_EQ(receiver.Requests().size(), 1u);
  ASSERT_TRUE(WaitForNetwork([&] { return !download.IsRunning(); }));
  EXPECT_EQ(avatar.NativeSize(), Vec2(40, 20));
  EXPECT_EQ(receiver.Requests().size(), 2u);
}

TEST_F(Web, TheHouseAdsIconIsFetchedOnlyOnceAnAdHasArrived) {
  receiver.Answer("/icon", 200, Png(40, 20));
  BootRegular();
  GameManagerConrol& game = *GameManagerConrol::Instance;
  auto& image = Templates::Spawn(Markup::Parse("<Image/>", "stage")).Require<ui::Image>();
  // The address is known before the first SetIcon, so the flag alone holds that call back. One
  // request for two calls shows that the first sent nothing.
  game._adsInfo.icon = receiver.Address("/icon");
  game.SetIcon(image);
  game._orvaneAdsComplete = true;
  game.SetIcon(image);
  ASSERT_TRUE(WaitForNetwork([&] { return game._downloadIconComplete; }));
  EXPECT_EQ(image.NativeSize(), Vec2(40, 20));
  EXPECT_EQ(std::ranges::count(receiver.Requests(), "/icon", &Received::path), 1);
}

TEST_F(Web, CrossPromotionOffersTheOneGameThatIsNotInstalled) {
  // A desktop entry below XDG_DATA_HOME marks a game as installed on Linux. The variable is set
  // before the boot, so the game looks in the test's folder from the start.
  Files::Write(data / "share/applications/com.example.owned.desktop", "");
  setenv("XDG_DATA_HOME", (data / "share").c_str(), 1);
  // Of the three names the first is installed and the last has characters that would add a
  // parameter to the store link, which leaves embers.
  UseRemoteSettings(R"({"key_store_url_android": "com.example.owned,com.example.embers,bad&id=1"})");
  BootRegular();
  std::vector<std::string> opened;
  Links::SetHandler([&](const std::string& address) { opened.push_back(address); });
  CrossPromotionPopup& popup = *CrossPromotionPopup::_this;

  popup.CheckAndLoad();
  Play("wait 1\ntap @promotedGame\nwait 1\ntap @install");
  EXPECT_THAT(popup.Owner().At("banner").Require<ui::Image>().SpriteName(), testing::HasSubstr("embers"));
  EXPECT_THAT(opened, testing::ElementsAre("market://details?id=com.example.embers"));
  EXPECT_THAT(Files::Read(data / "analytics.jsonl"),
              testing::HasSubstr(R"("CROSS_PROMOTION_INSTALL_CLICK","params":{"com.example.embers":1})"));
  Play("key Escape\nwait 1\nabsent @install");
  Play("tap @promotedGame\nwait 1\nexpect @install\ntap @closePromotion\nwait 1\nabsent @install");
}

TEST_F(Web, TheRatingDialogPostsOnceForEachRating) {
  UseSettings({{"ratingFormUrl", receiver.Address("/form")}});
  BootRegular();
  const std::pair<const char*, const char*> ratings[] = {
      {"tap @star2\nwait 2\ntap @review\ntype \"too windy\"\ntap @yes", "=2&entry.486491834=too+windy"},
      {"tap @star5", "=5&entry.486491834="}};
  // The Receiver keeps earlier posts, so the index moves on with the loop: the first round waits
  // for 1 request and reads number 0, the second waits for 2 and reads number 1. A rating without
  // a typed review ends in an empty field.
  for (size_t posts = 0; const auto& [script, ending] : ratings) {
    HudController::Instance->AskForRating();
    Play(fmt::format("wait 1\n{}\nwait 2\nkey Escape\nwait 1", script));
    ASSERT_TRUE(WaitForNetwork([&] { return receiver.Requests().size() > posts; }));
    EXPECT_THAT(receiver.Requests()[posts++].body, testing::EndsWith(ending));
  }
  EXPECT_THAT(Events("game_rating", "Star"), testing::ElementsAre("2", "5"));
}

}  // namespace
}  // namespace vellora::test
