// The head start, slow motion, the coin magnet and the obstacle pass.
#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/run/input/touch_control.h"
#include "game/run/pickups/magnets.h"
#include "game/run/pickups/power_up_level.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/boosts_active.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

// As the analytics number them.
enum Boost { kCoinMagnet = 0, kSlowMotion = 2, kDoubleScore = 3, kHeadStart = 4 };

// Braking multiplies the speed and so never reaches zero. This floor is what ends the head start.
constexpr float kHeadStartEndSpeed = 20;
// A fraction per second, applied upwards while accelerating and downwards while braking.
constexpr float kHeadStartAnimationRate = 0.1f;
// The payout is complete this far before the first jump hint. With a hint at z 450, the last share
// is paid at z 400.
constexpr float kHeadStartEndsBeforeHint = 50;
constexpr float kSlowInTime = 0.2f;
constexpr float kSlowOutTime = 1;
constexpr float kPassObstacleTime = 5;
constexpr int kTallCharacter = 35;

}  // namespace

// Uses up to two boosts chosen before the run, and none until the tutorial is complete. Double
// score is only reported here.
void MainCharacter::StartBoost() {
  const save::DataSaveDetailNew& data = SaveGame::Data();
  if (!data.IsTutorialComplete()) return;
  if (data._autoHeadStart == 1) {
    Firebase_Analytics::Analytics_Using_Boosts(kHeadStart);
    const design::HeadStartLevelRow& row =
        RowAtLevel(Design()._FileVellora_Shop._SheetHead_Start, PowerUpKind::Head_Start);
    stateHeadStart = 1;
    // Save these before the first UpdateHeadStart, which changes both on every step.
    old_currentSpeedMove = _currentSpeedMove;
    old_speedAnim = ModelAnimator().speed;
    maxvalue = row.value;
    maxRoad = row.road_pass;
    maxDistance.reset();
    // Turns on the payout in CreditHeadStart, and touch input stays off until EndHeadStart turns
    // it on again.
    addScore = false;
    TouchControl::_this->SetTouchControlCanTouch(false);
  }
  if (data._autoDoubleScore == 1) Firebase_Analytics::Analytics_Using_Boosts(kDoubleScore);
}

void MainCharacter::UpdateHeadStart(float step) {
  if (stateHeadStart == 0) return;
  // Paid before the speed changes and independently of it, so the payout may finish while the
  // runner is still accelerating.
  if (!addScore) CreditHeadStart();

  float& animationSpeed = ModelAnimator().speed;
  if (stateHeadStart == 1) {
    animationSpeed *= 1 + kHeadStartAnimationRate * step;
    // Growth is compound: with a_1 at 0.5 and a step of 0.02, a speed of 40 becomes 40.4, and so
    // on up to the cap of 150.
    _currentSpeedMove = std::min(_currentSpeedMove * (1 + a_1 * step), a_4);
    if (Owner().Position().z > a_3) stateHeadStart = 2;
  } else {
    animationSpeed *= 1 - kHeadStartAnimationRate * step;
    // With a_2 at 0.8 and a step of 0.02, each step keeps 98.4 percent of the speed. Braking from
    // 150 down to 20 takes about 125 steps, or 2.5 seconds.
    _currentSpeedMove *= 1 - a_2 * step;
    if (_currentSpeedMove <= kHeadStartEndSpeed) EndHeadStart();
  }
}

// The head start's worth is paid out evenly on the way to the first jump hint.
void MainCharacter::CreditHeadStart() {
  // Measured in flight, because a restart starts the boosts before it rebuilds the road and settles the quests.
  if (!maxDistance) {
    maxDistance = HighJumpHintPool::_this->GetFirstHint() - kHeadStartEndsBeforeHint;
    GetQuestValue();
  }
  const float z = Owner().Position().z;
  // The step that crosses the line still pays below, with a share just over 1, so the last part is
  // not lost.
  addScore = z > *maxDistance;
  // A hint within 50 of the origin leaves no distance to spread the payout over, and the division
  // below needs a positive one.
  if (*maxDistance <= 0) return;

  const double share = z / *maxDistance;
  AddDistance(maxvalue * share, true);
  AddScore(maxvalue * share * GetMultiScore(), true);
  // The cast drops the fraction: with 10 roads and a share of 0.37, 3 are reported, and nothing
  // more is sent until the share reaches 0.4.
  if (const int passed = static_cast<int>(maxRoad * share); OnEventRoad() && passed > oldPass) {
    oldPass = passed;
    EffectInstantGame::Instance->UpdateSpecialEvent(passed);
  }
}

void MainCharacter::EndHeadStart() {
  HudController::Instance->_boostsActive->SetActive(Promotion::Head_Start, false);
  _currentSpeedMove = old_currentSpeedMove;
  ModelAnimator().speed = old_speedAnim;
  ResetBoost();
  // Tiles entered during the head start asked for their configuration without an update. This call
  // makes up for that, after the old speed is back and the state is 0.
  ConfigValueForSegment(true);
  TouchControl::_this->SetTouchControlCanTouch(true);
}

void MainCharacter::ResetBoost() {
  stateHeadStart = oldPass = 0;
  maxDistance.reset();
  addScore = true;
}

// The time scale test rejects a frozen game. Slow motion also waits for the second jump hint,
// since the first may freeze time to teach the jump.
bool MainCharacter::CanStarSlow() const {
  return !_isSlowMotion && !IsDie() && Time::Scale() > 0 && SegmentManager::_this->CurrentHintHighJumpPass > 1;
}

void MainCharacter::StarSlow() {
  if (!CanStarSlow()) return;
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  Firebase_Analytics::Analytics_Using_Boosts(kSlowMotion);
  _activeHint = false;
  _isSlowMotion = true;
  _parSlow->SetActive(true);
  SlowSteering();
  HudController::Instance->DisappearTimeShift();

  EaseTimeScale(tuning._timeScaleSlow, kSlowInTime);
  // Keep the step in force before replacing it, as EndSlow restores this value and not a constant.
  _oldFixUpdate = Time::FixedStep();
  Time::SetFixedStep(tuning._timeFixedUpdate * _defaultTimeScale);
  _slowMotionTimer = Start(WaiteSlowMotion());
}

void MainCharacter::SlowSteering() {
  _oldAccelertaionSpeedOnGround = _currentAcceletaionSpeed;
  _oldAccelerationSpeedOnAir = _currentAccelerationSpeedOnAir;
  _currentAcceletaionSpeed *= GameDesignParam::Instance->_speedSlowOnGround;
  _currentAccelerationSpeedOnAir *= GameDesignParam::Instance->_speedSlowOnAir;
}

Routine MainCharacter::WaiteSlowMotion() {
  // A reference, so the value for the owned level is written into the shared tuning and stays
  // there after this routine ends.
  float& duration = GameDesignParam::Instance->_timeSlowMotion;
  duration = RowAtLevel(Design()._FileVellora_Shop._SheetTimeshift, PowerUpKind::Timeshift).value;
  // Counted in real time, or the slowed clock would stretch the boost.
  co_await RealSeconds(duration);
  // Any value but 0 leaves the gentle ease running, and kSlowOutTime sets its length.
  EndSlow(0.25f);
}

// At once when `time` is 0, and gently otherwise.
void MainCharacter::EndSlow(float time) {
  // Makes a second call harmless. Without it, steering values saved for an earlier slow motion
  // could overwrite the current ones.
  if (!_isSlowMotion) return;
  _slowMotionTimer.Stop();
  _isSlowMotion = false;
  EaseTimeScale(_defaultTimeScale, kSlowOutTime);
  if (time == 0) _timeScaleEase.Kill(true);
  Time::SetFixedStep(_oldFixUpdate);
  _currentAcceletaionSpeed = _oldAccelertaionSpeedOnGround;
  _currentAccelerationSpeedOnAir = _oldAccelerationSpeedOnAir;
  _parSlow->SetActive(false);
  HudController::Instance->AppearTimeShift();
}

void MainCharacter::SetPauseSloMo() {
  EndSlow(0);
  // EndSlow returns early when slow motion is already over, but its ease back may still be
  // running. This finishes that ease, so it cannot change the time scale during the pause.
  _timeScaleEase.Kill(true);
}

void MainCharacter::EaseTimeScale(float target, float seconds) {
  // Dropped without finishing, so the new ease starts from the scale reached so far and does not
  // jump.
  _timeScaleEase.Kill();
  _timeScaleEase = Tween::Value(this, Time::Scale(), target, seconds, Time::SetScale).RealTime();
}

void MainCharacter::StarCoinMagnet() {
  Firebase_Analytics::Analytics_Using_Boosts(kCoinMagnet);
  HudController::Instance->DisappearActiveCoin();
  const bool tall = SaveGame::_this->GetCharacterPlaying() == kTallCharacter;
  _iconCoinMagnet->SetLocalPosition({0, tall ? 2.75f : 1.38f, -0.103f});
  // Must come before the timer is set, because SwitchCoinMagnet stops the timer in
  // _coinMagnetTimer. A second magnet thus starts a full new period.
  SwitchCoinMagnet(true);
  _coinMagnetTimer = After(RowAtLevel(Design()._FileVellora_Shop._SheetCoin_Magnet, PowerUpKind::Coin_Magnet).value,
                           [this] { EndCoinMaget(); });
}

void MainCharacter::EndCoinMaget() {
  if (!_isUseCoinMagnet) return;
  SwitchCoinMagnet(false);
  HudController::Instance->AppearActiveCoin();
}

// Changes the magnet alone. The HUD button is handled by StarCoinMagnet and EndCoinMaget, so
// ResetTimedBoosts can switch the magnet off without bringing the button back.
void MainCharacter::SwitchCoinMagnet(bool on) {
  _coinMagnetTimer.Stop();
  _isUseCoinMagnet = on;
  _iconCoinMagnet->SetActive(on);
  _coinMagnet->SetCoinMagnet(on);
}

void MainCharacter::StarPassObstacle() {
  if (_statePassObstacle != PassObstacle::Unused) return;
  _statePassObstacle = PassObstacle::Running;
  // Turns off the obstacle check of the whole road, and EndPassObstacle must turn it on again.
  SegmentManager::_this->SetObstacleCheckCollier(false);
  _passObstacleTimer = After(kPassObstacleTime, [this] { EndPassObstacle(); });
}

void MainCharacter::EndPassObstacle() {
  if (_statePassObstacle != PassObstacle::Running) return;
  _passObstacleTimer.Stop();
  _statePassObstacle = PassObstacle::Ended;
  SegmentManager::_this->SetObstacleCheckCollier(true);
}

void MainCharacter::ResetTimedBoosts() {
  SetPauseSloMo();
  SwitchCoinMagnet(false);
  EndPassObstacle();
  // Must follow EndPassObstacle, which leaves Ended after a running pass and would block the next
  // one.
  _statePassObstacle = PassObstacle::Unused;
}

}  // namespace vellora
