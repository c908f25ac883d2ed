/*
 * Tests the friends' leaderboard, from the stored list of entries to the cards and pictures drawn
 * from it. LocalFriendList holds the entries, AddFriend and the walk over the network's friends
 * feed them, and HudTopRun shows them as cards. Several tests first sign in another player, or
 * write accounts and records straight into the services' database, and then boot, because the walk
 * reads them after the start. The entries are a live list behind a reference, so tests copy what
 * they want to compare across a Load.
 */
#include "engine/core/application.h"
#include "engine/core/templates.h"
#include "engine/io/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/friends/friend_interface.h"
#include "game/services/friends/hud_friend_list.h"
#include "game/services/friends/hud_social_cotroller.h"
#include "game/services/friends/hud_top_run.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/services_test.h"
#include "game/services/social/fb_controller.h"
#include "platform/local/database.h"
#include "support/receiver.h"

namespace vellora::test {
namespace {

struct Friends : ServicesTest {
  static std::vector<UserInfo>& Entries() { return LocalFriendList::Instance->_saveDetail._listFriend; }

  static const UserInfo& Entry(const std::string& authId) {
    // GetCurrentRank gives -1 for an unknown id. As an index that becomes a huge number, so at()
    // throws and the test fails instead of reading a wrong entry.
    return Entries().at(LocalFriendList::Instance->GetCurrentRank(authId));
  }

  static std::vector<std::string> Cards() {
    std::vector<std::string> cards;
    for (const FriendInterface* card : HudTopRun::Instance->Owner().GetAllInChildren<FriendInterface>()) {
      // A card reads as rank, name and score, such as "1 Best 1,000,000", with the text exactly as
      // drawn.
      cards.push_back(card->_rank->GetText() + " " + card->_name->GetText() + " " + card->_score->GetText());
    }
    return cards;
  }

  // Ann's record names her picture on a host of this machine; Bob, whose settings name `bobsPictureHost`, is shown it.
  FriendInterface& ShowAnnsPictureFrom(const std::string& bobsPictureHost) {
    // The picture's odd size, 30 by 20, is what the tests later look for on the avatar to tell
    // that it was really loaded.
    Bitmap(30, 20).SavePng(data / "picture.png");
    pictures.Answer("/1/picture", 200, Files::Read(data / "picture.png"));
    // This address must be set before Ann signs in, so that her record carries it. Bob's own
    // setting replaces it further down, before his boot.
    UseSettings({{"socialPictureHost", pictures.Address()}});
    SignInEarlier("Ann", {{"highScore", 60}});
    SwitchProfile("bob");
    UseSettings({{"socialPictureHost", bobsPictureHost}});
    BootRegular();
    // Signed out, the board offers the sign-in. Once Bob is in and the dialog is dismissed, the
    // board is opened a second time to show the friends.
    Play("wait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nuntil \"Join your Friends!\" 3\nwait 1\ntap @signIn\n" +
         SignInAs("Bob") + "wait 3\ntap \"Later\"\nwait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nwait 3");

    const std::vector<FriendInterface*> cards = HudTopRun::Instance->Owner().GetAllInChildren<FriendInterface>();
    EXPECT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards.at(0)->_name->GetText(), "Ann");
    return *cards.at(0);
  }

  Receiver pictures;
};

TEST_F(Friends, AFirstStartStoresThePlayerAndTwentyRivals) {
  BootRegular();
  ASSERT_TRUE(Files::Exists(data / "friendlist.data"));
  // A copy, because the Load below refills the list that Entries refers to.
  const std::vector<UserInfo> made = Entries();
  LocalFriendList::Instance->Load();
  ASSERT_EQ(Entries().size(), 21u);
  EXPECT_EQ(std::ranges::count(Entries(), true, &UserInfo::_localFriend), 20);
  // Compared position by position, so the saved order has to survive as well as the ids.
  for (size_t entry = 0; entry < made.size(); ++entry) EXPECT_EQ(Entries()[entry]._Auth_ID, made[entry]._Auth_ID);
  EXPECT_EQ(LocalFriendList::Instance->_saveDetail._version, 1);
  EXPECT_EQ(LocalFriendList::Instance->_saveDetail._indexFriend, -1);
}

TEST_F(Friends, ADamagedFileBecomesThePlayerAndTwentyRivalsWhoThenStay) {
  // Forty equal bytes that do not form a readable list; the start has to replace them rather than
  // fail.
  Files::Write(data / "friendlist.data", std::string(40, '\x05'));
  BootRegular();
  ASSERT_EQ(Entries().size(), 21u);
  // Highest score first, so an index in the list doubles as a rank counted from zero.
  EXPECT_TRUE(std::ranges::is_sorted(Entries(), std::greater{}, &UserInfo::_Score));
  EXPECT_TRUE(LocalFriendList::Instance->IsMy(20));
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank(), 20) << "below every rival";
  // Among friends alone the player is first, as the twenty rivals are not counted there.
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRankFriend(), 0);

  const UserInfo best = Entries().front();
  LocalFriendList::Instance->Load();
  EXPECT_EQ(Entry(best._Auth_ID)._Score, best._Score);
}

TEST_F(Friends, AFriendWhoPullsAheadCanBeChasedAgain) {
  // A best of 500 puts the player above Ann's 400 and below her 600.
  BootRegular(R"({"highScore": 500})");
  const auto report = [](double score) {
    LocalFriendList::Instance->AddFriend(UserInfo("ann", "1", "Ann", "", "", score));
    return std::pair(Entry("ann")._Score, Entry("ann")._passChallenge);
  };
  report(400);
  // Ann's 400 is the lowest score, so hers is the last entry. The mark is set by hand, as if the
  // player had passed her.
  Entries().back()._passChallenge = true;
  // A lower report changes nothing: the 400 stays and so does the mark. The 600 that follows beats
  // the player's 500, raises the score and clears the mark.
  EXPECT_EQ(report(300), std::pair(400.0, true));
  EXPECT_EQ(report(600), std::pair(600.0, false));
  // The 21 entries of the first start and one for Ann, as all three reports carry the same id.
  EXPECT_EQ(Entries().size(), 22u);
}

TEST_F(Friends, OfThousandsTheBestFewHundredAreKeptAndShownWithThePlayer) {
  SignInEarlier("Ann");
  // Friends of the network's, as many as the entries below: more than it lists, so none is forgotten.
  platform::Database(options.game.servicesDir / "services.db")
      .Run(
          "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 5001) "
          "INSERT INTO accounts (id, name, salt, password_hash) SELECT i, 'Player ' || i, '', '' FROM n");
  Boot();
  Entries().clear();
  for (int i = 0; i < 5000; ++i) {
    // The second argument runs from 2 to 5001, the ids of the accounts inserted above, and the
    // scores from 100 to 5099.
    Entries().emplace_back("friend-" + std::to_string(i), std::to_string(i + 2), "Friend", "", "", 100 + i);
  }
  // The player's 50 is below every other score, so this entry stays only because it is the
  // player's.
  Entries().emplace_back("user-1", "1", "Ann", "", "", 50);
  LocalFriendList::Instance->Save();
  LocalFriendList::Instance->Load();
  // Late's 99 is below all the friends and should be dropped; Best's million should push its way
  // in at the top.
  LocalFriendList::Instance->AddFriend(UserInfo("late", "9999", "Late", "", "", 99));
  LocalFriendList::Instance->AddFriend(UserInfo("best", "9998", "Best", "", "", 1e6));

  ASSERT_EQ(Entries().size(), LocalFriendList::kMaxEntries);
  EXPECT_EQ(Entry("best")._Score, 1e6);
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank("late"), -1);
  // friend-4000 scores 4100 and has 999 higher friends besides Best, so its absence shows that the
  // cap is in the hundreds.
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank("friend-4000"), -1);
  // The player takes the last kept place, whatever their true rank among the thousands would be.
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank(), static_cast<int>(LocalFriendList::kMaxEntries) - 1);

  Play("wait 3\ntap \"Later\"\nwait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nwait 2");
  const std::vector<std::string> cards = Cards();
  ASSERT_EQ(cards.size(), LocalFriendList::kMaxEntries);
  EXPECT_EQ(cards.front(), "1 Best 1,000,000");
  EXPECT_EQ(cards.back(), std::to_string(LocalFriendList::kMaxEntries) + " Ann 50");
}

TEST_F(Friends, AnotherAccountOnTheSameServicesIsShownAndCanBePassed) {
  SignInEarlier("Annabella Rose", {{"highScore", 60}});
  SwitchProfile("bob");
  BootRegular(R"({"_isTopFriend": true})");
  LocalFriendList::Instance->_saveDetail._indexFriend = 5;  // Left past the end by an earlier walk.
  Play("wait 3\ntap @settingTab\nwait 1.5\ntap @topRunTitle\nuntil \"Join your Friends!\" 3\nwait 1\ntap @signIn\n" +
       SignInAs("Bob") + "wait 3");
  Play("expect \"You Unlocked\"\ntap \"Later\"\nwait 3");
  EXPECT_EQ(SaveGame::Data()._stateRewardLogin, 2);

  Play("tap @settingTab\nwait 1.5\ntap @topRunTitle\nwait 2");
  // The name is cut to nine characters and dots on the card.
  EXPECT_THAT(Cards(), testing::ElementsAre("1 Annabella... 60", "2 Bob 0"));
  // The walk started over from the stale 5 and came to its end, which leaves the index at 0.
  EXPECT_EQ(LocalFriendList::Instance->_saveDetail._indexFriend, 0);
  // The friends come back in two ways, first with the back key and then with the friends' tab.
  Play("tap @tournamentTab\nwait 1.5\nexpect \"No tournament\"\nkey Escape\nwait 1.5\nexpect \"Annabella\"");
  Play("tap @tournamentTab\nwait 1.5\ntap @friendTab\nwait 1.5\nexpect \"Annabella\"\nabsent \"No tournament\"");

  Play("tap @runTab\nwait 2\ntap @start\nautopilot 15");
  // Fifteen seconds of running take Bob past Ann's 60 points. She was the first account, hence
  // user-1.
  EXPECT_TRUE(Entry("user-1")._passChallenge);
}

// 520 other accounts: the friends come in pages up to the cap, and are looked up a hundred at a time.
TEST_F(Friends, TheWalkFindsManyFriendsQuicklyAndTrustsARecordOnlyForItsOwnersId) {
  SignInEarlier("Ann", {{"highScore", 60}});
  platform::Database database(options.game.servicesDir / "services.db");
  // Counts from 2 to 521, as Ann already holds account 1. Both inserts below share this prefix so
  // that accounts and records match.
  const std::string others = "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 521) ";
  database.Run(others + "INSERT INTO accounts (id, name, salt, password_hash) SELECT i, 'Player ' || i, '', '' FROM n");
  database.Run(others +
               "INSERT INTO records SELECT 'user-' || i, json_object('_Auth_ID', 'user-' || i, '_FB_ID', CAST(i AS "
               "TEXT), '_Name', 'Player ' || i, '_Score', 900, '_DataURL', 'cloud:users_Data/user-1/save.dat') FROM n");
  // Records that claim another's id, or the player's own, as a server that checked nothing might hold them.
  database.Run("UPDATE records SET record = json_set(record, '$._Auth_ID', 'user-6', '$._Score', 950) WHERE owner = ?",
               {"user-5"});
  // The same trick against the player: user-7's record claims to be user-1 with 990 points.
  database.Run("UPDATE records SET record = json_set(record, '$._Auth_ID', 'user-1', '$._Score', 990) WHERE owner = ?",
               {"user-7"});
  Boot();
  Play("wait 12");

  EXPECT_EQ(FBController::Instance->_friendList.size(), size_t{FBController::kMaxFriends});
  EXPECT_EQ(Firebase_Data::Instance->_stateLoadFriend, Firebase_Data::StateInfo::COMPLETE);
  EXPECT_EQ(LocalFriendList::Instance->_saveDetail._indexFriend, 0);
  // Ids 2 to 501 make 500 friends, so 501 is the last one inside the cap and 502 the first outside
  // it.
  EXPECT_EQ(Entry("user-501")._Name, "Player 501");
  EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank("user-502"), -1) << "past the cap";

  EXPECT_EQ(Entry("user-6")._Name, "Player 6");
  // The 900 is from user-6's own record; the 950 claimed in user-5's has not replaced it.
  EXPECT_EQ(Entry("user-6")._Score, 900);
  // A record whose id differs from its owner is dropped whole, so the claimants have no entry
  // under their own ids either.
  for (const char* claimant : {"user-5", "user-7"}) EXPECT_EQ(LocalFriendList::Instance->GetCurrentRank(claimant), -1);
  EXPECT_EQ(std::ranges::count(Entries(), std::string("user-1"), &UserInfo::_Auth_ID), 1);
  // Still the player's own score, not the 990 claimed for them.
  EXPECT_EQ(Entry("user-1")._Score, 60);
  // Another player's save address is theirs alone: none is kept.
  for (const UserInfo& entry : Entries()) EXPECT_TRUE(entry._DataURL == "null" || entry._Auth_ID == "user-1");
}

TEST_F(Friends, AFriendsPictureIsFetchedFromTheAddressInTheirRecord) {
  FriendInterface& ann = ShowAnnsPictureFrom(pictures.Address());
  EXPECT_TRUE(WaitForNetwork([&] { return ann._avatar->NativeSize() == Vec2(30, 20); }));
  const std::vector<Received> requests = pictures.Requests();
  EXPECT_EQ(std::ranges::count(requests, std::string("/1/picture"), &Received::path), 1) << "Bob's own may come first";

  EXPECT_EQ(HudTopRun::Instance->GetPrevTag(), HudTopRun::Tag::NONE);
  Play("tap @tournamentTab\nwait 1");
  // Leaving the board from the tournament tab must record where to return to; before the change of
  // tab there was nothing to return to.
  HudTopRun::Instance->InitOut();
  EXPECT_EQ(HudTopRun::Instance->GetPrevTag(), HudTopRun::Tag::Friend) << "the back key returns to the friends";
}

// Else a friend could make the game ask anything of this machine or its network.
TEST_F(Friends, AFriendsPictureOnThisMachineIsRefusedUnlessThePlayerNamedItsHost) {
  FriendInterface& ann = ShowAnnsPictureFrom("https://pictures.example");
  // Time for a wrongly allowed request to arrive, since the checks below prove an absence.
  Play("wait 2");
  EXPECT_NE(ann._avatar->NativeSize(), Vec2(30, 20));
  EXPECT_TRUE(pictures.Requests().empty());
}

TEST_F(Friends, TheMenuStripInvitesASignedOutPlayer) {
  BootRegular();
  auto& strip = Templates::Spawn<HudSocialCotroller>("services/social_strip", &HudController::Instance->Owner());
  Play("wait 0.1\nabsent @socialStrip");
  // Spawning alone shows nothing: the strip appears after InitSocial and SetIn, and SetOut hides
  // it again.
  strip.InitSocial();
  strip.SetIn();
  Play("wait 0.5\nexpect \"Sign in to see your friends\"");
  strip.SetOut();
  Play("wait 0.5\nabsent @socialStrip");

  // This brings the strip back without a call to SetIn. Nobody is signed in, so it holds no cards.
  strip.InitFriendList();
  Play("wait 0.5\nexpect @socialStrip");
  EXPECT_EQ(strip.Owner().At("cards").ChildCount(), 0);
  const float width = HudSocialCotroller::GetWorldCornersWidth(strip.Owner().Require<ui::Rect>());
  EXPECT_GT(width, Screen::Width() / 2) << "the strip spans most of the menu";
  EXPECT_LT(width, Screen::Width());
  // Ten letters are one too many: nine are kept and dots added. The short name below comes back
  // whole, two-byte letter included.
  EXPECT_EQ(HudSocialCotroller::TrimName("Alexandria"), "Alexandri...");
  EXPECT_EQ(HudSocialCotroller::TrimName("Zoë"), "Zoë");
}

}  // namespace
}  // namespace vellora::test
