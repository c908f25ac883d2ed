/*
 * Moves poses between objects and clips, and works out what an animation channel holds at a given
 * time. Channels read their keys through shared pointers; Keys::Shared hands out one copy for
 * equal keys, and Sample finds the keys around a time and blends them. NodePose reads, mixes and
 * writes back an object's local transform.
 */
#include "engine/render/clip.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <span>
#include <unordered_map>

#include "engine/core/object.h"

namespace vellora {

NodePose NodePose::Of(const Object& object) {
  return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void NodePose::ApplyTo(Object& object) const {
  // Only the parts that differ are written, so an object already in this pose gets no setter
  // calls.
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
  if (rotation != object.LocalRotation()) object.SetLocalRotation(rotation);
  if (scale != object.LocalScale()) object.SetLocalScale(scale);
}

NodePose NodePose::Mix(const NodePose& from, const NodePose& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

namespace {

template <typename T>
size_t HashBytes(std::span<const T> items, size_t hash) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
  for (size_t i = 0; i < items.size_bytes(); ++i) hash = (hash ^ bytes[i]) * 1099511628211u;
  return hash;
}

}  // namespace

std::shared_ptr<const Clip::Keys> Clip::Keys::Shared(Keys keys) {
  // Those that no channel holds any more are let go, and forgotten when a like one comes.
  static std::mutex guard;
  static std::unordered_map<size_t, std::vector<std::weak_ptr<const Keys>>> held;
  const size_t hash = HashBytes(std::span<const Vec4>(keys.values),
                                HashBytes(std::span<const float>(keys.times), 14695981039346656037u));
  // The hash is worked out before the lock is taken, so other threads wait only for the lookup.
  const std::scoped_lock lock(guard);
  std::vector<std::weak_ptr<const Keys>>& alike = held[hash];
  std::erase_if(alike, [](const std::weak_ptr<const Keys>& kept) { return kept.expired(); });
  for (const std::weak_ptr<const Keys>& kept : alike) {
    std::shared_ptr<const Keys> found = kept.lock();
    // Different keys can share a hash, so they are compared in full. The lock may also come back
    // empty, as another thread can drop the last holder after the sweep above.
    if (found && *found == keys) return found;
  }
  // Made apart from its count, so that its memory goes with the last channel that holds it.
  std::shared_ptr<const Keys> made(new Keys(std::move(keys)));
  alike.push_back(made);
  return made;
}

Vec4 Clip::Channel::Sample(float time) const {
  const std::vector<float>& times = keys->times;
  const std::vector<Vec4>& values = keys->values;
  // The first key later than the time: with keys at 0, 1 and 2, time 1.25 gives next = 2 and a
  // share of 0.25 from the second key to the third. Times outside the keys hold the first or last
  // value. Keys at equal times are stepped over together, so the division below never meets a zero
  // gap.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  const Vec4& from = values[next - 1];
  if (next == times.size() || stepped) return from;

  const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
  if (property != Property::Rotation) return glm::mix(from, values[next], share);
  // A quaternion and its negative are the same rotation; flipping one makes the blend take the
  // shorter way round.
  const Vec4 to = glm::dot(from, values[next]) < 0.0f ? -values[next] : values[next];
  return glm::normalize(glm::mix(from, to, share));
}

}  // namespace vellora
