/*
 * Checks when and where the record is stored, which file a load takes, and what becomes of files
 * that cannot be used. DataSave tries its first path as JSON and its second as binary, and returns
 * the path that took the record or an empty text. A load prefers the binary file, writes its
 * content out as JSON and removes it, so a binary file left behind matters to the next start. The
 * merge and cloud tests compare whole records from two places instead. Most checks read the files
 * back, not the record in memory.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_json.h"
#include "game/foundation/save/save_merge.h"
#include "save_fixture.h"
#include "support/warnings.h"

namespace vellora::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using SaveStore = SaveFixture;

// Reads what the file holds at this moment, so a coin count changed in memory shows up here once
// it has been stored.
double StoredCoins(const Files::Path& file) { return save::FromJson(Files::Read(file)).currentCoin; }

TEST_F(SaveStore, AFirstStartStoresANewGame) {
  const auto& record = Load().dataSaveDetail;
  const std::string text = Files::Read(jsonFile);
  // The number of members at the top level; a field added to or taken from the record changes it.
  EXPECT_EQ(nlohmann::json::parse(text).size(), 146u);
  EXPECT_THAT(text,
              StartsWith(R"({"_dailyReward":{"_day":0,"_dayVip":1,"_state":0,"_nextTime":"0001-01-01T00:00:00",)"));
  EXPECT_THAT(text, HasSubstr(R"("totalDistanceRun":0.0,"countDayRating":0,"version":38,)"));
  EXPECT_THAT(text, HasSubstr(R"("TimeToReset":"2027-01-06T14:00:00",)"));
  // The login day is written with its offset from UTC, unlike the other times here, so the pattern
  // leaves the offset open to any time zone.
  EXPECT_THAT(text, ContainsRegex(R"("_dayTime":"2027-01-06T10:00:00[+-][0-9]{2}:[0-9]{2}")"));
  EXPECT_THAT(
      text,
      HasSubstr(
          R"("_retentionFlow":{"_dayLogin":0,"_indexBonus":0,"_state":0,"_timeEnd":"0001-01-01T00:00:00","_typePromo":100,"_dayPlay":0})"));
  // The order of the members is part of the check, and so is the null of an event that is not set.
  EXPECT_TRUE(
      text.ends_with(R"("_specialEventRemoteConfig":null,"_storeCount":1,"_cloudRevision":"","_cloudStoreCount":0})"));
  EXPECT_EQ(SaveGame::_this->CountCharacterUnlock(), 1);
  EXPECT_EQ(record.listCharacterShop[0].ListSkin[0].state, SaveGame::SkinCharacter::enumSkinState::chossing);

  // The text includes _storeCount, so neither a load nor a store without changes may raise it.
  Load().DataSave();
  EXPECT_EQ(Files::Read(jsonFile), text) << "loading changed the record";
}

TEST_F(SaveStore, AnUnreadableSaveIsKeptAside) {
  // Among these are a text cut short, values of the wrong kind, a version too large for 32 bits, a
  // date that is none, and 100,000 nested arrays, which a parser that recurses without a limit
  // would not survive.
  const std::string damaged[] = {"",
                                 "null",
                                 R"({"currentCoin": 5)",
                                 R"({"currentCoin": "many"})",
                                 R"({"version": 99999999999})",
                                 R"({"_dayLogin": {"_dayTime": "yesterday"}})",
                                 std::string(100'000, '[')};
  // The names count up from data.json.bad through data.json.bad.2 to data.json.bad.7, so no copy
  // overwrites an earlier one.
  for (int copy = 1; const std::string& text : damaged) {
    EXPECT_EQ(LoadJson(text).listCharacterShop.size(), 38u);
    EXPECT_EQ(StoredCoins(jsonFile), 0);
    EXPECT_EQ(Files::Read(data / (copy == 1 ? "data.json.bad" : "data.json.bad." + std::to_string(copy))), text);
    ++copy;
  }

  std::string complaint;
  const int listener = Log::AddListener([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) complaint = text;
  });
  // An unusable binary file must not hide a good JSON file: it is moved aside and the JSON is
  // loaded.
  Files::Write(binaryFile, "not a save");
  EXPECT_EQ(LoadJson(R"({"version": 38, "currentCoin": 70})").currentCoin, 70);
  // The listener writes to the local text above, so it is removed before that goes out of scope.
  Log::RemoveListener(listener);
  EXPECT_EQ(Files::Read(data / "data.lumo.bad"), "not a save");
  EXPECT_THAT(complaint, HasSubstr("data.lumo cannot be used"));
}

// A fault of the packaged design data is not the save's: the file stays as it is, and nothing writes over it.
TEST_F(SaveStore, ADesignThatCannotTakeTheSaveLeavesItAlone) {
  Load();
  const std::string progress = R"({"version": 38, "currentCoin": 70, "highScore": 900})";
  Files::Write(jsonFile, progress);
  // The sheet is emptied after the first Load, because that one fills the tables; the second finds
  // a player and leaves them as they are.
  GameDesign::Instance()._FileVellora_Character._SheetCharacter.Assign({});

  SaveGame& game = Load();
  EXPECT_EQ(game.dataSaveDetail.currentCoin, 70);
  EXPECT_EQ(game.dataSaveDetail.listCharacterShop.size(), 0u) << "the record is kept as it was read";
  // The record in memory was never fitted to a design, so the direct store and the one on quitting
  // must both write nothing.
  EXPECT_EQ(game.DataSave(), "");
  game.OnQuit();
  EXPECT_EQ(Files::Read(jsonFile), progress);
  EXPECT_FALSE(Files::Exists(data / "data.json.bad"));
}

// The player hears once that stores fail, and once that one has got through again; every store in between tries.
TEST_F(SaveStore, AFailingStoreIsToldOnceAndSoIsItsRecovery) {
  SaveGame& game = Load();
  const test::Warnings warnings;
  // Load has made data.json a file, so no folder of that name can be made and a path below it
  // cannot be written.
  const std::string blocked = jsonFile / "inside-a-file";
  // Both paths are blocked, so the binary form cannot step in, and three failures must give one
  // warning.
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(game.DataSave(blocked, blocked), "");
  game.dataSaveDetail.currentCoin = 30;
  EXPECT_EQ(game.DataSave(), jsonFile);
  // A second good store adds no further message.
  EXPECT_EQ(game.DataSave(), jsonFile);
  EXPECT_EQ(StoredCoins(jsonFile), 30);
  EXPECT_THAT(warnings.Texts(), testing::ElementsAre(HasSubstr("can't be saved"), HasSubstr("saved again")));
}

TEST_F(SaveStore, ABinarySaveWinsAndKeepsTheChoices) {
  SaveGame& before = Load();
  before.SetUnlockCharacter(4, 0, false);
  // The first call unlocks the character and this one its skin; a skin cannot be unlocked before
  // its character.
  before.SetUnlockCharacter(4, 2, false);
  before.SetCharacterChoosing(4, 2);
  before.SetPetChoosing(3);
  before.dataSaveDetail.currentCoin = 1234;
  before.dataSaveDetail.passedGDPR = true;
  before.dataSaveDetail._specialOffer.emplace()._listPromotion.emplace_back()._indexBonus = 2;
  before.dataSaveDetail._storeCount = 0;  // which the binary form does not carry
  const std::string expected = save::ToJson(before.dataSaveDetail);
  const std::string bytes = save::ToBinary(SaveGame::ConvertFromNewToOld(before.dataSaveDetail));
  // The binary form has no field for the chosen character, so the load has to find it again from
  // the states in the lists.
  EXPECT_EQ(bytes.find("currentCharacterChossing"), std::string::npos);
  EXPECT_LT(bytes.find("passedGDPR"), bytes.find("RatingState"));
  // The older form carries the choices only in the lists; loading derives the rest.
  const auto converted = SaveGame::ConvertFromOldToNew(SaveGame::ConvertFromNewToOld(before.dataSaveDetail));
  EXPECT_EQ(converted.currentCoin, 1234);
  EXPECT_TRUE(converted.passedGDPR);
  EXPECT_EQ(converted.listCharacterShop[4].ListSkin[2].state, SaveGame::SkinCharacter::enumSkinState::chossing);
  Files::Write(binaryFile, bytes);

  Load();
  // Text equal to that of the record before the conversion shows that the choices, the offer and
  // the flags all came through.
  EXPECT_EQ(Files::Read(jsonFile), expected);
  EXPECT_FALSE(Files::Exists(binaryFile));
}

// Two copies that both changed since the one they share: what either earned, spent and bought is in the merge.
TEST_F(SaveStore, AMergeTakesWhatTheOtherCopyEarnedSpentAndBought) {
  using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
  using SkinState = SaveGame::SkinCharacter::enumSkinState;
  using PetState = SaveGame::Pets::enumPetState;
  // A copy, not a reference, since both sides start from it and the merge measures their changes
  // against it.
  const SaveGame::DataSaveDetailNew base = LoadVeteran();
  SaveGame::DataSaveDetailNew ours = base, theirs = base;
  ours.currentCoin += 500;
  ours._star -= 3;
  ours.highScore = 900;
  ours._listPet.at(2)._state = PetState::chossing;
  theirs.currentCoin -= 250;
  theirs._numHeadStart += 2;
  theirs._countRun += 1;
  theirs.ActionPlay += 1;
  theirs.highScore = 700;
  theirs._listPowerUp.at(1)._level += 1;
  theirs.listCharacterShop.at(3).state = CharacterState::chossing;
  theirs.listCharacterShop.at(0).ListSkin.at(1).state = SkinState::unLock;
  theirs._listPet.at(2)._slot.at(1) = true;
  theirs._listWorld.at(1)._unlock = true;

  SaveGame::DataSaveDetailNew merged = ours;
  // The first argument is changed in place; the other two are read.
  save::MergeChanges(merged, theirs, base);
  // Changes to amounts add up: +500 from ours and -250 from theirs leave 250 above the base.
  EXPECT_EQ(merged.currentCoin, base.currentCoin + 250);
  EXPECT_EQ(merged._star, base._star - 3);
  EXPECT_EQ(merged._numHeadStart, base._numHeadStart + 2);
  EXPECT_EQ(merged._countRun, base._countRun + 1);
  EXPECT_EQ(merged.ActionPlay, base.ActionPlay + 1);
  // The high score is not added up: of 900 and 700 the 900 stays.
  EXPECT_EQ(merged.highScore, 900);
  EXPECT_EQ(merged._listPowerUp[1]._level, base._listPowerUp[1]._level + 1);
  EXPECT_EQ(merged.listCharacterShop[3].state, CharacterState::bough) << "owned, and ours is still the one chosen";
  EXPECT_EQ(merged.listCharacterShop[0].ListSkin[1].state, SkinState::unLock);
  // Both sides changed pet 2, ours its state and theirs a slot, and both changes must be there.
  EXPECT_EQ(merged._listPet[2]._state, PetState::chossing);
  EXPECT_TRUE(merged._listPet[2]._slot[1]);
  EXPECT_TRUE(merged._listWorld[1]._unlock);

  // What neither changed, or only ours, stays ours.
  SaveGame::DataSaveDetailNew unchanged = ours;
  save::MergeChanges(unchanged, base, base);
  EXPECT_EQ(save::ToJson(unchanged), save::ToJson(ours));
}

TEST_F(SaveStore, FallsBackToTheBinaryFormOnlyWhileJsonCannotBeWritten) {
  SaveGame& game = Load();
  const std::string blocked = jsonFile / "inside-a-file";
  game.dataSaveDetail.currentCoin = 10;
  EXPECT_EQ(game.DataSave(blocked, blocked), "");
  // The failed store must leave the earlier file whole, with its 0 coins.
  EXPECT_EQ(StoredCoins(jsonFile), 0);

  EXPECT_EQ(game.DataSave(blocked, binaryFile), binaryFile);
  EXPECT_EQ(save::FromBinary(Files::Read(binaryFile)).shared.currentCoin, 10);

  game.dataSaveDetail.currentCoin = 20;
  // The binary file with 10 coins would win at the next load, so a JSON store that succeeds has to
  // put it out of play.
  EXPECT_EQ(game.DataSave(), jsonFile);
  EXPECT_EQ(Load().dataSaveDetail.currentCoin, 20) << "the stale binary file won";
}

TEST_F(SaveStore, StoresEveryMinuteAndOnLosingFocusButNotBeforeTheLoad) {
  Stage();
  // This SaveGame has loaded nothing, and storing it on quitting would replace the player's
  // progress with an empty record.
  Object::Create("early").Add<SaveGame>().OnQuit();
  EXPECT_FALSE(Files::Exists(jsonFile));
  // Load sets up the stage and the tables when there is no player, so the bare stage is dropped
  // first.
  player.reset();

  auto& record = Load().dataSaveDetail;
  record.currentCoin = 1;
  // 59 seconds are still short of the minute; two more make 61 and pass it.
  player->Wait(59);
  EXPECT_EQ(StoredCoins(jsonFile), 0);
  player->Wait(2);
  EXPECT_EQ(StoredCoins(jsonFile), 1);
  record.currentCoin = 2;
  player->SetFocus(false);
  EXPECT_EQ(StoredCoins(jsonFile), 2);
}

TEST_F(SaveStore, TheOtherPlatformsCloudSyncOnlyReportsAnError) {
  SaveGame& game = Load();
  // A result other than Error is set first, so that the Error can come from nothing but the call.
  game._resultSyn = SaveGame::SynResult::LocalIsNew;
  game.AutoSynsIcloud_IOS(true);
  EXPECT_EQ(game._resultSyn, SaveGame::SynResult::Error);
}

TEST_F(SaveStore, ACloudCopyIsNewerOnlyWithMoreProgress) {
  SaveGame& game = Load();
  SaveGame::DataSaveDetailNew cloud = game.dataSaveDetail;
  // With equal progress the local record wins.
  EXPECT_EQ(SaveGame::CheckSyn(cloud, game.dataSaveDetail), SaveGame::SynResult::LocalIsNew);
  // 2^63 is one more than a signed 64-bit number can hold. Read as signed it would be negative and
  // the cloud copy would look older, so the count must stay unsigned through the binary form and
  // the comparison.
  cloud.ActionPlay = 1ull << 63;
  Files::Write(data / "cloud.lumo", save::ToBinary(cloud.ToDataSaveDetail()));
  game.LoadTestCloud();
  EXPECT_EQ(game._resultSyn, SaveGame::SynResult::ServerIsNew);
}

}  // namespace
}  // namespace vellora::test
