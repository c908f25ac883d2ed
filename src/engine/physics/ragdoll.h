// Lets a model's bones tumble. It is for show: the limbs meet solid colliders only, and nothing meets them.
//
//   <Component type="Ragdoll">
//     <Limb bone="hip" to="chest" radius="0.16" mass="3"/>
//     <Limb bone="head" tip="0 0.25 0" radius="0.14" swing="40" twist="20"/>
//   </Component>
//
// A limb reaches from its bone to the bone `to`, or to a point of its own. It hangs from the nearest limb above it in
// the tree, which must be listed before it, and may swing and twist that many degrees.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Ragdoll : public Component {
 public:
  struct Limb {
    std::string bone;
    std::string to;
    Vec3 tip{0};
    float radius = 0.1f;
    float mass = 1;
    float swing = 50;
    float twist = 15;
  };

  Ragdoll();
  ~Ragdoll() override;

  // From the present pose. `spin` is in radians a second about the first limb.
  void Loosen(Vec3 velocity, Vec3 spin = Vec3(0));
  // Back into the pose that it had when it came loose.
  void Stiffen();
  bool IsLoose() const { return !_parts.empty(); }

  void Bind(Binder& bind) override;
  void OnDisabled() override { Stiffen(); }
  void OnStep() override;
  void OnAfterFrame() override;

  std::vector<Limb> limbs;

 private:
  struct Part;

  void AddPart(const Limb& limb);
  void RemoveParts();

  std::vector<std::unique_ptr<Part>> _parts;
};

}  // namespace vellora
