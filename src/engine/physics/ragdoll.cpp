/*
 * Turns bones into capsules that the collision library simulates, and copies the result back onto
 * the bones. Loosening builds one part for each limb from the present pose, joins it to a limb
 * above it, and then sets the speeds. Before each step the parts note where they are, and after
 * the frame the bones are placed between that pose and the newest one. Stiffening puts back the
 * local poses that the parts saved and removes them. The world's count of loose ragdolls rises and
 * falls with the parts, and decides whether the library is stepped at all.
 */
#include "engine/physics/ragdoll.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/physics/world.h"

namespace vellora {
namespace {

using physics::FromBt;
using physics::ToBt;
using physics::World;

constexpr float kLinearDamping = 0.1f;
constexpr float kAngularDamping = 0.7f;
constexpr float kLimbFriction = 1.2f;

}  // namespace

// One loose limb: a capsule along its own x, which is also the axis that its joint twists about.
struct Ragdoll::Part {
  // `reach` runs from the bone to the tip in world space. The capsule's length is measured between
  // the centres of its round ends: a reach of 0.5 with radius 0.1 gives 0.4, so 0.6 from tip to
  // tip, 0.05 past the limb at either end. The floor of 0.01 keeps short, thick limbs valid.
  Part(Object& limbBone, const Limb& limb, const btVector3& reach)
      : bone(limbBone),
        restPosition(limbBone.LocalPosition()),
        restRotation(limbBone.LocalRotation()),
        shape(limb.radius, std::max<btScalar>(reach.length() - limb.radius, 0.01)),
        body(limb.mass, nullptr, &shape, Inertia(shape, limb.mass)) {
    const btTransform atBone(ToBt(limbBone.Rotation()), ToBt(limbBone.Position()));
    // Works on a copy, because safeNormalize changes its vector. A limb with no length is laid
    // along x.
    const btQuaternion along = shortestArcQuat({1, 0, 0}, btVector3(reach).safeNormalize());
    previous = btTransform(along, atBone.getOrigin() + reach / 2);
    // Fixed for the life of the part: body transform times this gives the bone. With a reach of
    // 0.5 the bone sits at -0.25 on the capsule's x.
    boneInBody = previous.inverseTimes(atBone);

    body.setCenterOfMassTransform(previous);
    body.setDamping(kLinearDamping, kAngularDamping);
    body.setFriction(kLimbFriction);
    body.setCcdMotionThreshold(limb.radius);
    body.setCcdSweptSphereRadius(limb.radius / 2);
    // Both sides must accept a pair. Solids list kLimb in their mask, while triggers and other
    // limbs do not accept this one.
    World::Get().Dynamics().addRigidBody(&body, physics::kLimb, physics::kSolid);
  }

  // The joint refers to both bodies, so it leaves the world before either of them does.
  ~Part() {
    if (joint) World::Get().Dynamics().removeConstraint(joint.get());
    World::Get().Dynamics().removeRigidBody(&body);
  }

  static btVector3 Inertia(const btCollisionShape& shape, float mass) {
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
  }

  // The joint sits at the bone and takes the limb's own axes. Both frames come from the poses at
  // loosening, so swing and twist are measured from there, not from the model's rest pose.
  void HangFrom(Part& parent, const Limb& limb) {
    const btTransform pivot(previous.getBasis(), ToBt(bone->Position()));
    joint = std::make_unique<btConeTwistConstraint>(parent.body, body, parent.previous.inverseTimes(pivot),
                                                    previous.inverseTimes(pivot));
    joint->setLimit(btRadians(limb.swing), btRadians(limb.swing), btRadians(limb.twist));
    World::Get().Dynamics().addConstraint(joint.get());
  }

  Ref<Object> bone;
  Vec3 restPosition;
  Quat restRotation;
  // Must stay ahead of `body`, which takes the shape's address and inertia as it is built.
  btCapsuleShapeX shape;
  btRigidBody body;
  btTransform boneInBody;
  btTransform previous;  // before the last step
  std::unique_ptr<btConeTwistConstraint> joint;
};

Ragdoll::Ragdoll() = default;

Ragdoll::~Ragdoll() { RemoveParts(); }

void Ragdoll::Bind(Binder& bind) {
  bind.Rows("Limb", [this](MarkupReader& row) {
    Limb& limb = limbs.emplace_back();
    row.RequiredField("bone", limb.bone);
    if (!row.Field("to", limb.to)) row.RequiredField("tip", limb.tip);
    row.Field("radius", limb.radius);
    row.Field("mass", limb.mass);
    row.Field("swing", limb.swing);
    row.Field("twist", limb.twist);
  });
}

void Ragdoll::Loosen(Vec3 velocity, Vec3 spin) {
  if (IsLoose()) return;
  for (const Limb& limb : limbs) AddPart(limb);
  // A second pass, once all parts exist. Each centre gets the velocity plus spin cross arm: a spin
  // of (0, 0, 2) on a limb 0.5 above the first adds (-1, 0, 0).
  for (const auto& part : _parts) {
    const btVector3 arm = part->previous.getOrigin() - _parts.front()->previous.getOrigin();
    part->body.setLinearVelocity(ToBt(velocity) + ToBt(spin).cross(arm));
    part->body.setAngularVelocity(ToBt(spin));
  }
}

void Ragdoll::AddPart(const Limb& limb) {
  Object& bone = Owner().At(limb.bone);
  const Vec3 tip = limb.to.empty() ? bone.ToWorld(limb.tip) : Owner().At(limb.to).Position();
  auto part = std::make_unique<Part>(bone, limb, ToBt(tip - bone.Position()));

  // Searched from the newest part back, so with limbs listed from the top of the tree down, the
  // nearest one above is found first. A limb with none above it gets no joint.
  const auto holdsBone = [&bone](const auto& other) { return bone.IsWithin(*other->bone); };
  if (const auto parent = std::find_if(_parts.rbegin(), _parts.rend(), holdsBone); parent != _parts.rend())
    part->HangFrom(**parent, limb);

  // Counted with the first part, to agree with IsLoose, which RemoveParts goes by.
  if (_parts.empty()) ++World::Get().looseRagdolls;
  _parts.push_back(std::move(part));
}

void Ragdoll::Stiffen() {
  for (const auto& part : _parts) {
    if (!part->bone) continue;
    part->bone->SetLocalPosition(part->restPosition);
    part->bone->SetLocalRotation(part->restRotation);
  }
  RemoveParts();
}

void Ragdoll::RemoveParts() {
  if (IsLoose()) --World::Get().looseRagdolls;
  // Last first, so that no joint outlives the limb that it hangs from.
  while (!_parts.empty()) _parts.pop_back();
}

void Ragdoll::OnStep() {
  // Has to run before the library steps, or there would be no movement left to blend over.
  for (const auto& part : _parts) part->previous = part->body.getWorldTransform();
}

void Ragdoll::OnAfterFrame() {
  for (const auto& part : _parts) {
    const btTransform from = part->previous * part->boneInBody;
    const btTransform to = part->body.getWorldTransform() * part->boneInBody;
    // These are world poses, set in list order. With parents listed first, a bone is placed after
    // the one that carries it has moved.
    part->bone->SetPosition(Lerp(FromBt(from.getOrigin()), FromBt(to.getOrigin()), Time::StepBlend()));
    part->bone->SetRotation(Slerp(FromBt(from.getRotation()), FromBt(to.getRotation()), Time::StepBlend()));
  }
}

}  // namespace vellora
