// When the next road chest is due, and how many a day may bring.
#include <string_view>

#include "engine/core/random.h"
#include "game/foundation/save/save_game.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/remote/remote_settings.h"

namespace vellora {
namespace {

// Two remote settings that bound a draw.
struct RemoteRange {
  // The settings are read at each draw, so a changed remote value takes effect from the next one.
  int DrawCount() const { return Random::Range(RemoteSettings::GetInt(minKey), RemoteSettings::GetInt(maxKey)); }
  float DrawSeconds() const {
    return Random::Range(RemoteSettings::GetFloat(minKey), RemoteSettings::GetFloat(maxKey));
  }

  std::string_view minKey;
  std::string_view maxKey;
};

struct ChestRules {
  RemoteRange firstTime;
  RemoteRange laterTime;
  RemoteRange dailyCap;
};

constexpr ChestRules kPlainRules{{"min_init_time_chest", "max_init_time_chest"},
                                 {"min_respawn_time_chest", "max_respawn_time_chest"},
                                 {"min_road_chest_per_day", "max_road_chest_per_day"}};
constexpr ChestRules kSegmentRules{{"min_init_time_chest_PU", "max_init_time_chest_PU"},
                                   {"min_respawn_time_chest_PU", "max_respawn_time_chest_PU"},
                                   {"min_road_chest_per_day_pu", "max_road_chest_per_day_pu"}};

// The game does not sort its players into groups yet.
constexpr bool kIsInPlayerSegment = false;
// Picked at compile time; both sets have the same shape, so the code below never asks which one is
// in use.
constexpr const ChestRules& kRules = kIsInPlayerSegment ? kSegmentRules : kPlainRules;

constexpr int kCapNotDrawn = -1;

}  // namespace

void TrophyManager::InitChestController() {
  int& cap = SaveGame::Data().maxRoadChestPerDay;
  // The cap lives in the save and is drawn only while it holds the marker value, whereas the two
  // times below are drawn again on every call.
  if (cap == kCapNotDrawn) RandMaxChestPerDay(cap);
  initTimeChest = kRules.firstTime.DrawSeconds();
  respawnTimeChest = kRules.laterTime.DrawSeconds();
}

void TrophyManager::RandMaxChestPerDay(int& maxChestPerDay) {
  // The count and the first-chest flag belong to the same day as the cap, so all three are renewed
  // together.
  SaveGame::Data().currentRoadChestCollected = 0;
  SaveGame::Data().spawnedFistChestInDay = false;
  maxChestPerDay = kRules.dailyCap.DrawCount();
}

void TrophyManager::UpdateChestTimer(float frameTime) {
  if (!isPauseChestTimer) {
    // Run time counts only on the play screen, but the delay after a spawn, below, runs on any
    // screen.
    if (HudController::Instance->GetLastScreenStatus() == HudController::ScreenStatus::_PLAYGAME) {
      chestTimer += frameTime;
    }
    if (isSpawnedChest) {
      resetTimer += frameTime;
      if (resetTimer >= OffsetChestDelay) {
        // The wait for the next chest starts here, about when the runner reaches the last one, and
        // not when that was placed.
        chestTimer = resetTimer = 0;
        isSpawnedChest = false;
      }
    }
  }

  const auto& data = SaveGame::Data();
  if (data.currentRoadChestCollected >= data.maxRoadChestPerDay) return;
  const bool isFirstOfDay = !data.spawnedFistChestInDay;
  // With a first time of 60 and a lead of 20, the chest falls due at 40. A lead longer than the
  // drawn time makes it due at once.
  const float due = (isFirstOfDay ? initTimeChest : respawnTimeChest) - OffsetChestDelay;
  // Once a chest is eaten, later ones wait until isEatChest is cleared; the day's first chest
  // ignores that flag.
  if (chestTimer >= due && (isFirstOfDay || !isEatChest)) shouldSpawnChest = !isSpawnedChest;
}

// Clears the flags but keeps both timers, so time already run still counts towards the next chest.
void TrophyManager::SetValueRun() { isEatChest = isSpawnedChest = shouldSpawnChest = isPauseChestTimer = false; }

void TrophyManager::RestChestTimer() {
  shouldSpawnChest = isEatChest = isPauseChestTimer = false;
  chestTimer = resetTimer = 0;
  InitChestController();
}

void TrophyManager::NoteChestSpawned() {
  isSpawnedChest = true;
  shouldSpawnChest = isPauseChestTimer = false;
  resetTimer = 0;
  SaveGame::Data().spawnedFistChestInDay = true;
}

void TrophyManager::NoteChestTaken() {
  ++SaveGame::Data().currentRoadChestCollected;
  // Must come before the flags are set, because it clears them. The timer then stays paused until
  // one of the methods that clear the pause is called.
  RestChestTimer();
  isEatChest = isPauseChestTimer = true;
}

}  // namespace vellora
