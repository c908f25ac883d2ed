// The counters of the challenge group's quests, which start again at 0 with each group.
#pragma once

#include "game/foundation/save/save_record.h"

namespace vellora::save {

// Pointers to members, not values: the table holds no state and can be applied to whichever record
// is at hand. For example, record.*kQuestCounts[8] is that record's countTrophyTake. Code that
// walks the table covers just what is listed, so a new int counter that should restart with the
// group has to be added here as well as to the record.
inline constexpr int DataSaveDetailNew::*kQuestCounts[] = {
    &DataSaveDetailNew::countPerfectLanding,
    &DataSaveDetailNew::countPerfectJump,
    &DataSaveDetailNew::countLandingWhileDrivingLeft,
    &DataSaveDetailNew::countLandingWhileDrivingRight,
    &DataSaveDetailNew::countPerfectLandingWhileDrivingLeft,
    &DataSaveDetailNew::countPerfectLandingWhileDrivingRight,
    &DataSaveDetailNew::countPerfectGrinds,
    &DataSaveDetailNew::countDiveAcrossChasm,
    &DataSaveDetailNew::countTrophyTake,
    &DataSaveDetailNew::countTrophyTakeAtNight,
    &DataSaveDetailNew::countComboJumpAfterLanding,
    &DataSaveDetailNew::countMomentLandJump,
    &DataSaveDetailNew::countPerfectMomentLandJump,
    &DataSaveDetailNew::countComboCharmLand,
    &DataSaveDetailNew::countHitSandFall,
    &DataSaveDetailNew::countHitSandFallOnAir,
    &DataSaveDetailNew::countZicZac,
    &DataSaveDetailNew::countTreasure,
    &DataSaveDetailNew::countGoldTreasure,
    &DataSaveDetailNew::countLanding,
    &DataSaveDetailNew::countPerfectOneTouch,
    &DataSaveDetailNew::countDoubleJump,
    &DataSaveDetailNew::countTripleJump,
    &DataSaveDetailNew::countPerfectDoubleJump,
    &DataSaveDetailNew::countPerfectTripleJump,
    &DataSaveDetailNew::countPerfectJumpWhenMoon,
    &DataSaveDetailNew::countPerfectLandingWhenSun,
    &DataSaveDetailNew::countPerfectLandingWhenNoSunMoon,
};
// A table of its own, because a pointer to a double member cannot stand among pointers to int
// members. Code that handles all the counters has to walk both tables.
inline constexpr double DataSaveDetailNew::*kQuestTotals[] = {
    &DataSaveDetailNew::totalScorePoint, &DataSaveDetailNew::totalCoinCollect,
    &DataSaveDetailNew::totalCoinCollectWhileJumping, &DataSaveDetailNew::bonusScorePoint};

}  // namespace vellora::save
