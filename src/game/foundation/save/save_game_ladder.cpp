// Brings the record of an older version up to the current one.
#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pack/parser_extension.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"

namespace vellora {
namespace {

using namespace save;
using Record = DataSaveDetailNew;

// Coins paid for one trophy: 7 trophies on locked characters give 3500.
constexpr int kCoinsPerTrophy = 500;
// This character's first trophies were a gift, and are not paid for.
constexpr int kGiftedCharacter = 13;
constexpr int kGiftedTrophies = 900;
// Handed to the player, with its base skin, by the step from version 10.
constexpr int kVeteranCharacter = 23;

/// Version 10 brought stars, pets and signing in, and retired trophies.
void IntroduceStars(SaveGame& game, Record& data) {
  data._isLoginFB = false;
  // The text "null" stands for an absent account value; `DataDefault` uses it for `_FB_ID` and
  // `_DataURL` too.
  data._Auth_ID = data._FB_ID = data._User_Name = data._DataURL = "null";
  data._dataCloudStatus = 1;
  data.stateShowDouble = StateShowDialog::Dialog_Done;
  data.stateSaveTriple = SaveTripleCoin::Save_Complete;
  data.countUseDoubleCoin = 0;
  data._starRule.Reset();
  // Has to be set back to undecided first, since `DecideTrophyConversion` returns at once for any
  // other state.
  data._stateConvertTrophy = 0;
  // Comes before the unlock below: trophies on owned characters are not counted, so the veteran
  // character's own would be lost from the sum if it were unlocked first.
  game.DecideTrophyConversion();
  data._isUseReplayKit = data._showPermissionFaceCame = false;
  data._numDontReplay = 5;
  data._stateOrvaneAds = data._stateLikeFB = data._stateRewardLogin = 0;
  for (const auto relic : {Relic::typeRelic::Golden_Compass, Relic::typeRelic::King_Crown}) {
    // `at` needs a relic list that is already full length. `FitCollections` and the step from
    // version 8 both size it before this point.
    data._listRelic.at(static_cast<int>(relic)).InitDefault(relic);
  }
  game.SetUnlockCharacter(kVeteranCharacter, 0, false);
  data._star = 15;
}

/// What a record needs to get past `version`. The lists and records that a version introduced are not made here: the
/// design sync supplies whatever is missing, at any version.
void Climb(int version, SaveGame& game, Record& data) {
  // Each case is the step away from that version, and a record passes through all later ones too.
  // A later step may therefore overwrite what an earlier one set, so read the cases as a sequence.
  switch (version) {
    case 3:
      data.dailyQuest.CurrentDay5 = 0;
      break;
    case 4:
      data.enabledNotify = data.isShowAskNotify;
      break;
    case 5:
      data.passHintJump = true;
      data.countPlayGame = 0;
      break;
    case 6:
      // The two dialog states and the count of 20 last only until the step from version 10
      // replaces them; `isLikeFB`, `coinDouble` and the time set here survive it.
      data.stateSaveTriple = SaveTripleCoin::Save_None;
      data.stateShowDouble = StateShowDialog::Dialog_None;
      data.isLikeFB = false;
      data.coinDouble = 0;
      data.timeBuyDoubleCoin = Clock::Now().AddHours(24);
      data.countUseDoubleCoin = 20;
      break;
    case 7:
      data.isNewUserApr2017 = false;
      break;
    case 8:
      // The count of 20 is also what the step from version 6 hands out, so a record climbing from
      // there is lowered here as well.
      if (data.countUseDoubleCoin == 20) data.countUseDoubleCoin = 10;
      game.SyncRelic();
      break;
    case 9:
      data._typeCurrentPlay = data._typeCurrentUnlock = TypeDifficult::Hard;
      data._numTimeShift = 5;
      break;
    case 10:
      IntroduceStars(game, data);
      break;
    case 11:
      data._isTopFriend = data._isShadow = true;
      break;
    case 12:
      if (data._specialEvent._state == SpecialEvent::Status::ACTIVE) data._specialEvent.SetPlayFree();
      break;
    case 16:
      // Replaces the plain true set by the step from version 11 with a choice that depends on the
      // device.
      data._isShadow = DeviceSpecific::_levelDevice > DeviceSpecific::kLowLevel;
      break;
    case 17:
      // Valid counts run from 0 to one less than the number of rows: with 6 rows, a count of 6
      // starts the collection again.
      if (data._freeGift._count >= Design()._FileVellora_FreeGift._SheetTime.totalData) data._freeGift.ResetCollect();
      break;
    case 18:
      data._dayLogin = {};
      break;
    case 20:
      data._typeMapPlay = 0;
      break;
    case 21:
      data._beginShowAds = true;
      data._timeShowAds = 0;
      break;
    case 22:
      // Must stay later than the step from version 18, which empties the whole login record.
      data._dayLogin._day = 1;
      data.countDayRating = 0;
      break;
    case 24:
      if (data._specialEvent._round >= 1) data._specialEvent._syncNewContent = 1;
      break;
    case 25:
      data._numRunCollectChest = Design()._FileVellora_ChestInGame._Sheetparam[0].play_time_to_spawn_chest;
      data._chestCollectInDay = 0;
      data._numActiveCoin = 5;
      break;
    case 26:
      data._numHeadStart = 4;
      data._numDoubleScore = 2;
      data._autoHeadStart = data._autoDoubleScore = 2;
      // Copies the login day, which for a record from before version 22 was just set to 1.
      data._freeGift._day = data._dayLogin._day;
      break;
    case 31:
      // Sizes the new world list before the old flags are copied into it by position.
      game.SyncNewWorld();
      for (std::size_t world = 0; world < data._listWorld.size(); ++world) {
        // A world without an old flag counts as locked. `FitFixedLists` runs later and opens world
        // 0 regardless.
        data._listWorld[world]._unlock = world < data._worldUnlock.size() && data._worldUnlock[world];
      }
      break;
    case 36:
      data._startDailyFlow = "5-6-2018";
      break;
    case 37:
      data._listShardSpawn.clear();
      break;
    default:  // the other versions changed nothing that needs mending
      break;
  }
}

}  // namespace

bool SaveGame::SynsNewVersionCode() {
  Record& data = dataSaveDetail;
  // A record from the same or a newer version is left as it is.
  if (data.version >= Current_Version_Code) return false;
  // `data.version` keeps its old value during the climb. A record at 36 takes the steps 36, 37 and
  // 38, the last of which does nothing; a negative version starts at 0.
  for (int version = std::max(data.version, 0); version <= Current_Version_Code; ++version) Climb(version, *this, data);
  // Still tests the version the record came with, so this has to stay above the assignment that
  // follows.
  if (data.version <= 2) data.dayNewApp = 10;
  data.version = Current_Version_Code;
  return true;
}

// Sums the trophies of locked characters that have a trophy price, and turns the sum into coins.
// It changes nothing in the record.
int SaveGame::GetCoinConvertTroply() const {
  const std::vector<int>& trophyPrices = ParserExtension::GDCharacterTest().GetValues();
  const std::vector<CharacterShop>& characters = dataSaveDetail.listCharacterShop;
  // Summed in 64 bits so that neither the sum nor the product with the coin rate overflows before
  // it is clamped to an `int`.
  std::int64_t trophies = 0;
  // The price list and the character list may differ in length; only indexes present in both are
  // counted.
  for (std::size_t index = 0; index < std::min(trophyPrices.size(), characters.size()); ++index) {
    if (trophyPrices[index] <= 0 || characters[index].IsOwned()) continue;
    const int held = characters[index].currentTrophy;
    trophies += index == kGiftedCharacter && held > kGiftedTrophies ? held - kGiftedTrophies : held;
  }
  // The lower bound matters because the ladder runs before `FitAmounts`, so a file's negative
  // trophy counts can still be here.
  return static_cast<int>(std::clamp<std::int64_t>(trophies * kCoinsPerTrophy, 0, std::numeric_limits<int>::max()));
}

void SaveGame::DecideTrophyConversion() {
  constexpr int kUndecided = 0, kNoticeDue = 1, kDone = 2;
  int& state = dataSaveDetail._stateConvertTrophy;
  // No prices means that the design pack was not read. The state stays undecided, and
  // `SynDataSaveFromDesign` asks again at a later fitting.
  if (state != kUndecided || ParserExtension::GDCharacterTest().GetValues().empty()) return;
  state = GetCoinConvertTroply() >= 1 ? kNoticeDue : kDone;
}

}  // namespace vellora
