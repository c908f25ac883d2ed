// The real game, with the runner lifted off the road onto a plain where a test lays out what it is to meet.
#pragma once

#include <fmt/format.h>

#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "support/game_test.h"

namespace vellora::test {

class RunnerTest : public GameTest {
 protected:
  static constexpr float kPlainHeight = 3000;
  static constexpr int kLeftFinger = 1;
  static constexpr int kRightFinger = 2;
  static inline const Vec2 kLeftHalf{300, 400};
  static inline const Vec2 kRightHalf{1000, 400};

  static MainCharacter& Runner() { return *MainCharacter::_this; }
  static Vec3 Position() { return Runner().Owner().Position(); }
  static save::DataSaveDetailNew& Save() { return SaveGame::Data(); }

  void BootWith(const std::string& changes = "{}") {
    UseSave("regular", changes);
    Boot();
  }

  // From the menu to the moment when the runner takes input.
  void StartRun() {
    Play("until @start");
    player->Wait(1);
    Play("tap @start");
    Await([] { return Runner()._varStartEffect.StartState == MainCharacter::varStartEffect::kRunning; });
  }

  void MoveToPlain(float length = 5000) {
    Runner().Owner().SetPosition({0, kPlainHeight, 0});
    Ground(-10, length);
    // As after the run's first jump hint.
    SegmentManager::_this->CurrentHintHighJumpPass = 2;
    player->Wait(0.1);
  }

  void StartOnPlain(float length = 5000) {
    BootWith();
    StartRun();
    MoveToPlain(length);
  }

  static Object& Place(const std::string& xml) { return Templates::Spawn(Markup::Parse(xml, "test")); }

  static Object& Ground(float fromZ, float toZ, float drop = 0) {
    return Place(fmt::format(R"(<Collider tag="Ground" component="PathModel" size="400 40 {}" position="0 {} {}"/>)",
                             toZ - fromZ, kPlainHeight - 21 - drop, (fromZ + toZ) / 2));
  }

  // A wall of that tag across the runner's way.
  static Object& Ahead(std::string_view tag, float distance, float depth = 1) {
    return Place(fmt::format(R"(<Collider tag="{}" trigger="{}" size="400 80 {}" position="0 {} {}"/>)", tag,
                             tag != "Obstacle", depth, Position().y, Position().z + distance + depth / 2));
  }

  void Finger(int id, TouchPhase phase, Vec2 position) {
    Input::FeedFinger(id, phase, position);
    player->Frame();
  }

  void Await(const std::function<bool()>& condition, double seconds = 20) {
    if (!player->WaitFor(condition, seconds)) throw PlayFailure("waited in vain");
  }

  // Returns the time in the air.
  double JumpAndLand() {
    const double start = Time::Now();
    Play("key Space");
    Await([] { return Runner().IsInAir(); }, 0.2);
    Await([] { return !Runner().IsInAir(); });
    return Time::Now() - start;
  }

  void Leap() {
    Ahead("highJumpObstacle", 0, 12);
    player->Wait(0.1);
    Play("key Space");
    Await([] { return Runner().IsInAir(); }, 0.2);
  }
};

}  // namespace vellora::test
