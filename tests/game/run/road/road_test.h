// The real game on its menu, with ways to look at the road and to start a run.
#pragma once

#include <gmock/gmock.h>

#include "game/foundation/save/save_game.h"
#include "game/run/road/path_model.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "playtest/autopilot.h"
#include "support/game_test.h"

namespace vellora::test {

// Gives tests short ways into the game's singletons. These need a booted game, so a test calls
// Open or Boot first, then StartRun when it needs a live run.
class RoadTest : public GameTest {
 protected:
  // The numbers are written into the save as currentQualitySetting, so they have to match what the
  // game reads there.
  enum Quality { kLow = 0, kHigh = 2 };

  static SegmentManager& Spawner() { return *SegmentManager::_this; }
  static MainCharacter& Runner() { return *MainCharacter::_this; }
  static RoadModel& Tile(int position) { return *Spawner()._listPool.at(position)._roadModel; }
  static int TileCount() { return static_cast<int>(Spawner()._listPool.size()); }

  static std::vector<std::string> TileNames() {
    std::vector<std::string> names;
    for (const auto& entry : Spawner()._listPool) names.push_back(entry.Type);
    return names;
  }

  // The save has to be in place before Boot. The second argument is a bare JSON member: with kLow
  // and "_typeMapPlay": 1 the text becomes {"currentQualitySetting": 0,"_typeMapPlay": 1}.
  void Open(Quality quality = kHigh, const std::string& moreOfTheSave = "") {
    UseSave("regular", fmt::format(R"({{"currentQualitySetting": {}{}{}}})", static_cast<int>(quality),
                                   moreOfTheSave.empty() ? "" : ",", moreOfTheSave));
    Boot().Wait(1);
  }

  void StartRun() {
    player->Tap("@start");
    ASSERT_TRUE(player->WaitFor(Autopilot::IsRunLive, 5));
  }

  // For a failure's message.
  static std::string Whereabouts() {
    const Vec3 at = Runner().Owner().Position();
    const auto* tile = Runner().CurrentPath ? Runner().CurrentPath->Owner().GetInParent<RoadModel>() : nullptr;
    if (!tile) return "off the road";
    // The tile's own coordinates stay the same wherever in the chain it lies, so a spot can be
    // compared between runs.
    const Vec3 local = tile->Owner().ToLocal(at);
    return fmt::format("{}{} at {:.1f} {:.1f} {:.1f}, speed {}, last cause of death {}", tile->Owner().Name(),
                       tile->_scaleX < 0 ? " mirrored" : "", local.x, local.y, local.z, Runner()._currentSpeedMove,
                       static_cast<int>(Runner().LastTypeDie));
  }

  Autopilot pilot;
};

}  // namespace vellora::test
