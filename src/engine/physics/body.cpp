/*
 * Moves a body by sweeping its collider in short strides, pushing it out of solids and noting what
 * it touches. Simulate does this for one step, and Report then compares the new contacts with
 * those of the step before to tell components what began, stayed or ended. Three poses are kept
 * apart: where the step left the body, where it was before, and what its object was last seen to
 * show. A mismatch with the shown pose means that someone else moved the object.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/binder.h"
#include "engine/physics/physics.h"
#include "engine/physics/world.h"

namespace vellora {
namespace {

using physics::World;

// Two solids this close are touching.
constexpr float kSkin = 0.01f;
// Overlaps shallower than this count as resolved, which keeps rounding from causing endless small
// pushes.
constexpr float kTolerance = 1e-4f;
// Contacts are dropped when the body moves away along their normal faster than this.
constexpr float kLeavingSpeed = 0.5f;
// A sweep goes in strides of this share of the body's radius, so nothing is thin enough to be missed.
constexpr float kStride = 0.5f;
// Bounds the cost of a step. With a radius of 0.5 a stride is 0.25 long, so the cap is reached at
// a shift of 64.
constexpr int kMostStrides = 256;
// Enough to get out of a corner of three faces.
constexpr int kMostPushes = 4;

// What is left of `motion` when it may not go into a surface.
Vec3 Slid(Vec3 motion, Vec3 normal) { return motion - normal * std::min(0.0f, glm::dot(motion, normal)); }

// Cheaper than an exact distance, and rules out most pairs.
bool BoundsMeet(const physics::Proxy& first, const physics::Proxy& second) {
  btVector3 firstMin, firstMax, secondMin, secondMax;
  first.Bounds(firstMin, firstMax);
  second.Bounds(secondMin, secondMax);
  const btVector3 skin(kSkin, kSkin, kSkin);
  // Widening one box is enough to let through pairs that are up to a skin apart.
  return TestAabbAgainstAabb2(firstMin - skin, firstMax + skin, secondMin, secondMax);
}

std::optional<physics::Separation> Measure(Collider& own, Collider& other, float within) {
  if (!BoundsMeet(own.Placed(), other.Placed())) return std::nullopt;
  return World::Get().Measure(own.Placed(), other.Placed(), within);
}

}  // namespace

void Body::Bind(Binder& bind) {
  bind.Field("mass", mass);
  bind.Field("friction", friction);
  bind.Field("usesGravity", usesGravity);
  bind.Field("kinematic", kinematic);
  // Simulate divides by the mass.
  if (mass <= 0) bind.Fail("a body needs a mass above 0");
}

void Body::OnEnabled() {
  World::Get().bodies.emplace_back(this);
  // With all three poses equal, the first blend starts here and not at an old place.
  _pose = _previous = _shown = {Owner().Position(), Owner().Rotation()};
}

void Body::OnDisabled() {
  std::erase(World::Get().bodies, this);
  // Once enabled again, the body starts with no earlier contacts, so whatever it then touches is
  // reported as begun.
  _touching.clear();
}

Vec3 Body::Position() {
  FollowObject();
  return _pose.position;
}

Quat Body::Rotation() {
  FollowObject();
  return _pose.rotation;
}

void Body::MovePosition(Vec3 position) {
  FollowObject();
  _targetPosition = position;
}

void Body::MoveRotation(Quat rotation) {
  FollowObject();
  _targetRotation = rotation;
}

void Body::Halt() {
  _velocity = _force = Vec3(0);
  _targetPosition.reset();
  _targetRotation.reset();
}

// Adopts a place given to the object from outside. The previous pose is moved too, so that drawing
// doesn't glide across the jump, and a pending target is dropped. Position and rotation are
// handled separately: turning the object leaves a requested move in force.
void Body::FollowObject() {
  if (const Vec3 position = Owner().Position(); position != _shown.position) {
    _pose.position = _previous.position = _shown.position = position;
    _targetPosition.reset();
  }
  if (const Quat rotation = Owner().Rotation(); rotation != _shown.rotation) {
    _pose.rotation = _previous.rotation = _shown.rotation = rotation;
    _targetRotation.reset();
  }
}

void Body::Show(const Pose& pose) {
  if (pose.position != _shown.position) Owner().SetPosition(pose.position);
  if (pose.rotation != _shown.rotation) Owner().SetRotation(pose.rotation);
  // Read back from the object instead of copied from the pose: a rounding difference would
  // otherwise look to FollowObject like a move from outside.
  _shown = {Owner().Position(), Owner().Rotation()};
}

void Body::ShowLastStep() {
  FollowObject();
  Show(_pose);
}

void Body::ShowBetweenSteps(float blend) {
  FollowObject();
  if (!interpolates) return Show(_pose);
  const bool turning = _previous.rotation != _pose.rotation;
  // A blend of 0 shows the previous step and 1 the last: from x = 2 to x = 4, a blend of 0.25
  // shows 2.5.
  Show({Lerp(_previous.position, _pose.position, blend),
        turning ? Slerp(_previous.rotation, _pose.rotation, blend) : _pose.rotation});
}

void Body::Simulate(float step) {
  // Puts the object back from its blended place to the true pose, after taking in any direct move.
  // This must come before the previous pose is saved.
  ShowLastStep();
  _previous = _pose;
  _touchedBefore = std::exchange(_touching, {});
  _supported = false;

  const Vec3 force = std::exchange(_force, Vec3(0));
  // An offset from the present position, zero when no move was asked for. It joins the sweep below
  // without entering the velocity.
  const Vec3 scripted = std::exchange(_targetPosition, {}).value_or(_pose.position) - _pose.position;
  _pose.rotation = std::exchange(_targetRotation, {}).value_or(_pose.rotation);
  // A kinematic body goes straight to its target without a sweep, and the force taken above is
  // discarded.
  if (kinematic) {
    _pose.position += scripted;
    return Show(_pose);
  }

  // Velocity changes before the position does. A force of 10 on a mass of 2 over a step of 0.02
  // adds 0.1.
  _velocity += force * (step / mass);
  if (usesGravity) _velocity.y -= Physics::kGravity * step;
  // Gives the object its new rotation before the sweep measures the collider.
  Show(_pose);
  Sweep(scripted + _velocity * step);
  if (_supported) {
    // Friction brakes horizontal speed; the vertical part is left to gravity and contacts.
    const Vec3 sliding = MoveTowards({_velocity.x, 0, _velocity.z}, Vec3(0), friction * Physics::kGravity * step);
    _velocity = {sliding.x, _velocity.y, sliding.z};
  }
  Show(_pose);

  // Runs after the final Show, so triggers carried by the body are tested where the step has left
  // them.
  for (physics::Proxy* proxy : World::Get().proxies) {
    if (proxy->carrier == this && proxy->collider.IsTrigger()) FindSensed(proxy->collider);
  }
}

void Body::Sweep(Vec3 shift) {
  if (!_collider) _collider = Owner().Get<Collider>();
  // With no running collider there is nothing to sweep, and the body moves freely.
  if (!_collider || !_collider->IsRunning()) {
    _pose.position += shift;
    return;
  }
  const float length = glm::length(shift);
  // Gathered once for all strides, hence the reach of the whole shift plus a radius.
  const std::vector<Collider*> nearby = World::Get().Near(_collider->Placed(), length + _collider->Radius());
  // A shift of 1.1 with a radius of 0.5 gives 4.4, rounded up to 5 strides. A shift of zero still
  // makes one, so a resting body keeps finding its contacts.
  const int strides =
      std::clamp(static_cast<int>(std::ceil(length / (kStride * _collider->Radius()))), 1, kMostStrides);

  // Strides add up apart from the position, which far down the road is too coarse for them.
  const Vec3 start = _pose.position;
  const Vec3 stride = shift / static_cast<float>(strides);
  Vec3 travelled{0};
  for (int i = 0; i < strides; ++i) {
    travelled += stride;
    // Triggers are tested after the push, at the place the body really reaches. The next stride
    // adds its full length again, and pushing it out again is what makes the body slide along a
    // surface.
    PushOutOf(nearby, start, travelled);
    FindTriggers(nearby);
  }
  _pose.position = start + travelled;
}

// The deepest overlap goes first. On a floor of several slabs that is the slab underfoot, and once out of it the body
// is clear of its neighbour's edge too, so seams never catch.
void Body::PushOutOf(const std::vector<Collider*>& nearby, Vec3 start, Vec3& travelled) {
  physics::Proxy& own = _collider->Placed();
  std::vector<Touching> touches;
  for (int push = 0;; ++push) {
    own.MoveTo(start, travelled);
    touches.clear();
    std::optional<physics::Separation> deepest;
    for (Collider* other : nearby) {
      const auto gap = other->IsTrigger() ? std::nullopt : Measure(*_collider, *other, kSkin);
      if (!gap) continue;
      touches.push_back({_collider, other, true, gap->point, gap->normal});
      if (!deepest || gap->distance < deepest->distance) deepest = gap;
    }
    // Leaves the loop after measuring and before pushing, so the touches kept belong to the final
    // place.
    if (!deepest || deepest->distance > -kTolerance || push == kMostPushes) break;
    // The distance is negative in an overlap, so -0.03 moves the body 0.03 along the normal.
    travelled -= deepest->normal * deepest->distance;
    _velocity = Slid(_velocity, deepest->normal);
  }
  for (const Touching& touch : touches) {
    // A body on its way up and out has left already.
    if (glm::dot(_velocity, touch.normal) > kLeavingSpeed) continue;
    _supported |= CanStandOn(touch.normal);
    Note(touch);
  }
}

void Body::FindTriggers(const std::vector<Collider*>& nearby) {
  for (Collider* other : nearby) {
    // A trigger crossed by several strides is noted once. The reach of 0 leaves out the skin that
    // solids get.
    if (other->IsTrigger() && !Find(_touching, _collider, other) && Measure(*_collider, *other, 0))
      Note({_collider, other});
  }
}

void Body::FindSensed(Collider& sensor) {
  for (Collider* other : World::Get().Near(sensor.Placed(), 0)) {
    // The sensor is recorded as the own side, which lets Tell inform its object as well. Its tag
    // list decides which objects count.
    if (sensor.Meets(other->Owner()) && Measure(sensor, *other, 0)) Note({sensor, other});
  }
}

// The pointer leads into the vector and is good until that vector changes.
Body::Touching* Body::Find(std::vector<Touching>& touches, const Collider* own, const Collider* other) {
  const auto found = std::ranges::find_if(touches, [&](const Touching& t) { return t.own == own && t.other == other; });
  return found == touches.end() ? nullptr : &*found;
}

// Of one step's contacts with a collider, the one that bears the body best is kept.
void Body::Note(const Touching& touch) {
  Touching* known = Find(_touching, touch.own, touch.other);
  if (!known) return _touching.push_back(touch);
  // A floor with normal y = 1 replaces a wall with y = 0 for the same pair, so each pair keeps one
  // entry.
  if (touch.normal.y > known->normal.y) *known = touch;
}

void Body::Report() {
  // Handlers may do anything, this body's end included.
  const Ref<Body> self = this;
  std::vector<Touching> before = std::exchange(_touchedBefore, {});
  // A copy, because a handler that disables the body clears the member list during the loop.
  std::vector<Touching> now = _touching;
  for (const Touching& touch : before) {
    if (self && !Find(now, touch.own, touch.other)) Tell(touch, &Component::OnCollisionEnd, &Component::OnTriggerEnd);
  }
  for (const Touching& touch : now) {
    if (!self) return;
    if (Find(before, touch.own, touch.other)) {
      Tell(touch, &Component::OnCollisionStay, &Component::OnTriggerStay);
    } else {
      Tell(touch, &Component::OnCollisionBegin, &Component::OnTriggerBegin);
    }
  }
}

void Body::Tell(const Touching& touch, void (Component::*solidHook)(const Contact&),
                void (Component::*triggerHook)(Object&)) {
  const auto isThere = [](const Collider* collider) {
    return collider && collider->IsRunning() && !collider->Owner().IsDoomed();
  };
  // Checked for every touch, since an earlier handler may have destroyed or disabled either side.
  if (!isThere(touch.own) || !isThere(touch.other)) return;

  Object& other = touch.other->Owner();
  if (touch.solid) return Notify(Owner(), [&](Component& c) { (c.*solidHook)({other, touch.point, touch.normal}); });

  const auto tell = [&](Component& c) { (c.*triggerHook)(other); };
  // Skipped when the trigger sits on the body's own object, which would otherwise be told twice.
  if (&touch.own->Owner() != &Owner()) Notify(touch.own->Owner(), tell);
  Notify(Owner(), tell);
}

}  // namespace vellora
