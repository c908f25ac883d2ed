/*
 * Checks the rules by which play changes a loaded record: unlocking and choosing characters and
 * pets, finishing quest groups, the rolling fifteen minute score, and relic goals that change. The
 * tests call the methods of SaveGame in the order play would and read the record between the
 * calls. Load has to come first, as it also fills the design tables that some tests read or
 * replace.
 */
#include "save_fixture.h"

namespace vellora::test {
namespace {

using SaveProgress = SaveFixture;
using SkinState = SaveGame::SkinCharacter::enumSkinState;

TEST_F(SaveProgress, CharactersAreUnlockedBeforeTheirSkins) {
  SaveGame& game = Load();
  const auto& characters = game.dataSaveDetail.listCharacterShop;
  game.AddShardCharacter(1, 3);
  // With the character still locked, this call unlocks the character and leaves skin 2 locked; the
  // same call again then reaches the skin.
  game.SetUnlockCharacter(1, 2, false);
  EXPECT_EQ(characters[1].ListSkin[2].state, SkinState::isLock);
  game.SetUnlockCharacter(1, 2, false);
  game.AddShardCharacter(1, 3);
  // The 3 shards from before the unlock must be gone by now, or this would be 6.
  EXPECT_EQ(characters[1].currentShard, 3);

  game.SetCharacterChoosing(1, 2);
  EXPECT_EQ(characters[0].ListSkin[0].state, SkinState::unLock);
  EXPECT_EQ(game.GetSkinCharacterPlaying(), 2);
  EXPECT_EQ(game.GetIndexCharacterForm(1), 1);
  EXPECT_EQ(game.GetIndexCharacterForm(2), 0);
  // Skin 3 does not exist, and the failed choice must leave character 1 as the one played.
  EXPECT_THROW(game.SetCharacterChoosing(1, 3), std::out_of_range);
  EXPECT_EQ(game.GetCharacterPlaying(), 1);

  game.SetUnlockAllCharacter();
  game.SetUnlockAllPet();
  EXPECT_EQ(game.CountCharacterUnlock(), 38);
  EXPECT_TRUE(game.CharacterTrophyCollectAll());
  game.SetPetChoosing(2);
  game.SetPetChoosing(5);
  // Choosing pet 5 puts pet 2 back to owned, so that one pet is chosen at a time.
  EXPECT_EQ(game.dataSaveDetail._listPet[2]._state, SaveGame::Pets::enumPetState::bough);
}

TEST_F(SaveProgress, FinishingAGroupEarnsItsMultiplier) {
  SaveGame& game = Load();
  auto& record = game.dataSaveDetail;
  const auto& quests = Design()._FileVellora_Challenges._Sheetquest_design;
  EXPECT_EQ(game.CurrentMultiScore, 1);

  record.countPerfectJump = 5;
  game.ComplateAllQuest();
  game.ConfigCurrentMultiScore();
  EXPECT_EQ(game.CurrentMultiScore, quests[0].score_multiplier);
  // Groups are three rows long, so row 3 opens the second group and row 4 belongs to it.
  EXPECT_EQ(game.NextMultiScore, quests[3].score_multiplier);
  EXPECT_EQ(record.countPerfectJump, 0);
  EXPECT_TRUE(game.HasQuest(Design().QuestKindOf(quests[4].quest_id)));

  while (!game.IsCompleteQuestDesign()) game.ComplateAllQuest();
  // With no group left to move to, the last one is marked complete by hand and finished once more.
  record.questState.assign(3, SaveGame::enumQuestState::Complete);
  game.ComplateAllQuest();
  game.ConfigCurrentMultiScore();
  EXPECT_TRUE(game.CompleteGroupQuest()) << "the last group must not start again";
  EXPECT_EQ(game.CurrentMultiScore, quests[quests.totalData - 3].score_multiplier);
}

TEST_F(SaveProgress, TheFifteenMinuteScoreRollsOnAcrossALoad) {
  double total = 0;
  // Goes through _this, not a reference, because the Load in the middle replaces the SaveGame.
  const auto runMinutes = [&](int minutes, double score) {
    while (minutes-- > 0) SaveGame::_this->OnCompelteIndexOfStorePool(score, [&](double sum) { total = sum; });
  };
  Load();
  runMinutes(10, 100);
  SaveGame::_this->DataSave();
  EXPECT_EQ(Load().GetCurrentIndexOfStoreQuest15Min(), 10);
  runMinutes(5, 10);
  // Ten minutes at 100 from before the load and five at 10 after it give 1050.
  EXPECT_EQ(total, 1050);
  runMinutes(20, 1);
  // The window holds 15 minutes, so twenty at 1 push out the older scores and give 15, not 20.
  EXPECT_EQ(total, 15);
}

TEST_F(SaveProgress, ARelicsProgressKeepsItsShareOfAChangedGoal) {
  SaveGame& game = Load();
  auto& sheet = GameDesign::Instance()._FileVellora_Relic._SheetRelics;
  std::vector<design::RelicRow> rows(sheet.begin(), sheet.end());
  rows[1].old_value = 40;
  rows[1].value = 100;
  rows[2].old_value = 0;
  rows[2].value = 100;
  sheet.Assign(rows);

  auto& relics = game.dataSaveDetail._listRelic;
  relics[1]._currentValue = 10;
  relics[2]._currentValue = 10;
  relics[3]._currentValue = 0;
  for (const int type : {1, 2, 3}) relics[type].SyncNewValue(static_cast<save::Relic::typeRelic>(type));
  // 10 of the old goal of 40 is a quarter, and a quarter of 100 is 25.
  EXPECT_EQ(relics[1]._currentValue, 25);
  EXPECT_EQ(relics[2]._currentValue, 10) << "a goal that was never set before is left alone";
  EXPECT_EQ(relics[3]._currentValue, 0);
}

}  // namespace
}  // namespace vellora::test
