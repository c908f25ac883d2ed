/*
 * Decides what a chest holds and later writes it to the save. GetReward picks a draw by
 * _typeOpenChest, and the draw leaves its result in _typeReward, _valueReward and the index fields
 * before FillResult shows it. Booking is a separate step: AddReward runs when the player leaves,
 * first adding the reward and then moving on the quest, gift or calendar it came from. An amount
 * can therefore still be doubled between the two. Some draws already touch the save, by setting
 * shard counts or by limiting the road chest counter.
 */
#include "game/rewards/screen/hud_open_reward.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/calendar/vip_day14.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/rewards/draws/reward_design.h"
#include "game/rewards/event/event_prize.h"
#include "game/rewards/widgets/hud_free_gift.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

using enum HudOpenReward::TypeReward;

constexpr int kLikeCharacter = 14;
constexpr int kSignInCharacter = 16;
constexpr int kCoinsForOwnedLikeCharacter = 10000;
constexpr int kStarsForOwnedCharacter = 5;
constexpr int kStarsForOwnedPet = 30;
constexpr int kCoinsPerBigCoin = 100;
constexpr int kRoadJackpotId = 6;
constexpr int kRoadJackpotCoins = 4000;
constexpr int kRewardGiven = 2;

// The values 0 to 4 are compared with the type column of the calendar sheet, so the order of the
// names must not change.
enum CalendarDay { kCoins, kStars, kShards, kPet, kSlowMotion };

// What the numbers in the chests' sheets stand for.
HudOpenReward::TypeReward ChestContent(int number, HudOpenReward::TypeReward otherwise) {
  constexpr std::array kContents{_Coin, _Star, _Slow, _CoinMagnet, _HeadStart, _DoubleScore};
  // The number is a position in the list: 2 gives _Slow, while -1 or 6 gives the fallback.
  return number >= 0 && number < std::ssize(kContents) ? kContents[number] : otherwise;
}

HudOpenReward::TypeReward Currency(int number) { return number == 0 ? _Coin : _Star; }

int ShardsToUnlock(int character) { return Design()._FileVellora_Character._SheetCharacter_shard[character].shard; }

}  // namespace

void HudOpenReward::GetReward() {
  _indexReward = _indexChar = _indexSkin = -1;
  // Draws that find nothing simply return, so the reward has to be _None beforehand;
  // DrawEventChest also tests for it.
  Give(_None, 0);
  const auto& save = SaveGame::Data();
  switch (_typeOpenChest) {
    case TypeOpenChest::_Daily_Quest:
      DrawDailyQuestChest();
      break;
    case TypeOpenChest::_Free_Gift:
      Give(Currency(Design()._FileVellora_FreeGift._SheetTime[save._freeGift._count].reward_type),
           static_cast<int>(save._freeGift._value));
      break;
    case TypeOpenChest::_Character_LikeFB:
      // A player who owns the character gets coins in its place.
      save.listCharacterShop.at(kLikeCharacter).IsOwned() ? Give(_Coin, kCoinsForOwnedLikeCharacter)
                                                          : GiveCharacter(kLikeCharacter, 0);
      break;
    case TypeOpenChest::_Character_LoginFB:
      GiveCharacter(kSignInCharacter, 0);
      break;
    case TypeOpenChest::_Relic_Unlock:
      DrawRelic();
      break;
    case TypeOpenChest::_Vip:
      DrawVip();
      break;
    case TypeOpenChest::_Special_Event:
      DrawEventChest();
      break;
    case TypeOpenChest::_Daily_Reward:
      DrawCalendarDay();
      break;
    case TypeOpenChest::_Chest_In_Game:
      DrawRoadChest();
      break;
    case TypeOpenChest::_Big_coin:
      // The value is a number of big coins, not of coins; BookReward multiplies it by 100, so 7
      // become 700.
      Give(_BigCoin, MainCharacter::_this->_numBigCoin);
      break;
    case TypeOpenChest::_None:
    case TypeOpenChest::_Buy_Shop:
      break;
  }
  FillResult();
}

// Leaves the index fields alone, so a character set earlier stays in _indexChar when just the type
// changes.
void HudOpenReward::Give(TypeReward type, int amount) {
  _typeReward = type;
  _valueReward = static_cast<float>(amount);
}

// Does not touch _valueReward, which BookReward ignores for an unlocked character.
void HudOpenReward::GiveCharacter(int character, int skin) {
  _typeReward = _UnlockChar;
  _indexChar = character;
  _indexSkin = skin;
  HudCharacter3dModel::_this->InitModel(character, skin);
}

void HudOpenReward::GivePet(int pet) {
  _typeReward = _UnlockPet;
  // A pet's index shares the field with characters, so it has to be read together with
  // _typeReward.
  _indexChar = pet;
  _indexSkin = 0;
  HudCharacter3dModel::_this->InitPetModel(pet);
}

void HudOpenReward::GiveShards(int character, int shards) {
  Give(_ShardChar, shards);
  _indexChar = character;
  _indexSkin = 0;
  FillShardPanel(shards);
}

void HudOpenReward::DrawDailyQuestChest() {
  const auto& file = Design()._FileVellora_DailyReward;
  // From index 2 on, both the draw and the sheet are the large ones; the two must change together
  // because the drawn index is a row of that sheet.
  const bool large = SaveGame::Data().dailyQuest.CurrentIndex >= 2;
  _indexReward = large ? RewardDesign::GetIndexLargeReward() : RewardDesign::GetIndexRewardDaily();
  // A negative index means no row was drawn, and the reward stays _None.
  if (_indexReward < 0) return;
  const auto& row = (large ? file._SheetLarge_Reward : file._SheetReward)[_indexReward];
  Give(Currency(row.type), row.value);
}

void HudOpenReward::DrawRelic() {
  _typeReward = _UnlockRelic;
  const int relic = MainCharacter::_this->_indexRelicQuest;
  if (SaveGame::Data()._listRelic.at(relic)._state != SaveGame::Relic::StateRelic::Relic_Complete) return;
  const auto& row = Design()._FileVellora_Relic._SheetRelics[relic];
  _imgRelicName->SetSprite(RelicHudObject::_this->_listRelic().at(relic)._name);
  _imgRelicName->SetNativeSize();
  _strRelicValue->SetText(FormatText(row.desc, row.multiply_score));
  RelicHudObject::_this->InitRelicHudCharacterShop(relic);
}

void HudOpenReward::DrawVip() {
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  // Whole-number division drops the rest, so a total of 10000 over 14 days gives 714 a day. The
  // test for zero days avoids dividing by zero.
  const auto perDay = [&](int total) { return tuning.vip_max_day == 0 ? 0 : total / tuning.vip_max_day; };
  _typeReward = _Vip;
  // Vip pays coins and stars together, which the single _valueReward cannot hold, so the two have
  // their own fields.
  _valueVipCoin = static_cast<float>(perDay(tuning.vip_max_coin));
  _valueVipStar = static_cast<float>(perDay(tuning.vip_max_star));
  _vipCoin->SetText(FormatN0(_valueVipCoin) + " Coins");
  _vipStar->SetText("+" + FormatN0(_valueVipStar) + " Stars");
}

void HudOpenReward::DrawEventChest() {
  const auto& file = Design()._FileVellora_WeeklyTreasureHunt;
  // The draw starts at 1, so a percentage of 0 can never win the jackpot and 100 wins it each
  // time.
  if (file._SheetParameter[_modeEvent].character_percent >= Random::Range(1, 100)) DrawJackpot();
  // A jackpot that gave something ends here; one that gave nothing falls through to the ordinary
  // draw.
  if (_typeReward != _None) return;

  constexpr std::array kDraws{RewardDesign::GetIndexRewardSpecial_1, RewardDesign::GetIndexRewardSpecial_2,
                              RewardDesign::GetIndexRewardSpecial_3};
  const std::array sheets{&file._SheetReward1, &file._SheetReward2, &file._SheetReward3};
  // _modeEvent picks both the draw and the sheet, so the arrays must keep the same order and the
  // index must lie between 0 and 2.
  _indexReward = kDraws.at(_modeEvent)();
  if (_indexReward < 0) return;
  const auto& row = (*sheets.at(_modeEvent))[_indexReward];
  Give(ChestContent(row.type, _None), row.value);
  Firebase_Analytics::Analytics_normal_price();
}

// Gives nothing when the player has the event's prize already.
void HudOpenReward::DrawJackpot() {
  auto& save = SaveGame::Data();
  const EventPrize prize = EventPrize::Current();
  if (prize.character < 0 && prize.pet < 0) return;

  if (prize.pet >= 0 && !save._listPet.at(prize.pet).IsOwned()) GivePet(prize.pet);
  if (prize.character >= 0 && !save.listCharacterShop.at(prize.character).IsOwned()) {
    const auto& chest = Design()._FileVellora_WeeklyTreasureHunt._SheetParameter[_modeEvent];
    // Raising the upper bound to at least the lower one keeps the range from being reversed by the
    // sheet's numbers.
    const int shards = Random::Range(chest.min_shard, std::max(chest.min_shard, chest.max_shard));
    int& held = save.listCharacterShop[prize.character].currentShard;
    // If 50 are needed and 40 held, drawing 15 reaches 55, so the count is set to 50 and the
    // character is given. Drawing 5 gives the shards alone.
    if (held + shards >= ShardsToUnlock(prize.character)) {
      held = ShardsToUnlock(prize.character);
      GiveCharacter(prize.character, 0);
    } else {
      // The held count is left as it is, since BookReward passes these shards to AddShardCharacter
      // on leaving.
      GiveShards(prize.character, shards);
    }
  }
  Firebase_Analytics::Analytics_jackpot_price();
}

void HudOpenReward::DrawCalendarDay() {
  auto& save = SaveGame::Data();
  const auto& day = Design()._FileVellora_30DayReward._SheetDay[save._dailyReward._day];
  switch (day.type) {
    case kCoins:
      return Give(_Coin, day.value);
    case kStars:
      return Give(_Star, day.value);
    case kSlowMotion:
      return Give(_Slow, day.value);
    case kPet:
      // For a pet day the value column is the pet's index, not an amount; an owned pet turns into
      // 30 stars.
      return save._listPet.at(day.value).IsOwned() ? Give(_PettoStar, kStarsForOwnedPet) : GivePet(day.value);
    case kShards: {
      SaveGame::CharacterShop& character = save.listCharacterShop.at(day.value);
      // Shards are the starting point, and the checks below replace them with stars or the whole
      // character. The early return leaves them as the reward.
      GiveShards(day.value, day.shard);
      if (character.IsOwned()) return Give(_ChartoStar, kStarsForOwnedCharacter);
      if (character.currentShard + day.shard < ShardsToUnlock(day.value)) return;
      // Added here because BookReward books an unlocked character without its shards. Unlike the
      // event's jackpot, the surplus is kept: 45 held plus 10 makes 55 even if 50 are needed.
      character.currentShard += day.shard;
      return GiveCharacter(day.value, 0);
    }
    default:
      return;
  }
}

void HudOpenReward::DrawRoadChest() {
  constexpr std::array kDraws{RewardDesign::GetIndexChest_1, RewardDesign::GetIndexChest_2,
                              RewardDesign::GetIndexChest_3};
  const auto& file = Design()._FileVellora_ChestInGame;
  const std::array sheets{&file._Sheetchest_0, &file._Sheetchest_1, &file._Sheetchest_2};

  _txtTreasure->SetActive(false);
  int& chestOfDay = SaveGame::Data()._chestCollectInDay;
  // The reference writes the limited count back to the save. The third chest of the day and those
  // after it use the last sheet: a count of 5 becomes 2.
  chestOfDay = std::clamp(chestOfDay, 0, static_cast<int>(sheets.size()) - 1);
  _indexReward = kDraws[chestOfDay]();
  if (_indexReward < 0) return;
  const auto& row = (*sheets[chestOfDay])[_indexReward];
  // The jackpot number lies outside the list in ChestContent and would come back as _None, so it
  // is caught first and pays a fixed 4000 whatever the row's value.
  row.reward_id == kRoadJackpotId ? Give(_Coin, kRoadJackpotCoins)
                                  : Give(ChestContent(row.reward_id, _None), row.value);
}

// Day 0 gives coins, day 1 a character and day 2 stars. Unlike GetReward, this neither clears the
// previous reward nor calls FillResult, so on another day or with an inactive bonus the previous
// reward stands.
void HudOpenReward::GetRewardWellcomeBonus() {
  const SaveGame::DailyBonus& bonus = SaveGame::Data().dailyBonus;
  if (bonus.stateBonus != SaveGame::DailyBonus::enumStateBonus::Bonus_Active) return;
  const auto& file = Design()._FileVellora_BonusBox;
  const auto& box = file._SheetBonus_Box[0];
  if (bonus.dayBonus == 0) Give(_Coin, box.coin);
  if (bonus.dayBonus == 2) Give(_Star, box.star);
  if (bonus.dayBonus != 1) return;

  _indexReward = RewardDesign::GetIndexCharaterBonusBox();
  // With no character drawn, the box pays its substitute amount of coins.
  if (_indexReward < 0) return Give(_Coin, box.coin_no_character);
  GiveCharacter(file._SheetBonus_Character[_indexReward].character_index,
                file._SheetBonus_Character[_indexReward].skin_index);
}

// Has no guard of its own against a second call; Leave keeps to one booking per chest through
// _settled.
void HudOpenReward::AddReward() {
  BookReward();
  BookReason();
  ++SaveGame::Data().ActionPlay;
}

void HudOpenReward::BookReward() const {
  auto& save = SaveGame::Data();
  // The counters for power-ups and shards take whole numbers, while coins and stars below use the
  // float value.
  const int count = static_cast<int>(_valueReward);
  switch (_typeReward) {
    case _Coin:
      save.currentCoin += _valueReward;
      break;
    case _BigCoin:
      save.currentCoin += _valueReward * kCoinsPerBigCoin;
      break;
    case _Star:
    case _ChartoStar:
    case _PettoStar:
      save._star += _valueReward;
      break;
    case _Vip:
      save.currentCoin += _valueVipCoin;
      save._star += _valueVipStar;
      break;
    case _Slow:
      save._numTimeShift += count;
      break;
    case _CoinMagnet:
      save._numActiveCoin += count;
      break;
    case _HeadStart:
      save._numHeadStart += count;
      break;
    case _DoubleScore:
      save._numDoubleScore += count;
      break;
    case _ShardChar:
      SaveGame::_this->AddShardCharacter(_indexChar, count);
      break;
    case _UnlockChar:
      // The skin goes along with the character, so _indexSkin must have been set by the draw.
      SaveGame::_this->SetUnlockCharacter(_indexChar, _indexSkin, true);
      break;
    case _UnlockPet:
      SaveGame::_this->SetPetChoosing(_indexChar);
      // Runs after the pet has been chosen in the save, so the runner is set up with the new
      // choice.
      MainCharacter::_this->InitPet();
      break;
    case _UnlockRelic:  // its quest has unlocked it
    case _None:
      break;
  }
}

// Moves on whatever the reward was for.
void HudOpenReward::BookReason() const {
  auto& save = SaveGame::Data();
  const HudController& hud = *HudController::Instance;
  switch (_typeOpenChest) {
    case TypeOpenChest::_Daily_Quest:
      return hud._dailyQuest->OnGetRewardComplete();
    case TypeOpenChest::_Free_Gift:
      // The gift moves on before the widget is configured, so the widget works from the new state.
      save._freeGift.SetNextCollect(false);
      if (hud._hudFreeGift) hud._hudFreeGift->ConfigValue();
      return;
    case TypeOpenChest::_Character_LikeFB:
      save._stateLikeFB = kRewardGiven;
      return;
    case TypeOpenChest::_Character_LoginFB:
      save._stateRewardLogin = kRewardGiven;
      return;
    case TypeOpenChest::_Vip:
      return AdvanceVip();
    case TypeOpenChest::_Daily_Reward:
      return AdvanceCalendar();
    default:
      return;
  }
}

void HudOpenReward::AdvanceVip() {
  SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  const HudController& hud = *HudController::Instance;
  // With 14 days, a claim at _dayVip 13 moves it to 14 and sets the next time; a claim at 14 marks
  // the calendar complete and plays it out.
  if (calendar._dayVip >= GameDesignParam::Instance->vip_max_day) {
    calendar._stateVip14 = SaveGame::DailyReward::State::_COMPLETE;
    return hud._vip14->PlayOut();
  }
  ++calendar._dayVip;
  calendar.SetNextTimeVip14();
  GameManagerConrol::Instance->StartUpdateVip14();
  hud._vip14->Config();
}

void HudOpenReward::AdvanceCalendar() {
  SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  // The day is an index from 0, so with 30 rows index 29 is the last. SettleReason later reads the
  // finished state to remove the calendar's widget.
  if (calendar._day >= Design()._FileVellora_30DayReward._SheetDay.totalData - 1) {
    calendar._state = SaveGame::DailyReward::State::_COMPLETE;
  } else {
    calendar.SetNextTimeReset();
    GameManagerConrol::Instance->StartUpdateDailyReward();
  }
  // Comes after both branches so that the button is configured from the finished state or the new
  // time. The widget may be absent, hence the test.
  if (const auto button = HudController::Instance->_hudDailyRewardCollect) button->ConfigValue();
}

}  // namespace vellora
