// Counts the runner's feats towards its quests, its achievements and its relic.
#include <algorithm>

#include "engine/core/clock.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/sun_follow.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/hud/hud_relic_unlock_process.h"

namespace vellora {
namespace {

using enum save::Relic::TypeQuest;
using MomentLandJump = QuestCounters::MomentLandJump;
using TimeOfDay = SunFollow::TypeTimeEnviorment;

// A jump this soon after a landing makes a double jump; sooner still, it is immediate.
constexpr double kDoubleJumpWindow = 0.8;
constexpr double kImmediateWindow = 0.4;
// A landing with more drift than this comes from the side.
constexpr float kSidewaysSpeed = 5;
// In seconds, since UpdateScoreWindow fills it with frame times.
constexpr float kScoreWindow = 60;

double SecondsSince(DateTime moment) { return (Clock::Now() - moment).TotalSeconds(); }

bool IsCentredAt(TimeOfDay time) {
  return SunFollow::_this->GetCurrentTime() == time && SunFollow::_this->IsSunInCenter();
}

}  // namespace

// Notes the survival time at the latest steer or take-off. The time run without a touch is the
// survival time less this mark.
void MainCharacter::NoteTouch() { _varQuestCheck._varQuestRunNotTouch = _varQuestCheck._varQuestSurvice.timeSurvice; }

// Settles what the last landing left behind. Each flag is read with std::exchange, so a landing
// serves one jump at most, and a later jump cannot claim it again.
void MainCharacter::CountJump(bool perfect) {
  QuestCounters& counters = _varQuestCheck;
  const bool afterPerfectLanding = std::exchange(counters._varQuestComboJumpAfterLanding.isPerfectLanding, false);
  // Only the breaking of a row happens here; CountTrickShot lengthens it when the perfect jump is
  // paid as a trick shot.
  if (!perfect) counters._varQuestPerfectJump.currentInRow = 0;
  if (perfect && afterPerfectLanding) counters._varQuestComboJumpAfterLanding.Add();
  if (perfect && IsCentredAt(TimeOfDay::moon)) ++counters._varQuestPerfectJump.totalWhenMoon;

  if (std::exchange(_stateCheckMomentJump, false)) {
    // In time, the jump is marked for CountDoubleJump to judge. Too late, and the chain of quick
    // hops that could lead to a triple jump starts again from zero. A gap of exactly 0.8 still
    // counts.
    if (SecondsSince(_timeCheckMomentJump) <= kDoubleJumpWindow) {
      beginCheckDouble = true;
    } else {
      _countShortMomentJump = 0;
    }
  }

  MomentLandJump& moment = counters._varQuestMomentLandJump;
  // Taken before the time is tested, so a jump that comes too late uses the landing up as well.
  const MomentLandJump::Landing landing = std::exchange(moment.stateLanding, MomentLandJump::kNoLanding);
  // Here the limit itself is too late: 0.39 seconds after the landing counts, 0.4 does not.
  // Landings from short jumps were stored as kNoLanding and end here too.
  if (landing == MomentLandJump::kNoLanding || SecondsSince(moment.timeLanding) >= kImmediateWindow) return;
  moment.Add();
  if (landing == MomentLandJump::kPerfectLanding) {
    ++moment.totalPerfectInOneRun;
    ++moment.totalPerfectInGame;
  }
  _timeImmediately = 0;
  CheckRelicQuest(1, Immediately);
}

// Has to run before CountPerfectLanding, which raises stateLanding to kPerfectLanding; the other
// way round, this would overwrite it.
void MainCharacter::CountLanding() {
  MomentLandJump& moment = _varQuestCheck._varQuestMomentLandJump;
  moment.stateLanding = IsLongJump() ? MomentLandJump::kLongLanding : MomentLandJump::kNoLanding;
  moment.timeLanding = _timeCheckMomentJump = Clock::Now();
  // Set for short jumps as well, because quick hops count towards a triple jump.
  _stateCheckMomentJump = true;
}

void MainCharacter::CountLongLanding(bool perfect) {
  QuestCounters& counters = _varQuestCheck;
  // Written on each long landing, so an imperfect one also withdraws a perfect one that no jump
  // has used yet.
  counters._varQuestComboJumpAfterLanding.isPerfectLanding = perfect;
  CheckRelicQuest(1, Success_Landing);
  // At dusk and at dawn it is neither.
  if (SunFollow::_this->IsNight()) CheckRelicQuest(1, Success_Landing_on_Moon);
  if (SunFollow::_this->IsDay()) CheckRelicQuest(1, Success_Landing_on_Sun);
  if (perfect) return CountPerfectLanding();

  // _countTouch starts from zero at each long take-off. An imperfect landing counts with no touch
  // or one; CountPerfectLanding asks for exactly one.
  if (_countTouch <= 1) counters._varQuestLanding.Add();
  counters._varQuestPerfectLanding.currentInRow = 0;
  // Lets the next row of perfect landings count for the relic again.
  _statusInARow = false;
}

void MainCharacter::CountPerfectLanding() {
  QuestCounters& counters = _varQuestCheck;
  // The time stays as CountLanding stamped it; only the kind of landing changes, for CountJump to
  // read.
  counters._varQuestMomentLandJump.stateLanding = MomentLandJump::kPerfectLanding;
  CheckRelicQuest(1, Pefect_Landing);
  if (_countTouch == 1) {
    _timePerfectSingle = 0;
    counters._varQuestLanding.Add();
    counters._varQuestPerfectOneTouch.Add();
    CheckRelicQuest(1, Pefect_Landing_1_Touch);
  }
  // Switched on by CountTrickShot when the runner passes a canyon.
  if (counters._varQuestComboCharmLand.isActiveCheck) {
    _timeLandingAfterChasm = 0;
    counters._varQuestComboCharmLand.Add();
    CheckRelicQuest(1, Pefect_Landing_PassChasm);
  }
  if (SunFollow::_this->GetCurrentTime() == TimeOfDay::noSunMoon) ++counters._varQuestPerfectLanding.totalWhenNoSunMoon;
  if (IsCentredAt(TimeOfDay::sun)) ++counters._varQuestPerfectLanding.totalWhenSun;
}

void MainCharacter::CountLandingSide(float sideSpeed, bool perfect) {
  QuestCounters::LandTrick& trick = _varQuestCheck._varQuestLandTrick;
  // A bool adds 0 or 1, so the run's counter and the game's move together without a branch.
  const auto count = [](bool happened, int& inRun, int& inGame) {
    inRun += happened;
    inGame += happened;
  };
  // The sign gives the side and the limits are exclusive: a drift of 5 or -5 counts for neither. A
  // perfect landing at -7 raises all four left counters and none of the right.
  const bool left = sideSpeed < -kSidewaysSpeed;
  const bool right = sideSpeed > kSidewaysSpeed;
  count(left, trick.countFromTheLeft, trick.totalFromTheLeft);
  count(right, trick.countFromTheRight, trick.totalFromTheRight);
  count(left && perfect, trick.countPerfectFromTheLeft, trick.totalPerfectFromTheLeft);
  count(right && perfect, trick.countPerfectFromTheRight, trick.totalPerfectFromTheRight);
}

// A leap straight after a landing is a double jump; with a quick hop before it, a triple jump.
void MainCharacter::CountDoubleJump(bool perfect) {
  // Needs two marks: beginCheckDouble from CountJump, for a jump soon enough after a landing, and
  // hasJump from TakeOff. Both are cleared below, so one jump is judged once.
  if (!beginCheckDouble || !hasJump) return;
  beginCheckDouble = hasJump = false;
  // A quick jump that is not long only lengthens the chain and waits for a long one to complete
  // it.
  if (_checkJumpType != TYPE_JUMP_LONG) {
    ++_countShortMomentJump;
    return;
  }
  _varQuestCheck._varQuestDoubleJump.Add();
  if (perfect) _varQuestCheck._varQuestPerfectDoubleJump.Add();
  _timeDoubleJump = 0;
  CheckRelicQuest(1, Double_Jump);

  // Any hops before the long jump make it a triple as well. Land, hop quickly (count 1), then leap
  // quickly: one double jump and one triple, and the count is back at 0.
  if (std::exchange(_countShortMomentJump, 0) == 0) return;
  _varQuestCheck._varQuestTripleJump.Add();
  if (perfect) _varQuestCheck._varQuestPerfectTripleJump.Add();
}

// Each kind feeds its own quest counter and relic quest, then leaves by break rather than return,
// so that the general Trickshot quest at the end is reached too.
void MainCharacter::CountTrickShot(enumTypeTrickShot kind) {
  QuestCounters& counters = _varQuestCheck;
  switch (kind) {
    case CollectCompleteFormOfCoin:
      counters._varQuestPerfectGrinds.Add();
      CheckRelicQuest(1, Pefect_Grind);
      _timePerfectGrind = 0;
      break;
    case PassThroughCanyon:
      // Remembered for CountPerfectLanding, which counts a perfect landing that follows a chasm.
      counters._varQuestComboCharmLand.isActiveCheck = true;
      counters._varQuestAcrossAChasm.Add();
      CheckRelicQuest(1, Pass_Chasm);
      break;
    case PerformPerfectJump:
      counters._varQuestPerfectJump.AddToRow();
      ++_varAchivementCheck.perfectJumps;
      CheckRelicQuest(1, Pefect_Jump);
      break;
    case LandInTheMiddleOfThePlatform:
      counters._varQuestPerfectLanding.AddToRow();
      ++_varAchivementCheck.perfectLandings;
      // Counts a row once, at its second landing. At 1 the left side fails and the flag is not
      // touched; at 2 the flag is set and the row counts; at 3 the flag is already set. An
      // imperfect long landing clears both the row and the flag.
      if (counters._varQuestPerfectLanding.currentInRow > 1 && !std::exchange(_statusInARow, true)) {
        CheckRelicQuest(1, Pefect_Landing_A_Row);
        _timePerfectARow = 0;
      }
      break;
    case None:
      break;
  }
  CheckRelicQuest(1, Trickshot);
}

void MainCharacter::CountSandFall() {
  QuestCounters::HitSandFall& hits = _varQuestCheck._varQuestHitSandFall;
  ++hits.totalHitInOneRun;
  ++hits.totalHitInGame;
  // The counters for hits in the air want a long jump; a hop through the sand adds only to the
  // general ones.
  if (IsInAir() && IsLongJump()) {
    ++hits.totalHitOnAirInOneRun;
    ++hits.totalHitOnAirInGame;
  }
  _timeHitSandFall = 0;
  CheckRelicQuest(1, Hit_Sandfall);
}

void MainCharacter::CountStars(int stars) {
  QuestCounters::Stars& counter = _varQuestCheck._varQuestTrophy;
  counter.Add(stars);
  if (SunFollow::_this->IsNight()) {
    counter.totalInOneRunAtNight += stars;
    counter.totalInGameAtNight += stars;
  }
  _varAchivementCheck.stars += stars;
}

void MainCharacter::CheckQuestCoin(double coins) {
  QuestCounters::CollectCoin& counter = _varQuestCheck._varQuestCollectCoin;
  // The game's totals move with the run's: nothing else advances them, and the quests of coins in total read them.
  counter.Add(coins);
  CheckRelicQuest(1, Collect_Coin);
  if (IsInAir()) {
    counter.whileJumpingTotalInOneRun += coins;
    counter.whileJumpingTotalInGame += coins;
    CheckRelicQuest(1, Collect_Coin_Jump);
  }
  _varAchivementCheck.coins += coins;
}

void MainCharacter::AddListCoinSegment(int level, int coins) {
  // Merges with the last entry only, so coins of one level have to arrive together to share an
  // entry: (2, 5), (2, 3), (3, 4) become 8 for level 2 and 4 for level 3. The empty test comes
  // first because back() needs an element.
  if (_listSegmentCoin.empty() || _listSegmentCoin.back()._levelSegment != level)
    _listSegmentCoin.push_back({level, 0});
  _listSegmentCoin.back()._totalCoin += coins;
}

// The passive form only asks; the other, at the end of a segment, also looks for coins left lying in it.
bool MainCharacter::CheckDontMissCoin(bool passive) {
  // A double used as a flag: 0 until the feat is done, then 1, after which the answer stays true.
  double& achieved = _varQuestCheck._varQuestDontMissCoin.totalInOneRun;
  if (achieved > 0) return true;

  const auto quest = std::ranges::find(listQuestStatus, enumTypeQuest::coin_08, &varQuestStatus::typeQuest);
  // The quest's value is the score to beat, and equalling it is not enough. If the quest is not in
  // the list the target is 0. Once the score is past it, either form of the call can record the
  // feat.
  if (_currentScore > (quest == listQuestStatus.end() ? 0 : quest->questDetail.value)) {
    if (!hasMissCoin) achieved = 1;
    return !hasMissCoin;
  }
  if (passive) return false;
  // Or-ed in, so a coin missed in an earlier segment is not forgotten. With 8 placed in an entry
  // and 7 collected, the segment has a miss.
  hasMissCoin |= std::ranges::any_of(_listSegmentCoin, [this](const ListSegmentCoin& placed) {
    return placed._levelSegment == _currentLevelSegment && placed._totalCoin > CoinCollectInSegment;
  });
  return false;
}

void MainCharacter::UpdateScoreWindow(float frameTime) {
  QuestCounters::ScorePoint& score = _varQuestCheck._varQuestScorePoint;
  score.quest15MinCurrentSecond += frameTime;
  if (score.quest15MinCurrentSecond < kScoreWindow) return;
  // Subtracting rather than zeroing carries the surplus over: 60.02 seconds leave 0.02 in the new
  // window.
  score.quest15MinCurrentSecond -= kScoreWindow;
  // A head start goes on passing its running total, of which this much now belongs to the minute that is over.
  valueQuest_3 -= score.quest15MinCurrentScore;
  // The exchange hands over the finished window's score and starts the next at 0, so it has to
  // follow the subtraction above, which still needs the old score. The callback keeps the highest
  // total it has been given.
  SaveGame::_this->OnCompelteIndexOfStorePool(std::exchange(score.quest15MinCurrentScore, 0), [&score](double total) {
    score.currentQuest15MinTotalScore = std::max(score.currentQuest15MinTotalScore, total);
  });
}

// Gives the position of the character's first relic in the saved list, or -1 if it has none.
int MainCharacter::GetRelicCheckQuest(int character) {
  const std::vector<save::Relic>& relics = SaveGame::Data()._listRelic;
  const auto found = std::ranges::find(relics, character, &save::Relic::_characterUse);
  return found == relics.end() ? -1 : static_cast<int>(found - relics.begin());
}

bool MainCharacter::HasOpenRelicQuest() const {
  // The test for -1 has to come first, as at() throws for an index outside the list.
  return _indexRelicQuest != -1 &&
         SaveGame::Data()._listRelic.at(_indexRelicQuest)._state == save::Relic::StateRelic::Relic_Lock;
}

double MainCharacter::GetValueRelicQuest() const {
  return _indexRelicQuest == -1 ? 0 : SaveGame::Data()._listRelic.at(_indexRelicQuest)._currentValue;
}

void MainCharacter::CheckRelicQuest(double value, RelicQuest type, bool headStar) {
  // Also guards AddRelicQuestValue, which uses the index without testing it. A completed relic is
  // no longer open, so its completion is announced once.
  if (!HasOpenRelicQuest() || IsDie() || OnEventRoad() || InTutorial()) return;
  const save::Relic& relic = SaveGame::Data()._listRelic.at(_indexRelicQuest);
  if (relic._typeQuest == type && relic._characterUse == SaveGame::_this->GetCharacterPlaying())
    AddRelicQuestValue(value, headStar);
}

void MainCharacter::AddRelicQuestValue(double value, bool headStar) {
  save::Relic& relic = SaveGame::Data()._listRelic.at(_indexRelicQuest);
  // In a head start the value is a running total, so it is added to the amount from before. With
  // 100 before it, calls of 10 and 25 give 110 and then 125, where plain adding would give 135.
  relic._currentValue = (headStar ? oldValueRelicQuest : relic._currentValue) + value;
  if (SaveGame::_this->GetPercentRelicQuest(_indexRelicQuest) < 1) return;
  relic._state = save::Relic::StateRelic::Relic_Complete;
  HudRelicUnlockProcess::Instance->SetRunOutRelicUnlock();
  EffectInstantGame::Instance->AddRelicUnlock("Relic is unlocked!");
}

}  // namespace vellora
