// What the runner counts for the challenge quests and the achievements.
#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace vellora {

// A feat counted twice: in this run, and since the quest group began.
template <class T>
struct Tally {
  T totalInOneRun{};
  T totalInGame{};

  void Add(T amount = 1) {
    totalInOneRun += amount;
    totalInGame += amount;
  }
};

// A feat whose unbroken rows count too.
struct RowTally : Tally<int> {
  int currentInRow = 0;
  int maxInRow = 0;

  void AddToRow() {
    Add();
    if (++currentInRow > maxInRow) maxInRow = currentInRow;
  }
};

struct QuestCounters {
  struct PerfectLanding : RowTally {
    int totalWhenSun = 0;
    int totalWhenNoSunMoon = 0;
  } _varQuestPerfectLanding;

  struct ScorePoint : Tally<double> {
    float quest15MinCurrentSecond = 0;
    double quest15MinCurrentScore = 0;
    double currentQuest15MinTotalScore = 0;
  } _varQuestScorePoint;

  struct PerfectJump : RowTally {
    int totalWhenMoon = 0;
  } _varQuestPerfectJump;

  // "count" is for this run, "total" for the quest group.
  struct LandTrick {
    int countFromTheLeft = 0, countFromTheRight = 0;
    int countPerfectFromTheLeft = 0, countPerfectFromTheRight = 0;
    int totalFromTheLeft = 0, totalFromTheRight = 0;
    int totalPerfectFromTheLeft = 0, totalPerfectFromTheRight = 0;
  } _varQuestLandTrick;

  struct CollectCoin : Tally<double> {
    double whileJumpingTotalInOneRun = 0;
    double whileJumpingTotalInGame = 0;
  } _varQuestCollectCoin;

  struct DontMissCoin {
    double totalInOneRun = 0;  // 1 once the goal was reached with no coin missed
  } _varQuestDontMissCoin;

  Tally<int> _varQuestPerfectGrinds;
  Tally<int> _varQuestAcrossAChasm;

  struct Survice {
    float timeSurvice = 0;
  } _varQuestSurvice;

  struct Stars : Tally<int> {
    int totalInOneRunAtNight = 0;
    int totalInGameAtNight = 0;
  } _varQuestTrophy;

  struct ComboJumpAfterLanding : Tally<int> {
    bool isPerfectLanding = false;
  } _varQuestComboJumpAfterLanding;

  struct MomentLandJump : Tally<int> {
    enum Landing { kNoLanding, kLongLanding, kPerfectLanding };
    int totalPerfectInOneRun = 0;
    int totalPerfectInGame = 0;
    Landing stateLanding = kNoLanding;
    DateTime timeLanding;
  } _varQuestMomentLandJump;

  struct ComboCharmLand : Tally<int> {
    bool isActiveCheck = false;  // a canyon was passed since the last ground contact
  } _varQuestComboCharmLand;

  struct HitSandFall {
    int totalHitInOneRun = 0, totalHitInGame = 0;
    int totalHitOnAirInOneRun = 0, totalHitOnAirInGame = 0;
  } _varQuestHitSandFall;

  Tally<double> _varQuestBonusScore;

  // The survival time at the last touch or jump, so that waiting on a screen does not count.
  std::optional<float> _varQuestRunNotTouch;

  Tally<double> _varQuestLanding;  // landings made with at most one touch
  Tally<double> _varQuestPerfectOneTouch;
  Tally<double> _varQuestDoubleJump;
  Tally<double> _varQuestTripleJump;
  Tally<double> _varQuestPerfectDoubleJump;
  Tally<double> _varQuestPerfectTripleJump;
};

struct AchievementCounters {
  double score = 0;
  double scoreOnAir = 0;
  float secondsPlayed = 0;
  int perfectJumps = 0;
  int perfectLandings = 0;
  double coins = 0;
  int stars = 0;
};

}  // namespace vellora
