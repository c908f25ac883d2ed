/*
 * Turns the state of the running game into touches, deciding afresh on each frame. Play and
 * Stumble loop over a decision and then a frame of the game, and end by lifting the thumbs. Act
 * gives way first to prompts and lessons, then to turns, and only then reads the road ahead, which
 * Run follows on the ground and Fly in a long jump. What is held at the moment lives in the
 * thumbs, and feeds back into the next correction.
 */
#include "playtest/autopilot.h"

#include <algorithm>

#include "bake/roads/flight.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"
#include "playtest/player.h"

namespace vellora {
namespace {

using Cue = RoadReader::Cue;
using Side = Thumbs::Side;

constexpr double kPatience = 5;  // for a run to begin
constexpr double kLongestStumble = 60;

// How far off its line the runner may drift, on the ground and at the end of a leap.
constexpr float kGroundSlack = 0.4f;
constexpr float kAirSlack = 0.5f;
constexpr float kLeastAirCorrection = 0.3f;  // in sideways speed: about what the shortest tap gives
constexpr float kUnhurriedShare = 0.7f;      // of the sideways speed; when a gate needs more, the coins can wait

constexpr int kChangesOfAJump = 2;
constexpr int kChangesKeptFromCoins = 3;

MainCharacter& Runner() { return *MainCharacter::_this; }
const SegmentMotion& Motion() { return SegmentManager::_this->GetSegment(Runner()._currentLevelSegment); }

// From a touch until it has had its effect.
float ReactionTime() { return Time::Delta() / 2 + Time::FixedStep() / 2; }

// Presses when `error` is beyond `slack`, and then holds until it is down to `overrun`.
Side Correct(Side held, float error, float slack, float overrun) {
  // The side serves as the sign of the error it cures. With Right held, an error of 0.3, a slack
  // of 0.4 and an overrun of 0.1, the press goes on although the error is within the slack; this
  // gap between pressing and releasing prevents a flutter of taps.
  if (error * static_cast<float>(held) > overrun) return held;
  if (std::abs(error) <= slack) return Side::None;
  return error < 0 ? Side::Left : Side::Right;
}

float SecondsToTakeOff(const Cue& jump) {
  // A hop starts half its flight early, so that its middle falls on the cue. For a cue 10 ahead at
  // speed 10, a flight of 0.6 seconds and a reaction of 0.02, that leaves 1 - 0.3 - 0.02 = 0.68
  // seconds.
  const float lead = jump.kind == Cue::Kind::Hop ? bake::roads::Flight::Short(Motion()).Duration() / 2 : 0;
  return jump.ahead / Runner()._currentSpeedMove - lead - ReactionTime();
}

}  // namespace

bool Autopilot::IsRunLive() {
  if (!MainCharacter::_this || Runner().IsDie()) return false;
  // The tutorial's mode can still be on when the save already counts it as complete; that ends the
  // run here.
  const bool tutorialIsOver = TutorialControl::_this->IsTutorial && SaveGame::Data().IsTutorialComplete();
  return Runner()._varStartEffect.StartState != MainCharacter::varStartEffect::kOnMenu && !tutorialIsOver;
}

bool Autopilot::Play(Player& player, double seconds, const std::function<bool()>& done) {
  // Set before the wait, so waiting for the run to begin uses up part of `seconds`.
  const double end = Time::RealNow() + seconds;
  player.WaitFor(IsRunLive, std::min(seconds, kPatience));
  // `done` is asked last, once before each frame, and only while the run is live, so it may use
  // the runner without a check.
  while (IsRunLive() && Time::RealNow() < end && !(done && done())) {
    Act();
    player.Frame();
  }
  // The extra frame lets the game see the lifted thumbs before the result is read.
  LetGo();
  player.Frame();
  return IsRunLive();
}

void Autopilot::Stumble(Player& player) {
  player.WaitFor(IsRunLive, kPatience);
  const double end = Time::RealNow() + kLongestStumble;
  while (IsRunLive() && Time::RealNow() < end) {
    if (!AnswerPrompts()) _thumbs.Steer(Side::Left);
    player.Frame();
  }
  LetGo();
  player.Frame();
  if (!MainCharacter::_this || !Runner().IsDie()) throw PlayFailure("the runner did not die");
}

void Autopilot::Act() {
  _thumbs.Pump();
  if (AnswerPrompts()) return;
  MainCharacter& runner = Runner();
  if (runner._controlType == MainCharacter::CONTROL_TYPE_ROTATE) {
    const bool isLeft = runner.CurrentPathModelCurve->_currentTypeTurn == PathModelCurve::TurnLeft;
    return _thumbs.Steer(isLeft ? Side::Left : Side::Right);
  }

  const Cues cues = _road.Ahead(runner._rigidbody->Position(), runner._rigidbody->Rotation() * kForward);
  const bool isHopping = runner.IsInAir() && runner._currentJumpJumpType != MainCharacter::TYPE_JUMP_LONG;
  // Run and Fly both take the front cue, so an empty list must stop here. Short jumps are left
  // unsteered.
  if (cues.empty() || isHopping) return _thumbs.Steer(Side::None);
  return runner.IsInAir() ? Fly(cues) : Run(cues);
}

bool Autopilot::AnswerPrompts() {
  // IsRunLive comes first because the later tests use the runner unchecked.
  const bool isInControl = IsRunLive() && !HudController::Instance->_isPauseGame && Runner().stateHeadStart == 0 &&
                           Runner()._varStartEffect.StartState == MainCharacter::varStartEffect::kRunning;
  if (!isInControl) {
    _thumbs.Steer(Side::None);
  } else if (TutorialControl::_this->IsTutorial) {
    FollowLesson();
  } else if (SegmentManager::_this->CurrentHintHighJumpPass == 1) {
    _thumbs.Jump();
  } else {
    return false;
  }
  return true;
}

void Autopilot::FollowLesson() {
  using enum save::StateTutorial;
  if (TutorialControl::_this->SubState == TutorialControl::Phase::None) return _thumbs.Steer(Side::None);
  switch (SaveGame::Data().StateTutorial) {
    case TurnLeftAtPlatform:
      return _thumbs.Steer(Side::Left);
    case MoveRight:
    case TurnRightAtPlatform:
      return _thumbs.Steer(Side::Right);
    default:
      return _thumbs.Jump();
  }
}

void Autopilot::Run(const Cues& cues) {
  const auto jump = std::ranges::find_if(cues, &Cue::IsJump);
  // With no jump in sight, 10 seconds stands for one too far off to matter.
  const float untilJump = jump == cues.end() ? 10 : SecondsToTakeOff(*jump);
  if (untilJump <= 0) return _thumbs.Jump();
  // Lets go of the side in the last two frames before a jump, since sideways speed would carry on
  // into the air.
  if (untilJump <= 2 * Time::Delta()) return _thumbs.Steer(Side::None);

  const float sideSpeed = Motion().AccelerationSpeed;
  const Cue* target = &cues.front();
  const auto gate = std::ranges::find_if(cues, [](const Cue& cue) { return cue.kind != Cue::Kind::Collect; });
  if (gate != cues.end()) {
    const float seconds = std::min(untilJump, gate->ahead / Runner()._currentSpeedMove);
    // At a side speed of 5 with 0.3 seconds left, the unhurried reach is 0.7 * 5 * 0.3 = 1.05, so
    // a gate 1.5 aside takes over from the coins.
    if (std::abs(gate->aside) > kUnhurriedShare * sideSpeed * seconds) target = &*gate;
  }

  const int spare = target->kind == Cue::Kind::Collect ? kChangesKeptFromCoins : untilJump < 1 ? kChangesOfAJump : 0;
  // Releases early by the distance that the runner still drifts during the reaction time.
  _thumbs.Steer(Correct(_thumbs.Held(), target->aside, kGroundSlack, sideSpeed * ReactionTime()), spare);
}

// Sideways speed persists in the air, so it is the speed that must be right.
void Autopilot::Fly(const Cues& cues) {
  const auto aim = std::ranges::find(cues, Cue::Kind::Aim, &Cue::kind);
  const bool hasOvershot = aim == cues.end();
  const Cue& target = hasOvershot ? cues.front() : *aim;
  // The floor keeps a very near target from demanding a huge speed: 0.1 seconds away and 0.6 aside
  // asks for 2, not 6.
  const float seconds = std::max(target.ahead / Runner()._currentSpeedMove, hasOvershot ? 0.6f : 0.3f);

  const float sideSpeed = glm::dot(Runner()._rigidbody->Velocity(), Runner()._rigidbody->Rotation() * kRight);
  // The allowed miss in distance becomes one in speed: 1 with half a second left, but never under
  // 0.3.
  const float slack = std::max(kLeastAirCorrection, kAirSlack / seconds);
  _thumbs.Steer(Correct(_thumbs.Held(), target.aside / seconds - sideSpeed, slack, kLeastAirCorrection / 2));
}

}  // namespace vellora
