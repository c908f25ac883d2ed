// Fits the record to the design tables. A new game is a fresh record, fitted, with a few gifts.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/quest_counters.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"

namespace vellora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;

// `SyncNewWorld` addresses worlds 0 and 1 directly, and each has an area sheet of its own.
constexpr int kWorldCount = 2;
// Bounds the daily quest's `CurrentIndex` to 0 through 4.
constexpr int kDailyQuestDays = 5;
// What a balance that has gone negative is put back to, and the most that one can hold.
constexpr double kRepairedCoins = 2000;
constexpr double kRepairedStars = 15;
// Caps coins, stars and `coinDouble` alike.
constexpr double kMostBalance = 999'999'999;
// No count or total of play grows past this; up to it, whole numbers stay exact in a double.
constexpr double kMostCount = 1e15;
constexpr float kMostPercent = 100;
// Once given away with its base skin already chosen.
constexpr int kBlossomCharacter = 22;

/// Grows or cuts the list at its end, so that entries keep their index. Says whether it had to.
template <class T>
bool Fit(std::vector<T>& list, int size, const T& filler = {}) {
  // Compared before resizing, since afterwards the sizes would agree.
  const bool changes = std::ssize(list) != size;
  // Five entries fitted to 3 lose the last two; fitted to 8 they gain three copies of the filler.
  // A negative size is taken as 0, because `resize` would read it as a huge unsigned number.
  list.resize(std::max(size, 0), filler);
  return changes;
}

template <class Index>
void ClampIndex(Index& index, int count) {
  // With a count of 4, 7 becomes 3 and -2 becomes 0. A count of 0 also gives 0, so the result is a
  // usable index only if the list has an entry. The casts let enums pass through as well.
  index = static_cast<Index>(std::clamp(static_cast<int>(index), 0, std::max(count - 1, 0)));
}

template <class Enum>
void ClampEnum(Enum& value, Enum last) {
  // Treats the enum as running from 0 to `last` without gaps, so `last` must be its highest value.
  ClampIndex(value, static_cast<int>(last) + 1);
}

// Every number of the record, however deep, ends finite and within kMostCount either way.
template <class T>
void FitNumbers(T& value) {
  // The branches are chosen at compile time by type, and structs, optionals, vectors and arrays
  // are walked down to their numbers. Integers, strings and enums match no branch and stay as they
  // are. `std::vector<bool>` is left out because its entries are proxies that cannot bind to
  // `auto&`.
  if constexpr (std::is_floating_point_v<T>) {
    // Clamping alone would let NaN through, since comparisons with it are false; NaN and both
    // infinities become 0.
    value = std::isfinite(value) ? std::clamp<T>(value, -kMostCount, kMostCount) : T{0};
  } else if constexpr (HasMembers<T>) {
    value.Members([](std::string_view, auto& member) { FitNumbers(member); });
  } else if constexpr (kIsOptional<T>) {
    if (value) FitNumbers(*value);
  } else if constexpr ((kIsVector<T> || kIsArray<T>)&&!std::is_same_v<T, std::vector<bool>>) {
    for (auto& entry : value) FitNumbers(entry);
  }
}

void AtLeastZero(auto&... amounts) {
  ((amounts = std::max(amounts, std::remove_reference_t<decltype(amounts)>{})), ...);
}

int SkinCount(const design::CharacterRow& row) {
  // The base skin is there for each character, and the first empty column ends the count: 5, 0, 9
  // in the three columns gives 2 skins, not 3.
  return row.skin_1 == 0 ? 1 : row.skin_2 == 0 ? 2 : row.skin_3 == 0 ? 3 : 4;
}

void CloseIfUnknown(auto& flow) {
  // A promotion outside the span from `Head_Start` to `Collector_Pack` cannot be shown, so its
  // flow is closed.
  if (flow._typePromo < Promotion::Head_Start || flow._typePromo > Promotion::Collector_Pack) flow.Close();
}

}  // namespace

void SaveGame::DataDefault() {
  // Replaces the whole record, so nothing of an earlier game remains; `data` refers to the held
  // record, not to a copy.
  DataSaveDetailNew& data = dataSaveDetail = {};
  // Written at the current version, a new game has no ladder steps to take.
  data.version = Current_Version_Code;
  FitCollections();
  FitFixedLists();
  // Needs the character and skin lists that `FitCollections` has just filled, as it indexes both
  // with `at`.
  SetCharacterChoosing(0, 0);

  // These starting amounts match what the steps from versions 9, 25 and 26 give to an older
  // record.
  data._numHeadStart = 4;
  data._numDoubleScore = 2;
  data._numActiveCoin = 5;
  data._numTimeShift = 5;
  data._autoHeadStart = data._autoDoubleScore = 2;
  data._numRunCollectChest = Design()._FileVellora_ChestInGame._Sheetparam[0].play_time_to_spawn_chest;

  data.isSoundOn = data.isMusicOn = true;
  data.isShowAskNotify = false;
  data._isShadow = DeviceSpecific::_levelDevice > DeviceSpecific::kLowLevel;

  data._beginShowAds = true;
  // Counted from the moment the game is created, by the device's clock.
  data._timeDelayShowAds = Clock::Now().AddHours(1);
  data.timeBuyDoubleCoin = Clock::Now().AddHours(24);
  data.countUseDoubleCoin = -1;

  data._Auth_ID = "my_id_001";  // how the friends list knows the player before any sign-in
  data._User_Name = "Player";
  data._FB_ID = data._DataURL = "null";
}

// The order matters: lists get their lengths, the ladder mends old values, indexes are clamped to
// those lengths, the choices are rebuilt from them, and the amounts are bounded last.
void SaveGame::SynDataSaveFromDesign() {
  DataSaveDetailNew& data = dataSaveDetail;
  // First, because the quest check and the ladder index these lists with `at`.
  FitCollections();
  // Runs before the ladder raises `version`, while the number still tells the record's age;
  // versions 0 and 1 are not checked against the design.
  if (data.version > 1) SysNewQuest(false);
  SynsNewVersionCode();
  // A record that climbed the ladder while the design pack could not be read is settled at a start that reads it.
  DecideTrophyConversion();
  FitFixedLists();
  ClampIndexes();
  RestoreChoices();
  // Last, so that it also bounds whatever the ladder and the other steps have written.
  FitAmounts();
}

SaveGame::DataSaveDetailNew SaveGame::Fitted(DataSaveDetailNew record) {
  // The fitting works on the held record, whose place the other one takes meanwhile.
  struct Swap {
    // Remembers the two derived indexes too, because `SetCharacterChoosing` and `SetPetChoosing`
    // overwrite them for the visiting record.
    Swap(SaveGame& save, DataSaveDetailNew& other)
        : save(save), other(other), chosen{save._currentCharPlay, save.petIndexChoosing} {
      std::swap(save.dataSaveDetail, other);
    }
    // Runs on a throw as well as on a return, so the held record and its derived indexes come back
    // even when the fitting fails.
    ~Swap() {
      std::swap(save.dataSaveDetail, other);
      std::tie(save._currentCharPlay, save.petIndexChoosing) = chosen;
    }
    SaveGame& save;
    DataSaveDetailNew& other;
    std::pair<int, int> chosen;
  };
  const Swap swap(*this, record);
  SynDataSaveFromDesign();
  // The copy for the caller is made before `swap` is destroyed, so it holds the fitted record and
  // not the one being put back.
  return dataSaveDetail;
}

// A file may hold any number at all; play makes none of these negative, nor a balance or a total without bound.
void SaveGame::FitAmounts() {
  DataSaveDetailNew& data = dataSaveDetail;
  // Must come first: `std::max`, `std::min` and `std::clamp` leave a NaN in place, so the bounds
  // below work only on finite numbers.
  FitNumbers(data);
  // A negative balance is repaired rather than zeroed: -50 coins become 2000, while exactly 0
  // stays 0. Too large a balance is cut to the cap further down.
  if (data.currentCoin < 0) data.currentCoin = kRepairedCoins;
  if (data._star < 0) data._star = kRepairedStars;
  data.currentCoin = std::min(data.currentCoin, kMostBalance);
  data._star = std::min(data._star, kMostBalance);
  // Unlike the two balances above, a negative amount here becomes 0.
  data.coinDouble = std::clamp(data.coinDouble, 0.0, kMostBalance);

  AtLeastZero(data.totalDistanceRun, data.highScore, data.bestDistance, data.countPlayGame, data._countRun,
              data.ranking, data._timeShowAds, data.achivementSecondPlay);
  // The same tables as in `ResetQuestVar`, so a counter added to them is covered in both places.
  for (const auto count : save::kQuestCounts) AtLeastZero(data.*count);
  for (const auto total : save::kQuestTotals) AtLeastZero(data.*total);
  AtLeastZero(data.countDayRating, data.currentRoadChestCollected, data.countLandingOneTouch, data.dayNewApp,
              data._numDontReplay, data._numTimeShift, data._countPlay, data._numRunCollectChest,
              data._chestCollectInDay, data._numActiveCoin, data._numHeadStart, data._numDoubleScore,
              data._numAdsShowInDay);
  AtLeastZero(data.achivementScorePoint, data.achivementScorePointOnAir, data.achivementCoinCollect);
  AtLeastZero(data.achivementCountPerfectJump, data.achivementCountPerfectLanding, data.achivementTrophyTake);
  for (CharacterShop& character : data.listCharacterShop) AtLeastZero(character.currentShard, character.currentTrophy);
  for (Relic& relic : data._listRelic) AtLeastZero(relic._currentValue);
  for (AchivementDetail& achievement : data.listAchivementDetail) {
    achievement._percent = std::clamp(achievement._percent, 0.0f, kMostPercent);
  }
  for (QuestScoreIn15MinDetail& minute : data.listQuestScoreIn15MinDetail)
    AtLeastZero(minute.SecondEnd, minute.ScoreGet);
}

// Each step sizes its lists to the design sheets and leaves existing entries at their index. The
// returned flags are ignored here, since the later steps of the fitting run either way.
void SaveGame::FitCollections() {
  SyncCharacter();
  SyncAchivement();
  SyncChallenges();
  SyncDailyChallenges();
  SyncDailuBonus();
  SyncRelic();
  SyncPet();
  SyncNewWorld();
}

// After the ladder, whose steps may leave these lists missing or too long.
void SaveGame::FitFixedLists() {
  DataSaveDetailNew& data = dataSaveDetail;
  Fit(data.listQuestScoreIn15MinDetail, kScoreMinutes);
  // `Head_Start` is the last kind, so its value plus one is the length of the list.
  Fit(data._listPowerUp, static_cast<int>(PowerUp::enumPowerUp::Head_Start) + 1);
  // The position decides the type, whatever the file said; `ClampIndexes` then uses the type to
  // look up the highest level.
  for (int type = 0; PowerUp & powerUp : data._listPowerUp) powerUp._type = PowerUp::enumPowerUp{type++};
  // Only an empty list is filled in; one that came with the save is kept at its length.
  if (data._worldUnlock.empty()) data._worldUnlock = {true, false, false, false, false};
  // The first world is open to everyone, even if the step from version 31 found no flag for it.
  // `SyncNewWorld` has made the entry by now.
  data._listWorld.at(0)._unlock = true;
}

bool SaveGame::SyncCharacter() {
  const int count = Design()._FileVellora_Character._SheetCharacter.totalData;
  bool changed = Fit(dataSaveDetail.listCharacterShop, count);
  // `|=` does not short-circuit, so all characters get their skins even after a change has been
  // found.
  for (int index = 0; index < count; ++index) changed |= LoadNewCharacterSkin(index);
  return changed;
}

bool SaveGame::LoadNewCharacterSkin(int index) {
  const design::CharacterRow& row = Design()._FileVellora_Character._SheetCharacter[index];
  CharacterShop& character = dataSaveDetail.listCharacterShop.at(index);
  std::vector<SkinCharacter>& skins = character.ListSkin;
  const std::size_t skinsBefore = skins.size();

  // Must come before `Fit`, which would fill the empty list with a default skin instead of the
  // worn one. It applies only to an owned, free character whose save holds no skins.
  if (skins.empty() && index == kBlossomCharacter && row.coin_price == 0 && character.IsOwned()) {
    skins.push_back({SkinState::chossing});
  }
  // `SkinCount` is at least 1, so `skins[0]` exists from here on.
  Fit(skins, SkinCount(row));

  // An owned character whose base skin is locked could not wear it, so the skin is opened and the
  // character shown as new.
  if (character.state == CharacterState::bough && skins[0].state == SkinState::isLock) {
    skins[0].state = SkinState::unLock;
    character.status = CharacterShop::enumCharacterStatus::c_New;
    return true;
  }
  // Free characters of type 0 belong to the player from the start. For one already owned, the call
  // only opens the base skin if it is locked.
  if (row.coin_price == 0 && row.type == 0) SetUnlockCharacter(index, 0, false);
  return skins.size() > skinsBefore;
}

bool SaveGame::SyncAchivement() {
  return Fit(dataSaveDetail.listAchivementDetail, Design()._FileVellora_Challenges._Sheetachievements.totalData);
}

bool SaveGame::SyncChallenges() {
  DataSaveDetailNew& data = dataSaveDetail;
  // Clamped before `SetNewQuestType` below, which reads the sheet rows of this group.
  ClampIndex(data.currentQuestGroup, Design()._FileVellora_Challenges._Sheetquest_design.totalData / kQuestsPerGroup);
  const bool statesChanged = Fit(data.questState, kQuestsPerGroup, enumQuestState::Doing);
  const bool kindsChanged = Fit(data.questType, kQuestsPerGroup);
  // Kinds of the right length are left as saved, even if the design now differs: `SysNewQuest`
  // needs the old kinds to notice that difference.
  if (kindsChanged) SetNewQuestType(data.currentQuestGroup);
  return statesChanged || kindsChanged;
}

// A record that the file lacked is known by its date, which has never been set.

bool SaveGame::SyncDailyChallenges() {
  const bool isMissing = dataSaveDetail.dailyQuest.TimeToReset == DateTime();
  // A record with a date keeps its quests and progress; only a missing one is started afresh.
  if (isMissing) dataSaveDetail.dailyQuest.InitValue();
  return isMissing;
}

bool SaveGame::SyncDailuBonus() {
  const bool isMissing = dataSaveDetail.dailyBonus._timeNextBonus == DateTime();
  if (isMissing) dataSaveDetail.dailyBonus.InitValue();
  return isMissing;
}

bool SaveGame::SyncRelic() {
  const bool changed = Fit(dataSaveDetail._listRelic, Design()._FileVellora_Relic._SheetRelics.totalData);
  for (int type = 0; Relic & relic : dataSaveDetail._listRelic) {
    // The type follows the position in the sheet, and `InitValue` runs for entries from the save
    // as well as for added ones.
    relic._type = Relic::typeRelic{type++};
    relic.InitValue(relic._type);
  }
  return changed;
}

bool SaveGame::SyncPet() {
  const bool changed = Fit(dataSaveDetail._listPet, Design()._FileVellora_Pets._SheetPets.totalData);
  // Set on each fitting from the pet's position, for old entries as well as new ones.
  for (int index = 0; Pets & pet : dataSaveDetail._listPet) pet.SetSkill(index++);
  return changed;
}

bool SaveGame::SyncNewWorld() {
  std::vector<WorldUnlock>& worlds = dataSaveDetail._listWorld;
  const auto& areas = Design()._FileVellora_Overall;
  // Both worlds must exist before their areas are sized through `worlds[0]` and `worlds[1]`.
  bool changed = Fit(worlds, kWorldCount);
  changed |= Fit(worlds[0]._unlockArea, areas._SheetDori_Area.totalData);
  changed |= Fit(worlds[1]._unlockArea, areas._SheetIce_Area.totalData);
  return changed;
}

// A sheet may have shrunk since the save was written, and a file may hold any number at all.
void SaveGame::ClampIndexes() {
  DataSaveDetailNew& data = dataSaveDetail;
  const GameDesign& design = Design();
  const int characterCount = static_cast<int>(data.listCharacterShop.size());
  const auto isNoCharacter = [&](int index) { return index < 0 || index >= characterCount; };

  // Each character is held to its own number of skins, which `LoadNewCharacterSkin` has settled
  // before.
  for (CharacterShop& character : data.listCharacterShop)
    ClampIndex(character.indexSkin, std::ssize(character.ListSkin));
  ClampIndex(data.currentCharacterChossing, characterCount);
  // An unknown character becomes -1 here instead of the nearest index, which would point at a
  // different character.
  if (isNoCharacter(data._newCharIndex)) data._newCharIndex = -1;
  for (auto* drops : {&data._listShardSpawn, &data._listShardChest}) {
    // Drops for a character that no longer exists are removed, as moving them to another index
    // would give its shards to someone else.
    std::erase_if(*drops, [&](const ShardSpawn& drop) { return isNoCharacter(drop._charIndex); });
  }
  if (data.indexPetChossing < 0 || data.indexPetChossing >= std::ssize(data._listPet)) data.indexPetChossing = -1;

  const auto& shop = design._FileVellora_Shop;
  // Indexed by the power-up's type, so the order must follow `enumPowerUp`, and a kind added there
  // needs its count here.
  const int levelCounts[] = {shop._SheetCoin_Magnet.totalData, shop._SheetStar_Magnet.totalData,
                             shop._SheetTimeshift.totalData, shop._SheetHead_Start.totalData};
  for (PowerUp& powerUp : data._listPowerUp) ClampIndex(powerUp._level, levelCounts[static_cast<int>(powerUp._type)]);

  ClampEnum(data.StateTutorial, StateTutorial::Complete);
  ClampEnum(data._typeCurrentPlay, TypeDifficult::SpecialEvent);
  ClampEnum(data._typeCurrentUnlock, TypeDifficult::SpecialEvent);
  ClampIndex(data._typeMapPlay, kWorldCount);
  ClampIndex(data._dayCollectChest, design._FileVellora_ChestInGame._Sheetfeet_spawn.totalData);
  ClampIndex(data._dailyReward._day, design._FileVellora_30DayReward._SheetDay.totalData);
  ClampIndex(data.dailyQuest.CurrentGroup, design._FileVellora_DailyQuest._SheetDaily_Quest.totalData);
  ClampIndex(data.dailyQuest.CurrentIndex, kDailyQuestDays);
  ClampIndex(data._weeklyEvent._week, design._FileVellora_WeeklySaleOff._SheetPromotion_Line.totalData);
  // A week of -1 is passed over; any other value is left to the event's own range check.
  if (data._specialEvent._week != -1) data._specialEvent.CheckOutOfRange();
  CloseIfUnknown(data._dailyFlow);
  CloseIfUnknown(data._retentionFlow);

  FreeGift& gift = data._freeGift;
  // A negative count is accepted only while the gift's state is `NONE`; in any other state the
  // collection starts again, as it does when the count has run past the rows.
  const bool isBeforeLadder = gift._count < 0 && gift._state != FreeGift::Status::NONE;
  if (isBeforeLadder || gift._count >= design._FileVellora_FreeGift._SheetTime.totalData) gift.ResetCollect();
}

// The lists say who is chosen; the binary form does not even hold the indexes.
void SaveGame::RestoreChoices() {
  DataSaveDetailNew& data = dataSaveDetail;
  auto& characters = data.listCharacterShop;
  auto chosen = std::ranges::find(characters, CharacterState::chossing, &CharacterShop::state);
  // With no character marked, the saved index is used if that character is owned, and character 0
  // otherwise. `ClampIndexes` has already brought the index into range.
  if (chosen == characters.end()) {
    const bool ownsIndexed = characters.at(data.currentCharacterChossing).IsOwned();
    chosen = characters.begin() + (ownsIndexed ? data.currentCharacterChossing : 0);
  }
  const auto worn = std::ranges::find(chosen->ListSkin, SkinState::chossing, &SkinCharacter::state);
  // The skin marked as worn comes first, then the character's own `indexSkin`, clamped earlier to
  // its list.
  const auto skin = worn != chosen->ListSkin.end() ? worn - chosen->ListSkin.begin() : chosen->indexSkin;
  // Writes the choice to the lists and the indexes together, and clears further characters that a
  // file may have marked as chosen.
  SetCharacterChoosing(static_cast<int>(chosen - characters.begin()), static_cast<int>(skin));

  const auto pet = std::ranges::find(data._listPet, Pets::enumPetState::chossing, &Pets::_state);
  // With no pet marked, `indexPetChossing` stays as `ClampIndexes` left it, since playing without
  // a pet is allowed.
  if (pet != data._listPet.end()) SetPetChoosing(static_cast<int>(pet - data._listPet.begin()));
}

}  // namespace vellora
