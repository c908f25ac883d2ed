#include "engine/render/clip.h"

#include <algorithm>

#include "engine/core/object.h"

namespace vellora {

NodePose NodePose::Of(const Object& object) {
  return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void NodePose::ApplyTo(Object& object) const {
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
  if (rotation != object.LocalRotation()) object.SetLocalRotation(rotation);
  if (scale != object.LocalScale()) object.SetLocalScale(scale);
}

NodePose NodePose::Mix(const NodePose& from, const NodePose& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

Vec4 Clip::Channel::Sample(float time) const {
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  const Vec4& from = values[next - 1];
  if (next == times.size() || stepped) return from;

  const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
  if (property != Property::Rotation) return glm::mix(from, values[next], share);
  const Vec4 to = glm::dot(from, values[next]) < 0.0f ? -values[next] : values[next];
  return glm::normalize(glm::mix(from, to, share));
}

}  // namespace vellora
