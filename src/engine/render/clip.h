// A named animation: keyed positions, rotations and scales of a model's nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

class Object;

struct NodePose {
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 scale{1.0f};

  static NodePose Of(const Object& object);
  void ApplyTo(Object& object) const;
  Mat4 Matrix() const { return Compose(position, rotation, scale); }
  static NodePose Mix(const NodePose& from, const NodePose& to, float share);
};

struct Clip {
  enum class Property { Position, Rotation, Scale };

  // The times of a channel's keys, in order, and its values at them.
  struct Keys {
    std::vector<float> times;
    std::vector<Vec4> values;

    bool operator==(const Keys&) const = default;
    // Models built on one rig repeat each other's clips, so like keys are held once, by every channel that has them.
    // Gives the copy already held, or else these.
    static std::shared_ptr<const Keys> Shared(Keys keys);
  };

  struct Channel {
    int node = 0;
    Property property = Property::Position;
    bool stepped = false;
    std::shared_ptr<const Keys> keys;  // never empty

    Vec4 Sample(float time) const;
  };

  struct Event {
    float time = 0.0f;
    std::string name;
  };

  std::string name;
  float length = 0.0f;
  bool loop = false;
  float blend = 0.12f;
  std::string next;  // follows at the end
  std::string flag;  // raising it plays this clip
  std::vector<Channel> channels;
  std::vector<Event> events;
};

}  // namespace vellora
