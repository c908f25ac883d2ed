// An upright body that falls and slides among colliders, and is told what it touches.
//
//   <Object component="Body Collider" shape="capsule" radius="0.5" height="2" mass="1" friction="1.5"/>
//
// It never bounces and turns only when told to. Its object's components hear of contacts after each step: first those
// that ended, then the others in the order in which they were met. A collider that is destroyed or disabled leaves in
// silence. A trigger below the body's object travels with it, and reports to its own object as well.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Collider;

class Body : public Component {
 public:
  // Where the last step left it. Between steps its object is drawn part of the way there; moving the object
  // directly puts the body in that place at once.
  Vec3 Position();
  Quat Rotation();
  // These take effect in the next step, sweeping the way, and leave the velocity alone.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  const Vec3& Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity) { _velocity = velocity; }
  // Acts for the next step only.
  void AddForce(Vec3 force) { _force += force; }
  // Drops the velocity, and whatever was asked of the next step.
  void Halt();

  // Whether the last step left it on something flat enough to stand on.
  bool IsSupported() const { return _supported; }
  static bool CanStandOn(Vec3 normal) { return normal.y > 0.5f; }

  float mass = 1;
  float friction = 0.6f;  // slows sliding by this many times gravity
  bool usesGravity = true;
  bool kinematic = false;  // neither moves nor touches
  bool interpolates = true;

  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override;

  // For Physics.
  void Simulate(float step);
  void Report();
  void ShowBetweenSteps(float blend);
  void ShowLastStep();

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
  };

  struct Touching {
    Ref<Collider> own;
    Ref<Collider> other;
    bool solid = false;
    Vec3 point{0};
    Vec3 normal{0};
  };

  void FollowObject();
  void Show(const Pose& pose);
  void Sweep(Vec3 shift);
  void PushOutOf(const std::vector<Collider*>& nearby, Vec3 start, Vec3& travelled);
  void FindTriggers(const std::vector<Collider*>& nearby);
  void FindSensed(Collider& sensor);
  static Touching* Find(std::vector<Touching>& touches, const Collider* own, const Collider* other);
  void Note(const Touching& touch);
  void Tell(const Touching& touch, void (Component::*solidHook)(const Contact&),
            void (Component::*triggerHook)(Object&));

  Ref<Collider> _collider;
  Pose _pose, _previous, _shown;
  std::optional<Vec3> _targetPosition;
  std::optional<Quat> _targetRotation;
  Vec3 _velocity{0};
  Vec3 _force{0};
  bool _supported = false;
  std::vector<Touching> _touching, _touchedBefore;
};

}  // namespace vellora
