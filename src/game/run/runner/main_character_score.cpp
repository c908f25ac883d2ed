// What a run earns: score, distance, trick shots, coins and pickups.
#include <algorithm>

#include "engine/core/format.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pack/parser_extension.h"
#include "game/foundation/design/pet_skills.h"
#include "game/foundation/save/save_game.h"
#include "game/localisation/service/localized_helper.h"
#include "game/run/character/effect_trick_shot.h"
#include "game/run/pet/summoned_pet.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/sun_follow.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

using save::TypeDifficult;
using enum save::Relic::typeRelic;

// In seconds, so the run is paid eight times a second at any frame rate.
constexpr float kScoreTick = 0.125f;
constexpr float kSlowestSpeed = 20;  // that of the first row of ScoreBySpeed
// From this speed on a tick pays half as much again, except in Normal mode.
constexpr float kFastSpeed = 26;
// Seconds for which a feat keeps its relics paying, compared with the timers in FeatTimers.
constexpr float kFeatPaysFor = 10;
constexpr float kTrickShotDelay = 1;
constexpr double kRelicCoinScore = 10;
constexpr const char* FormatTrickShotString = "<size=32>+</size><size=32>{0:n0}</size>\n{1}";

bool Wears(save::Relic::typeRelic relic) { return SaveGame::_this->RelicIsActive(relic); }

// The bonuses of those of the relics that the player has activated.
float GetValueRelic(std::initializer_list<save::Relic::typeRelic> relics) {
  float sum = 0;
  for (const auto relic : relics) {
    // The value of the relic's enumerator is its row in the sheet, so the two have to keep the
    // same order.
    if (Wears(relic)) sum += Design()._FileVellora_Relic._SheetRelics[static_cast<int>(relic)].multiply_score;
  }
  return sum;
}

float TrickShotBonus(MainCharacter::enumTypeTrickShot kind) {
  // Indexed by the kind, so None must not get here; both callers deal with it first. The other two
  // relics in the sum pay for every kind.
  constexpr save::Relic::typeRelic kRelicOfKind[] = {Hand_of_Midas, Blood_Ring, Travel_Boots, Gravity_Bracelet};
  return GetValueRelic({kRelicOfKind[static_cast<int>(kind)], Matryoshka_Doll, FengShui_coin});
}

float PetCoinBonus() {
  const std::optional<int> pet = SummonedPet();
  // No pet means no bonus, so AddCoin still gives its one coin.
  if (!pet) return 0;

  float bonus = 0;
  for (const PetSkill& skill : SkillsOfPet(*pet)) {
    if (skill.kind == PetSkill::Coins) bonus += skill.value;
  }
  return bonus;
}

}  // namespace

void MainCharacter::UpdateScoreTick(float frameTime) {
  // The rest is carried over to the next frame. A frame of 0.3 seconds pays two ticks and leaves
  // 0.05.
  for (_scoreTickTime += frameTime; _scoreTickTime >= kScoreTick; _scoreTickTime -= kScoreTick) {
    float amount = GetMultiScore();
    if (SaveGame::Data()._typeCurrentPlay == TypeDifficult::Normal) {
      amount *= 0.9f;
    } else if (_currentSpeedMove >= kFastSpeed || OnEventRoad()) {
      amount *= 1.5f;
    }
    // The loop still takes off the time of a skipped tick, so ticks missed while addScore is off
    // are not paid later.
    if (!addScore) continue;
    AddScore(amount);
    // The distance grows by one for each paid tick, whatever the speed.
    AddDistance(1);
  }
}

float MainCharacter::GetMultiScore(enumTypeTrickShot kind) {
  return Multiplier(kind == None ? SituationBonus() : TrickShotBonus(kind));
}

// The relics that pay in some situation, or for a while after some feat.
float MainCharacter::SituationBonus() {
  // Once set, the flag stays set here. With a high score of 1000 it is set at 500. The test for a
  // score above 0 keeps a high score of 0 from setting it at the very start.
  _activeMultiScore |= _currentScore > 0 && _currentScore >= SaveGame::Data().highScore / 2;
  const SunFollow& sky = *SunFollow::_this;
  const auto recent = [](float timer) { return timer <= kFeatPaysFor; };

  float bonus = 0;
  const auto when = [&bonus](bool holds, std::initializer_list<save::Relic::typeRelic> relics) {
    if (holds) bonus += GetValueRelic(relics);
  };
  when(IsFlyMode(), {Heaven_Wings, Totem_of_Fortune, Crystal_Atomic});
  when(_activeMultiScore, {God_Staff, Pegasus_Horn});
  when(sky.IsNight(), {Face_of_Hade, Santa_Candy, Moon_Walker, Snow_White_apple});
  when(!sky.IsNight(), {Eternal_snowflake, Lighting_of_Zeus, Lighting_Orb, Eye_of_horus});
  // Starts to pay only after more than one full cycle of day and night has been survived.
  when(_varQuestCheck._varQuestSurvice.timeSurvice > sky.DayNightCycleTime, {Silver_Hook});
  when(recent(_timeHitSandFall), {Golden_Compass});
  when(recent(_timePerfectGrind), {Hand_of_Champion, Sheriff_Star});
  when(recent(_timePerfectARow), {King_Crown});
  when(recent(_timePassChasm), {Thief_Dagger});
  when(recent(_timeDoubleJump), {Yggdrasil_Berry, Calaravera});
  when(recent(_timeImmediately), {Invisible_Helmet, Cleansing_rope});
  when(recent(_timePerfectSingle), {Lotus_Pendant, Mysterious_Flasks, Wooden_heart});
  when(recent(_timeLandingAfterChasm), {Sakura_Fan, Zunari_kabuto});
  return bonus;
}

// UpdateLiveRun advances the timers through these pointers. One missing from the list would stand
// still, and if it stood at 10 or less its relics would pay without end.
std::array<float*, 8> MainCharacter::FeatTimers() {
  return {&_timePerfectGrind, &_timePerfectSingle, &_timeHitSandFall, &_timePerfectARow,
          &_timePassChasm,    &_timeDoubleJump,    &_timeImmediately, &_timeLandingAfterChasm};
}

// With a saved multiplier of 2, bonuses of 0.5 and the doubling, the sum is 5; a speed factor of
// 1.2 makes it 6. The display shows the 5, without the speed.
float MainCharacter::Multiplier(float relicBonus) const {
  relicBonus += GetValueRelic({Padulum_of_Time, Yawning_Jar});
  float multiplier = SaveGame::_this->CurrentMultiScore + relicBonus;
  if (SaveGame::Data()._autoDoubleScore == 1 && !OnEventRoad()) multiplier *= 2;
  if (multiplier > 1) MainTopHud::Instance->ShowMullScore(multiplier, relicBonus > 0);
  return SpeedFactor() * multiplier;
}

float MainCharacter::SpeedFactor() const {
  // During a head start the factor depends on the mode alone, and the speed is ignored.
  if (stateHeadStart != 0) {
    const TypeDifficult mode = SaveGame::Data()._typeCurrentPlay;
    return mode == TypeDifficult::Hard ? 0.55f : mode == TypeDifficult::Insane ? 4.5f : 1;
  }
  const auto& rows = Design()._FileVellora_Overall._SheetScoreBySpeed;
  // One row for each whole unit of speed above 20: 23.7 reads row 3. Slower runners get the first
  // row and those beyond the sheet the last.
  return rows[std::clamp(static_cast<int>(_currentSpeedMove - kSlowestSpeed), 0, rows.totalData - 1)].multiply_score;
}

// A head start passes its running total, where everything else passes a gain.
void MainCharacter::AddScore(double amount, bool headStart) {
  if (!SaveGame::Data().IsTutorialComplete()) return;
  // A running total that is still below the present score must not lower it.
  _currentScore = headStart ? std::max(_currentScore, amount) : _currentScore + amount;
  CheckRelicQuest(amount, RelicQuest::Runing_Score, headStart);

  const auto count = [&](double& counter, double atHeadStart) {
    // For a head start the counter is rebuilt from the snapshot of GetQuestValue, which has to be
    // taken before; otherwise the gain is added to the counter itself.
    counter = (headStart ? atHeadStart : counter) + amount;
  };
  auto& score = _varQuestCheck._varQuestScorePoint;
  count(score.totalInOneRun, valueQuest_1);
  count(score.totalInGame, valueQuest_2);
  count(score.quest15MinCurrentScore, valueQuest_3);
  count(_varAchivementCheck.score, valueQuest_4);
  if (IsInAir()) count(_varAchivementCheck.scoreOnAir, valueQuest_5);

  CheckDontMissCoin(true);
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  if (banners.HasEffect(EffectInstantGame::TypeEffectInstant::_FriendChallenge)) banners.UpdateCheckFriendChallenge();
}

void MainCharacter::AddDistance(double distance, bool headStart) {
  _currentDistance = headStart ? std::max(_currentDistance, distance) : _currentDistance + distance;
  HudController& hud = *HudController::Instance;
  // The chest is activated once, when its segment is reached; after that the flag is no longer 0.
  if (hud._isSpawnChest && hud._isActiveChest == 0 && _segSpawnChest <= _currentLevelSegment) hud._isActiveChest = 1;
}

void MainCharacter::CompleteTrickShot(enumTypeTrickShot kind) {
  if (kind == None || !FeelsContacts() || IsReplaying() || InTutorial() || OnEventRoad()) return;
  // The trick shot itself counts at once; only its points wait for the banner.
  CountTrickShot(kind);

  const int number = static_cast<int>(kind);
  const TypeDifficult mode = SaveGame::Data()._typeCurrentPlay;
  const double byMode = mode == TypeDifficult::Normal ? 0.5 : mode == TypeDifficult::Insane ? 1.5 : 1;
  // The kind's own relics count as well as the tick's: they are worn for their trick shots, and pay nowhere else.
  const double amount =
      Multiplier(SituationBonus() + TrickShotBonus(kind)) * ParserExtension::GDTrickShot().GetValue(number) * byMode;

  const std::string name = LocalizedHelper::GetTranslatedTextByKey(FormatText("TXT_TRICK_SHOT_{0}", number + 1));
  EffectTrickShot::_this->PlayAnim(FormatText(FormatTrickShotString, amount, name));
  // The points count once the banner has been seen.
  _pendingTrickShots.push_back({amount, After(kTrickShotDelay, [this] { PayOldestTrickShot(); })});
}

void MainCharacter::PayOldestTrickShot() {
  // A copy, because the erase destroys the entry. All payments have the same delay, so they fall
  // due in the order of the list and the first entry belongs to the timer that fired.
  const PendingTrickShot oldest = _pendingTrickShots.at(0);
  _pendingTrickShots.erase(_pendingTrickShots.begin());
  AddScore(oldest.amount);
  _varQuestCheck._varQuestBonusScore.Add(oldest.amount);
}

void MainCharacter::PayPendingTrickShots() {
  // The timers are stopped before anything is paid. One that fired later would find its entry
  // gone, and at(0) throws on an empty list.
  for (const PendingTrickShot& pending : _pendingTrickShots) pending.payment.Stop();
  while (!_pendingTrickShots.empty()) PayOldestTrickShot();
}

void MainCharacter::AddCoin(bool /*isTrickShot*/) {
  if (!SaveGame::Data().IsTutorialComplete()) return;
  const float petBonus = PetCoinBonus();
  if (petBonus > 1) MainTopHud::Instance->ShowMullCoin(petBonus, false);
  // One coin plus the bonus: a bonus of 0.5 gives 1.5 coins, but only one above 1 is shown.
  AddCoinTrickShot(1 + petBonus);
  if (Wears(Tradesman_Medal)) AddScore(kRelicCoinScore);
}

void MainCharacter::OnTriggerCoinObstacle(bool /*isTrickShot*/) {
  if (!IsInAir() || !Wears(Wind_Gloves)) return;
  AddCoinTrickShot(1);
  AddScore(kRelicCoinScore);
}

void MainCharacter::AddCoinTrickShot(double value) {
  // The coins of the run and those in the save grow together, so nothing has to be transferred at
  // the end of the run.
  _currentCoin += value;
  SaveGame::Data().currentCoin += value;
  CheckQuestCoin(value);
}

void MainCharacter::OnTakeTrophy(ItemConfig::TypeItem type, int value) {
  switch (type) {
    case ItemConfig::_Star_:
      Firebase_Analytics::Analytics_Star_Collected();
      _startCollect += value;
      SaveGame::Data()._star += value;
      return CountStars(value);
    case ItemConfig::_CoinMagnet:
      if (!IsDie()) StarCoinMagnet();
      return;
    case ItemConfig::_Chest:
      _isChestReward = true;
      return;
    case ItemConfig::_Shard:
      // Shards are only counted for the run here; AddShard is what credits them to a character in
      // the save.
      _currentShard += value;
      return;
  }
}

void MainCharacter::AddShard(int character, int count) {
  std::vector<save::CharacterShop>& characters = SaveGame::Data().listCharacterShop;
  // Character 0 and indices outside the list are ignored.
  if (character > 0 && character < std::ssize(characters)) characters[character].currentShard += count;
}

}  // namespace vellora
