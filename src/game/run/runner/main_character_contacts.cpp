// What the road does to the runner: landings, obstacles, triggers, and each new tile.
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/draws/reward_design.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pickups/coin_obstacle.h"
#include "game/run/pickups/trophy.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/run/tutorial/tutorial_event.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

// Turns physics callbacks into the runner's landings, deaths, road progress and unlocks. A first
// contact with standable ground goes through TouchGround, which lands the runner, judges a long
// landing on a new path and enters a tile that lies further on; entering a tile updates unlocks
// and segment settings and then asks for more road. Triggers mostly set state for later use, such
// as the type of the next jump or the curve to follow. The order within a landing matters: the
// velocity is read before Land clears it, and a waiting jump is made after the landing animation
// has started.
constexpr float kPerfectZoneReach = 5;

// Unlocks the first area of the world that is still locked although `reached` is in or past it.
std::optional<int> UnlockNextArea(save::WorldUnlock& world, const design::Rows<design::AreaRow>& areas, int reached) {
  // The save and the design sheet may list different numbers of areas, so only indexes present in
  // both are looked at.
  for (int area = 0; area < std::min<int>(world._unlockArea.size(), areas.size()); ++area) {
    // One area is unlocked per call. With areas starting at 0, 3 and 6, the first unlocked and 6
    // reached, this call gives the second area and the next call the third.
    if (world._unlockArea[area] || areas[area].Segment_ID > reached) continue;
    world.SetUnlockArea(area);
    return area;
  }
  return std::nullopt;
}

// The tiles that open, resume and close a road are no segment's candidates.
bool IsFromOrder(const RoadModel& road) { return road._indexInSegment >= 0; }

void UnlockIceWorld(int areaReached) {
  save::WorldUnlock& ice = SaveGame::Data()._listWorld.at(1);
  // The required area comes from the reward design. An unlocked world returns here, so the notice
  // is queued once.
  if (ice._unlock || areaReached < RewardDesign::GetAreaUnlockWorld(TextureManager::Ice_Map)) return;
  ice._unlock = true;
  EffectInstantGame::Instance->AddUnlockMap();
}

void UnlockHardMode() {
  using enum save::TypeDifficult;
  save::DataSaveDetailNew& data = SaveGame::Data();
  // Hard is given only to a player whose unlocked and chosen difficulty are both still Normal, and
  // the flag stops a repeat. The player is moved to Hard at once.
  if (data._isNewUnlockMode || data._typeCurrentUnlock != Normal || data._typeCurrentPlay != Normal) return;
  data._isNewUnlockMode = true;
  data._typeCurrentPlay = data._typeCurrentUnlock = Hard;
  EffectInstantGame::Instance->AddUnlockMode(static_cast<int>(Hard));
  Firebase_Analytics::Analytics_Unlock_Hard(data._dayLogin._day);
}

}  // namespace

// Nothing acts on a dead runner, nor on one that waits on the menu's stage, wherever the camera has put that.
bool MainCharacter::FeelsContacts() const { return !IsDie() && _varStartEffect.StartState != varStartEffect::kOnMenu; }

void MainCharacter::OnCollisionBegin(const Contact& contact) {
  if (!FeelsContacts()) return;
  if (contact.other.Tag() == "Obstacle") return CheckTypeDieWhenHitObstacle();
  if (contact.other.Tag() != "Ground") return;
  // The normal tells a platform's top from its side. A side contact is not a landing and is only
  // remembered for OnCollisionStay.
  if (Body::CanStandOn(contact.normal)) {
    TouchGround(contact.other);
  } else {
    _scrapedGround = contact.other;
  }
}

void MainCharacter::OnCollisionStay(const Contact& contact) {
  if (!FeelsContacts()) return;
  if (contact.other.Tag() == "Obstacle") return CheckTypeDieWhenHitObstacle();
  if (contact.other.Tag() != "Ground" || !Body::CanStandOn(contact.normal)) return;
  // A runner that caught the platform's lip and got over it lands only now.
  if (_scrapedGround == &contact.other) return TouchGround(contact.other);
  // Reached when the runner comes to be on air without losing contact. This lands it and plays the
  // animation, but skips the signal, sounds, feat counts and tile entry of TouchGround.
  if (_localCharacterState == CHARACTER_STATE_ON_AIR) PlayFromStart(Land());
  _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
}

void MainCharacter::OnCollisionEnd(const Contact& contact) {
  if (FeelsContacts() && contact.other.Tag() == "Ground") CheckLeftGround();
}

// A runner that is neither grounded nor airborne, such as one being revived, is left alone.
void MainCharacter::CheckTypeDieWhenHitObstacle() {
  if (IsGround()) {
    OnDie(HitObstacleWhenRun);
  } else if (IsInAir()) {
    OnDie(IsLongJump() ? HitObstacleWhenLongJump : HitObstacleWhenShortJump);
  }
}

// Returns the animation that the landing calls for.
std::string MainCharacter::Land() {
  SetCharacterState(CHARACTER_STATE_RUN);
  // Stops the fall and any sideways drift. It has to come before the impulse below, which it would
  // otherwise wipe out.
  _rigidbody->SetVelocity(Vec3(0));
  _birdModel->SetCharState(IsLongJump() ? BirdFollow::StateChar::_EndJumpLong : BirdFollow::StateChar::_EndJumpShort);
  if (!IsLongJump()) return AnimCharacterConfig::Instance->JumpShortEnd();
  AddImpulse(Owner().Forward() * _currentForceSpeedWhenToGround);
  _soundPlay->EndWindEffect();
  return "Roll";
}

void MainCharacter::TouchGround(Object& ground) {
  // Read first, because Land sets the velocity to zero and JudgeLanding needs the sideways part of
  // it.
  const Vec3 velocity = _rigidbody->Velocity();
  const bool lands = _localCharacterState == CHARACTER_STATE_ON_AIR;
  const bool landsLong = lands && IsLongJump();
  // Without this, each later stay contact with the same ground would count as another late
  // landing.
  _scrapedGround = nullptr;
  _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
  // A waiting jump is kept for the end of this method. Any other phase belongs to a jump that is
  // now over.
  if (_varHelperJump.state != varHelperJump::kWaiting) _varHelperJump.state = varHelperJump::kIdle;

  std::string animation;
  if (lands) {
    onLanding(_currentJumpJumpType, Owner().Position());
    animation = Land();
    if (!landsLong) _soundPlay->PlaySoundShortJumpLand();
    if (landsLong && !Floats()) _soundPlay->PlaySoundLongJumpLand();
    CountLanding();
  }

  bool perfect = false;
  // Sliding within one path brings no new judgement. The path is stored even when the runner did
  // not land, so running onto a path uses up its chance of a perfect landing.
  if (PathModel* path = ground.Get<PathModel>(); path != CurrentPath) {
    CurrentPath = path;
    if (landsLong) perfect = JudgeLanding(velocity);
  }
  if (const RoadModel* road = ground.GetInParent<RoadModel>()) {
    // Tiles are entered in rising order only, so a second collider of the same tile or a step back
    // onto an earlier one neither counts nor spawns road.
    if (!CurrentRoad || road->_indexSpawn_1 > CurrentRoad->_indexSpawn_1) EnterRoad(*road);
  }
  _varQuestCheck._varQuestComboCharmLand.isActiveCheck = false;

  if (lands) {
    PlayFromStart(animation);
    // Land has made the runner grounded again by now, and the landing clip has started. Jumping
    // before PlayFromStart would let the landing clip replace the jump's.
    if (_varHelperJump.state == varHelperJump::kWaiting) {
      Jump();
      _varHelperJump.state = varHelperJump::kCarriedOut;
    }
  }
  CountDoubleJump(perfect);
  _checkJumpType = TYPE_JUMP_SHORT;
}

bool MainCharacter::JudgeLanding(Vec3 velocity) {
  const auto isPerfectZone = [](const RayHit& hit) { return hit.object->Tag() == "TrickshotsPerfectLanding"; };
  // All hits along the ray are needed, because the zone may lie below or behind another collider
  // such as the platform itself.
  const bool perfect =
      std::ranges::any_of(Physics::RaycastAll(Owner().Position(), -Owner().Up(), kPerfectZoneReach), isPerfectZone);
  if (perfect) CompleteTrickShot(LandInTheMiddleOfThePlatform);
  CountLongLanding(perfect);
  // The dot product gives the signed sideways speed. A velocity of (3, -10, 40) with right at (1,
  // 0, 0) gives 3, and a drift to the left comes out negative.
  CountLandingSide(glm::dot(velocity, Owner().Right()), perfect);
  _countTouch = 0;
  return perfect;
}

void MainCharacter::EnterRoad(const RoadModel& road) {
  // Stored first, since CheckUnlockArea reads the area from this mark and not from its argument.
  CurrentRoad = {road.Owner().Name(),        road._levelSegment,   road._indexSpawn_1, road._indexSpawn_Head,
                 road._currentIndexRoadTake, road._indexInSegment, road._indexArea,    road._hintSlowMo};
  if (OnEventRoad()) {
    if (IsFromOrder(road)) RecordEventPass(road);
    // During a head start CreditHeadStart reports the roads passed, and a second source would make
    // the banner jump between two counts.
    if (stateHeadStart == 0) EffectInstantGame::Instance->UpdateSpecialEvent(road._indexSpawn_Head);
  } else {
    CheckUnlockArea();
  }
  if (road._levelSegment > _currentLevelSegment) {
    // Checks the segment being left, so it must run before the coin count and the segment number
    // change.
    CheckDontMissCoin(false);
    CoinCollectInSegment = 0;
    _currentLevelSegment = road._levelSegment;
    ConfigValueForSegment(stateHeadStart == 0);
  }
  // Called for every newly entered tile, not just at a new segment, so that road keeps appearing
  // ahead of the runner.
  SegmentManager::_this->SpawnNewRoad(_currentLevelSegment);
}

// A later attempt at the event begins with the roads passed before.
void MainCharacter::RecordEventPass(const RoadModel& road) {
  save::SegmentEventPass& passed = SaveGame::Data()._segementEventPass;
  // A level beyond the saved list opens a new entry with this road as its first. With 2 segments
  // saved, level 2 adds a third, while level 1 only appends a road if it is the current segment.
  if (road._levelSegment >= std::ssize(passed._listSegment)) {
    passed.AddSegmentPase({{road._indexInSegment}});
  } else if (passed.IsCurrentSegment(road._levelSegment)) {
    passed.AddRoadPass(road._indexInSegment);
  }
}

void MainCharacter::CheckUnlockArea() {
  if (!CurrentRoad) return;
  const bool inDori = SaveGame::_this->GetCurrentWorldPlay() == TextureManager::Dori_Map;
  const auto& overall = Design()._FileVellora_Overall;
  const auto& areas = inDori ? overall._SheetDori_Area._propertyDetail : overall._SheetIce_Area._propertyDetail;
  const std::optional<int> area =
      UnlockNextArea(SaveGame::Data()._listWorld.at(inDori ? 0 : 1), areas, CurrentRoad->_indexArea);
  if (!area) return;
  // Looked at only when a Dori area has just been unlocked, with the area reached and not the one
  // unlocked.
  if (inDori) UnlockIceWorld(CurrentRoad->_indexArea);
  // Hard mode comes with the first Dori area. The test on inDori is needed because the ice world
  // has an area 0 as well.
  if (inDori && area == 0) UnlockHardMode();
  EffectInstantGame::Instance->AddNotify(areas[*area].Notify);
}

void MainCharacter::OnTriggerBegin(Object& trigger) {
  if (!FeelsContacts()) return;
  const std::string& tag = trigger.Tag();
  if (tag == "beginCurve") {
    EnterCurve(trigger);
  } else if (tag == "coinMagnus" || tag == "coinObstacle") {
    if (auto* coin = trigger.GetInParent<CoinObstacle>()) coin->OnCoinMagnus();
  } else if (tag == "highJumpObstacle") {
    _currentTypeJump = TYPE_JUMP_LONG;
    // Applies the stay rule at once, so a grounded runner is marked for a long jump even if it
    // jumps before the next stay callback.
    OnTriggerStay(trigger);
  } else if (tag == "hintHighJump") {
    PassJumpHint();
  } else if (tag == "TrickshotsPassThroughCanyon") {
    CompleteTrickShot(PassThroughCanyon);
    _timePassChasm = 0;
  } else if (tag == "EventMissPlatform") {
    OnDie(MissThePlatform);
  } else if (tag == "Trophy") {
    if (auto* pickup = trigger.GetInParent<Trophy>()) pickup->OnTakeTrophy();
  } else if (tag == "SandFallColide") {
    CountSandFall();
  } else if (tag == "TutorialEvent") {
    EnterTutorialStep(trigger.Require<TutorialEvent>().StateTutorial);
  } else if (tag == "EndSpecial") {
    CameraControl::_this->SetEndLevel();
  } else if (tag == "HintSlowMo" && _activeHint) {
    HudController::Instance->SetActiveHint();
  }
}

void MainCharacter::OnTriggerStay(Object& trigger) {
  // The grounded test keeps the mark from being set in mid-air, and it also rejects a dead runner
  // without a call to FeelsContacts.
  if (IsGround() && trigger.Tag() == "highJumpObstacle") _checkJumpType = TYPE_JUMP_LONG;
}

void MainCharacter::OnTriggerEnd(Object& trigger) {
  if (!FeelsContacts()) return;
  if (trigger.Tag() == "endMarkerForceCam") _characterStateMode = CHARACTER_STATE_FLY_MODE;
  // The long jump is offered only inside the trigger. A jump already made keeps its own type in
  // _currentJumpJumpType.
  if (trigger.Tag() == "highJumpObstacle") _currentTypeJump = TYPE_JUMP_SHORT;
}

void MainCharacter::EnterCurve(Object& trigger) {
  auto* curve = trigger.Parent() ? trigger.Parent()->Get<PathModelCurve>() : nullptr;
  // The tag alone is not enough: the trigger must be the one its parent curve names as its
  // beginning.
  if (!curve || curve->_beginCurve != &trigger) return;
  CurrentPathModelCurve = curve;
  _controlType = CONTROL_TYPE_ROTATE;
  IsFirstHoldInCurvePathState = CurveState::Entered;
}

void MainCharacter::PassJumpHint() {
  _varTrickShot.statePerfectJump = true;
  if (InTutorial()) return;
  // A reference to the segment manager's counter, which CanStarSlow also reads. The tutorial
  // returns before it, so hints passed there do not count.
  int& hintsPassed = SegmentManager::_this->CurrentHintHighJumpPass;
  if (++hintsPassed > 1) return;

  // Only a jump lifts the freeze, so a runner that may not jump yet is let through.
  if (!AcceptsInput() || _varStartEffect.StartState != varStartEffect::kRunning) return;
  SetFrozen(true);
  TutorialControl::_this->ShowHighJumpHint(true);
}

void MainCharacter::EnterTutorialStep(save::StateTutorial step) {
  TutorialControl::_this->StartStep(step);
  // The stuck check and the hiding of the sand wait for the last step. Earlier steps are only
  // passed on to the tutorial.
  if (step != save::StateTutorial::Complete) return;
  SetCheckCharacterStuck();
  ShowSand(false);
}

}  // namespace vellora
