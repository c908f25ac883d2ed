/*
 * Checks how a stored record is brought up to version 38 and into its ranges while it is loaded.
 * The tests put a JSON or binary file in the save folder, or change a loaded record in place, and
 * then look at the dataSaveDetail that results. Load starts a new SaveGame and switches the one
 * before it off, so a reference taken earlier still shows the older record. ExpectWhole holds what
 * a loaded record must have, whatever its source lacked. The trophy tests also need the design
 * pack, whose workers must be joined before its answers count.
 */
#include <limits>

#include "engine/core/threads.h"
#include "game/foundation/design/pack/design_data_parser.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_json.h"
#include "save_fixture.h"

namespace vellora::test {
namespace {

using SaveMigration = SaveFixture;

// The sizes must hold even when the source had null, short or absent lists, since the tests index
// the lists directly. An ASSERT in here leaves just this helper, and the calling test goes on.
void ExpectWhole(const SaveGame::DataSaveDetailNew& record) {
  EXPECT_EQ(record.version, 38);
  EXPECT_EQ(record.listCharacterShop.size(), 38u);
  EXPECT_EQ(record._listRelic.size(), 38u);
  EXPECT_EQ(record.questState.size(), 3u);
  EXPECT_EQ(record.listQuestScoreIn15MinDetail.size(), 15u);
  ASSERT_EQ(record._listPowerUp.size(), 4u);
  EXPECT_EQ(record._listPowerUp[3]._type, SaveGame::PowerUp::enumPowerUp::Head_Start);
  EXPECT_TRUE(record._listWorld.at(0)._unlock);
  EXPECT_GT(record.dailyQuest.TimeToReset, Clock::Now());
}

TEST_F(SaveMigration, EveryVersionArrivesWholeInBothForms) {
  for (int version = 0; version <= 38; ++version) {
    SCOPED_TRACE(version);
    // Doubled braces come out as single ones, so the lone pair takes the version. The two nulls
    // are sections that must be rebuilt, not left empty.
    const auto& fromJson = LoadJson(fmt::format(
        R"({{"version": {}, "currentCoin": 321, "_star": 3, "questState": null, "_freeGift": null}})", version));
    save::DataSaveDetail legacy;
    legacy.shared.version = version;
    legacy.shared.currentCoin = 321;
    legacy.shared._star = 3;
    Files::Write(binaryFile, save::ToBinary(legacy));

    // The braces copy both records. The JSON file is still in the folder at the second load, and
    // the binary one must win over it. That load also removes the binary file, so the next version
    // starts from JSON alone.
    for (const auto& record : {fromJson, Load().dataSaveDetail}) {
      ExpectWhole(record);
      EXPECT_EQ(record.currentCoin, 321);
      // Each grant has its own last version. Version 10, for example, is past the limits of 2 and
      // 9 and gets 0 and Normal, but it still gets 15 stars, character 23 and 4 head starts.
      EXPECT_EQ(record.dayNewApp, version <= 2 ? 10 : 0);
      EXPECT_EQ(record._typeCurrentUnlock,
                version <= 9 ? SaveGame::TypeDifficult::Hard : SaveGame::TypeDifficult::Normal);
      EXPECT_EQ(record._star, version <= 10 ? 15 : 3);
      EXPECT_EQ(record.listCharacterShop[23].IsOwned(), version <= 10);
      EXPECT_EQ(record._numHeadStart, version <= 26 ? 4 : 0);
    }
  }
  // The older list of flags becomes entries of _listWorld.
  EXPECT_TRUE(LoadJson(R"({"version": 31, "_worldUnlock": [true, true]})")._listWorld[1]._unlock);
  // A version above 38 is kept as it stands, not lowered.
  EXPECT_EQ(LoadJson(R"({"version": 39})").version, 39);
}

TEST_F(SaveMigration, ValuesOutOfRangeAreBroughtBack) {
  const auto& record = LoadJson(R"({"version": 38, "currentCoin": -1, "_star": -1, "currentCharacterChossing": 99,
      "currentCharacterSkin": 9, "indexPetChossing": 99, "currentQuestGroup": 999, "_dayCollectChest": -4,
      "_dailyReward": {"_day": 30}, "_listPowerUp": [{"_level": 50}], "_freeGift": {"_count": 40, "_state": 2},
      "_listShardSpawn": [{"_charIndex": 77}], "_dailyFlow": {"_state": 1, "_typePromo": 55}})");
  ExpectWhole(record);
  // A currency of -1 comes back as an amount to play with, while the infinite amount in the binary
  // test becomes 0.
  EXPECT_EQ(record.currentCoin, 2000);
  EXPECT_EQ(record._star, 15);
  EXPECT_EQ(record.currentCharacterChossing, 0);
  EXPECT_EQ(record.currentCharacterSkin, 0);
  // A pet index out of range falls to -1, unlike the character's, which falls to 0.
  EXPECT_EQ(record.indexPetChossing, -1);
  // A group past the last one is read as a finished quest design.
  EXPECT_TRUE(SaveGame::_this->IsCompleteQuestDesign());
  EXPECT_EQ(record._dayCollectChest, 0);
  // _day runs from 0 to 27, so 30 is cut to the last of 28 days.
  EXPECT_EQ(record._dailyReward._day, 27);
  EXPECT_EQ(record._listPowerUp[0]._level, 9);
  EXPECT_EQ(record._freeGift._count, 0);
  // An entry for a character beyond the 38 is dropped whole, not moved to another index.
  EXPECT_TRUE(record._listShardSpawn.empty());
  EXPECT_FALSE(record._dailyFlow.IsEnable());
}

// Play makes none of these; a file, or a copy from another device, may hold any of them.
TEST_F(SaveMigration, AbsurdNumbersAreFittedInEveryRecordAndList) {
  const auto& record = LoadJson(R"({"version": 38, "ActionPlay": 999999, "_star": 1e308, "currentCoin": 1e300,
      "bestDistance": -1, "highScore": -5, "totalDistanceRun": 1e308, "_numHeadStart": -7, "_numDoubleScore": -2,
      "countPerfectJump": -3, "totalCoinCollect": -1e308, "_countRun": -4, "coinDouble": 1e20,
      "countUseDoubleCoin": -1, "maxRoadChestPerDay": -1, "RatingState": -1,
      "listCharacterShop": [{"currentShard": -4, "currentTrophy": -9}], "_listRelic": [{"_currentValue": -1e300}],
      "listAchivementDetail": [{"_percent": 500}, {"_percent": -3}],
      "listQuestScoreIn15MinDetail": [{"ScoreGet": 1e308, "SecondEnd": -60}]})");
  // The JSON gives a single character, relic and quest score, and the lists must still be filled
  // up to 38, 38 and 15.
  ExpectWhole(record);
  EXPECT_EQ(record.ActionPlay, 999999u) << "a counter of progress, which only grows";
  // Amounts held stop at 999,999,999, but the total distance and ScoreGet stop at 1e15.
  EXPECT_EQ(record._star, 999'999'999);
  EXPECT_EQ(record.currentCoin, 999'999'999);
  EXPECT_EQ(record.coinDouble, 999'999'999);
  EXPECT_EQ(record.bestDistance, 0);
  EXPECT_EQ(record.highScore, 0);
  EXPECT_EQ(record.totalDistanceRun, 1e15);
  EXPECT_EQ(record._numHeadStart, 0);
  EXPECT_EQ(record._numDoubleScore, 0);
  EXPECT_EQ(record.countPerfectJump, 0);
  EXPECT_EQ(record.totalCoinCollect, 0);
  EXPECT_EQ(record._countRun, 0);
  EXPECT_EQ(record.listCharacterShop[0].currentShard, 0);
  EXPECT_EQ(record.listCharacterShop[0].currentTrophy, 0);
  EXPECT_EQ(record._listRelic[0]._currentValue, 0);
  EXPECT_EQ(record.listAchivementDetail[0]._percent, 100);
  EXPECT_EQ(record.listAchivementDetail[1]._percent, 0);
  EXPECT_EQ(record.listQuestScoreIn15MinDetail[0].ScoreGet, 1e15);
  EXPECT_EQ(record.listQuestScoreIn15MinDetail[0].SecondEnd, 0);
  // Where -1 means something, it stays.
  EXPECT_EQ(record.countUseDoubleCoin, -1);
  EXPECT_EQ(record.maxRoadChestPerDay, -1);
  EXPECT_EQ(record.RatingState, -1);
}

// The binary form holds what JSON cannot.
TEST_F(SaveMigration, NumbersThatAreNoNumbersBecomeNothing) {
  save::DataSaveDetail legacy;
  // The current version keeps the migration grants out; a version of 10 or lower would set _star
  // to 15.
  legacy.shared.version = 38;
  legacy.shared._star = std::numeric_limits<double>::quiet_NaN();
  legacy.shared.currentCoin = -std::numeric_limits<double>::infinity();
  legacy.shared.highScore = std::numeric_limits<double>::infinity();
  Files::Write(binaryFile, save::ToBinary(legacy));
  const auto& record = Load().dataSaveDetail;
  EXPECT_EQ(record._star, 0);
  EXPECT_EQ(record.currentCoin, 0);
  // Infinity does not go to an upper limit as 1e300 coins do; it becomes 0.
  EXPECT_EQ(record.highScore, 0);
}

// A copy from elsewhere goes through the very fitting of a file, and the player's own record is left alone.
TEST_F(SaveMigration, ARecordFromElsewhereIsFittedAsAFileIsAndTheHeldOneStays) {
  // The records are compared as text, times included, so the clock is set before either is fitted.
  Clock::Simulate(Clock::Now());
  const std::string damaged = R"({"version": 30, "_star": 1e308, "_numHeadStart": -7, "currentCharacterChossing": 99,
      "listCharacterShop": [{"state": 2}], "_listPet": [{"_state": 2}, {"_state": 3}], "currentQuestGroup": 999})";
  SaveGame& game = Load();
  // These values differ from those of a new game and of the damaged copy, so any write to the held
  // record would show.
  game.dataSaveDetail.currentCoin = 4321;
  game._currentCharPlay = 5;
  const std::string held = save::ToJson(game.dataSaveDetail);

  const std::string fitted = save::ToJson(game.Fitted(save::FromJson(damaged)));
  EXPECT_EQ(save::ToJson(game.dataSaveDetail), held);
  EXPECT_EQ(game._currentCharPlay, 5);
  // This has to come last, because it overwrites the file and puts a new SaveGame in the place of
  // the held one.
  EXPECT_EQ(fitted, save::ToJson(LoadJson(damaged)));
}

TEST_F(SaveMigration, FlowsSkipValuesOfTheWrongKind) {
  // Inside a flow a value of the wrong kind is passed over and the rest is still read, whereas
  // text in currentCoin makes a whole file unreadable.
  const auto& record = LoadJson(R"({"version": 38, "currentCoin": 9, "_dailyFlow": null,
      "_retentionFlow": {"_typePromo": 4, "_state": "on", "_timeEnd": 7, "_dayLogin": 4294967299, "extra": []}})");
  EXPECT_EQ(record.currentCoin, 9);
  EXPECT_EQ(record._dailyFlow._typePromo, Promotion::None);
  EXPECT_EQ(record._retentionFlow._typePromo, Promotion::Slo_Mo);
  // 4294967299 is 2^32 + 3, and its low 32 bits leave 3.
  EXPECT_EQ(record._retentionFlow._dayLogin, 3);
  EXPECT_FALSE(record._retentionFlow.IsEnable());
}

TEST_F(SaveMigration, AChangedQuestStartsItsGroupAfresh) {
  EXPECT_EQ(LoadJson(R"({"version": 38, "countLanding": 7})").countLanding, 7);
  // Quest types other than those of the group void the progress counted for it, so the 7 goes back
  // to 0.
  EXPECT_EQ(LoadJson(R"({"version": 38, "countLanding": 7, "questType": [90, 91, 92]})").countLanding, 0);
}

TEST_F(SaveMigration, OnlyLockedCharactersTrophiesAreConverted) {
  SaveGame& game = Load();
  auto& characters = game.dataSaveDetail.listCharacterShop;
  characters[3].currentTrophy = 2;
  characters[4].currentTrophy = 50;
  // Of these 903 just 3 count. With the 2 of character 3, and the 50 of character 4 left out once
  // it is unlocked, that makes 5 trophies at 500 coins.
  characters[13].currentTrophy = 903;
  game.SetUnlockCharacter(4, 0, false);
  EXPECT_EQ(game.GetCoinConvertTroply(), 0) << "with no design pack";

  DesignDataParser pack;
  pack.Initialize();
  Workers::JoinAll();
  EXPECT_EQ(game.GetCoinConvertTroply(), (2 + 3) * 500);
}

TEST_F(SaveMigration, TrophiesAreJudgedOnlyByADesignPackThatWasRead) {
  // Version 9 still had trophies; this player holds two for a locked character.
  Files::Write(jsonFile, R"({"version": 9, "listCharacterShop": [{}, {}, {}, {"currentTrophy": 2}]})");
  // A pointer, because each Load makes another SaveGame and a reference could not be moved to it.
  SaveGame* game = &Load();
  EXPECT_EQ(game->dataSaveDetail._stateConvertTrophy, 0) << "undecided while the pack is unread";
  // The stored record has version 38, so the second load cannot tell from the version that a
  // decision is due; the undecided 0 has to carry that.
  game->DataSave();

  DesignDataParser pack;
  pack.Initialize();
  Workers::JoinAll();
  game = &Load();
  EXPECT_EQ(game->dataSaveDetail._stateConvertTrophy, 1) << "the notice is due at the next start with the pack";
  EXPECT_EQ(game->GetCoinConvertTroply(), 2 * 500);
}

}  // namespace
}  // namespace vellora::test
