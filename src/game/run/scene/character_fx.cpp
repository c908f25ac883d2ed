/*
 * Drives two sets of effects from the runner's signals, with _chartype choosing between them. For
 * the ice character, OnStep leaves pooled footprints while _startRun is set, and each landing
 * plays a splash from _poolFx. For the blossom character, the signals switch between idle and
 * running petals. OnStarted connects the handlers and ResetDelegate removes them.
 */
#include "game/run/scene/character_fx.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "game/foundation/util/fb_utils.h"
#include "game/run/road/return_to_pool.h"
#include "game/run/road/road_pool_manager.h"
#include "game/run/runner/main_character.h"

namespace vellora {
namespace {

using enum CharacterFX::CHARACTER;
using Jump = MainCharacter::enumTypeJump;

constexpr float kFootReach = 2.0f;
constexpr float kFootprintLead = 0.3f;
constexpr float kFootprintSeconds = 1.0f;

Object& Runner() { return MainCharacter::_this->Owner(); }

}  // namespace

void CharacterFX::Bind(Binder& bind) {
  bind.Choice("character", _chartype, {{"ice", ICE_MAN}, {"blossom", BLOSSOM_QUEEN}});
  // The choice has to be read first, as it decides what else is bound. The blossom character
  // returns before footStep, which is required only of the ice one.
  if (_chartype == BLOSSOM_QUEEN) {
    bind.Child("particleIdle", _particleIdle);
    bind.Child("particleRun", _particleRun);
    return;
  }
  bind.Child("leftFoot", mLeftFoot);
  bind.Child("rightFoot", mRightFoot);
  bind.Field("LongJumpFX", _LongJumpFX);
  bind.Field("SmallJumpFX", _SmallJumpFX);
  bind.RequiredField("footStep", _objecFootStep);
  bind.Field("forwardOffset", _forwardOffset);
  bind.Field("downOffset", _downOffset);
  bind.Field("minScale", minScale);
  bind.Field("maxScale", maxScale);
  bind.Field("randomRadius", _randomRadius);
  bind.Field("SpawnDelay", SpawnDelay);
  // The template's own scale is the base that PlaceFootprints multiplies; without one, initScale
  // stays 1.
  if (const std::string* scale = Markup::Load(_objecFootStep).Find("scale")) ParseValue(*scale, initScale);
}

void CharacterFX::OnStarted() {
  Blossom_Die();
  MainCharacter* runner = MainCharacter::_this;
  // A model that is not part of the runner gets its idle petals from the call above, but no
  // signals.
  if (!runner || !Owner().IsWithin(runner->Owner())) return;
  // Drops earlier connections so that no handler is connected twice.
  ResetDelegate();
  runner->onLanding.Connect(this, [this](Jump type, Vec3 position) {
    if (type != Jump::TYPE_JUMP_NONE) CharLanding(type == Jump::TYPE_JUMP_LONG, position);
  });
  runner->onStartRun.Connect(this, [this] { StartRun(); });
  runner->oncharDie.Connect(this, [this] { CharDie(); });
  runner->oncharIdle.Connect(this, [this] { Blossom_Die(); });
}

void CharacterFX::OnDisabled() { ResetDelegate(); }

// The splashes stand in the world, apart from the model that made them.
void CharacterFX::OnDestroyed() {
  for (const Ref<Particles>& splash : _poolFx) {
    if (splash) splash->Owner().Destroy();
  }
}

void CharacterFX::ResetDelegate() {
  MainCharacter* runner = MainCharacter::_this;
  if (!runner) return;
  runner->onLanding.Disconnect(this);
  // These three signals carry no arguments and share a type; onLanding carries two, so it is
  // handled apart.
  for (Signal<>* signal : {&runner->onStartRun, &runner->oncharDie, &runner->oncharIdle}) signal->Disconnect(this);
}

void CharacterFX::InitForHUDModel() {
  if (_chartype != BLOSSOM_QUEEN) return;
  _particleIdle->Stop();
  _particleRun->Stop();
  // Blossom_Die checks this flag, so a later call, such as the one in OnStarted, does not bring
  // the idle petals back.
  ShouldPlayParticles = false;
}

void CharacterFX::StartRun() {
  _startRun = true;
  if (_chartype != BLOSSOM_QUEEN) return;
  _particleIdle->Stop();
  _particleRun->Play();
}

void CharacterFX::CharDie() {
  _startRun = false;
  Blossom_Die();
}

// Returns to the idle petals; shared by the start, idle and death paths.
void CharacterFX::Blossom_Die() {
  if (_chartype != BLOSSOM_QUEEN || !ShouldPlayParticles) return;
  _particleIdle->Play();
  _particleRun->Stop();
}

void CharacterFX::OnStep() {
  if (!_startRun || _chartype != ICE_MAN) return;
  SpawnTimmer += Time::Delta();
  // With the default delay of 0 this never holds back, and prints are laid on every step of the
  // run.
  if (SpawnTimmer < SpawnDelay) return;
  SpawnTimmer = 0.0f;
  // The left print is laid further ahead so that the two feet look staggered: with the default
  // offset, 1.8 units against 0.3.
  PlaceFootprints(*mLeftFoot, _forwardOffset + kFootprintLead);
  PlaceFootprints(*mRightFoot, kFootprintLead);
}

void CharacterFX::PlaceFootprints(const Object& foot, float ahead) {
  // The ray follows the runner's own down direction, so it still meets the road when the runner is
  // tilted. Each ground or portal hit within reach gets a print.
  for (const RayHit& hit : Physics::RaycastAll(foot.Position(), -Runner().Up(), kFootReach)) {
    if (hit.object->Tag() != "Ground" && hit.object->Tag() != "Portal") continue;
    Object* print = RoadPoolManager::instance->getPoolObject(TemplateName(_objecFootStep), _objecFootStep);
    if (!print) continue;
    const Vec3 scatter{Random::Range(-_randomRadius, _randomRadius), 0.0f,
                       Random::Range(-_randomRadius, _randomRadius)};
    print->SetPosition(hit.point + scatter + Runner().Forward() * ahead);
    print->SetLocalScale(initScale * Random::Range(minScale, maxScale));
    print->SetRotation(Runner().Rotation());
    FBUtils::addMissingComponent<ReturnToPool>(*print).SetDelayReturn(kFootprintSeconds);
    // Activated last, once place, scale, rotation and return delay are set.
    print->SetActive(true);
  }
}

void CharacterFX::CharLanding(bool isLongJump, const Vec3& position) {
  const std::string& name = isLongJump ? _LongJumpFX : _SmallJumpFX;
  if (_chartype != ICE_MAN || name.empty()) return;
  // Reuses a stopped splash of the same template. A new one is spawned only when none is free, so
  // the list grows to the number that play at once.
  Particles* splash = getFreeFX(name);
  if (!splash) {
    splash = &Templates::Spawn<Particles>(name);
    // getFreeFX matches on this name, which keeps long and small splashes apart.
    splash->Owner().SetName(name);
    _poolFx.emplace_back(splash);
  }
  splash->Owner().SetPosition(position + Runner().Forward() * _forwardOffset - Runner().Up() * _downOffset);
  splash->Restart();
}

Particles* CharacterFX::getFreeFX(const std::string& name) const {
  for (const Ref<Particles>& splash : _poolFx) {
    if (splash && splash->IsStopped() && splash->Owner().Name() == name) return splash;
  }
  return nullptr;
}

}  // namespace vellora
