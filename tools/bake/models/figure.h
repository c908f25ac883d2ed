// What the shape kit builds: a tree of nodes, their coloured triangles, and the clips that move them.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace vellora::shapes {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;
using Colour = glm::vec4;  // sRGB, as it is written in a source

// How far a point of a flagstone lies from the joint at its triangle's edge, in halves of the joint's width, and
// from the nearest line inlaid along the stone, in the line's widths. The game draws both on the surface.
constexpr float kNoJoint = 255, kNoLine = 127;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Colour colour;
  float joint = kNoJoint;
  float line = kNoLine;
};

struct Material {
  std::string paint;  // a world paint's name, or empty where the vertex colours are final
  float glow = 0;

  auto operator<=>(const Material&) const = default;
};

// cross(b - a, c - a) points outwards.
struct Triangle {
  std::array<Vertex, 3> corners;
  Material material;
};

// At rest a node is only displaced from its parent, never turned, so every clip turns it about the model's own axes.
struct Node {
  std::string name;
  int parent = -1;
  Vec3 offset{0};
  Mat4 frame{1};  // the turn, scale and mirror that its shapes were written under
  std::vector<Triangle> triangles;
};

enum class Channel { Move, Turn, Grow };
enum class Ease { Flow, Linear, InOut, Step };

struct Key {
  float time;  // a fraction of the clip
  Vec3 value;
};

// Tracks on one node add up (scales multiply), so a sway can be laid over a pose.
struct Track {
  int node = 0;
  Channel channel = Channel::Turn;
  Ease ease = Ease::Flow;
  float cycles = 0;  // above 0 the keys repeat this many times within the clip
  float lag = 0;     // of one cycle
  std::vector<Key> keys;
};

struct ClipEvent {
  float time;  // a fraction of the clip
  std::string name;
};

struct Clip {
  std::string name;
  float seconds = 1;
  bool loop = false;
  float blend = 0.15f;
  std::string next;
  std::string flag;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

struct NodePose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

struct Figure {
  std::string name;
  std::vector<Node> nodes{1};  // the first is the root; a parent comes before its children
  std::vector<Clip> clips;

  int FindNode(const std::string& nodeName) const;  // -1 when there is none
  const Clip* FindClip(const std::string& clipName) const;

  // Without a clip these give the rest pose.
  NodePose PoseOf(int node, const Clip* clip, float time) const;
  Mat4 ModelFromNode(int node, const Clip* clip, float time) const;
  // Everything that is seen from close by, in model space.
  std::vector<Triangle> Posed(const Clip* clip = nullptr, float time = 0) const;
};

// Degrees of pitch, yaw and roll, applied in the game's order.
Quat FromEuler(Vec3 degrees);
Triangle Transformed(Triangle triangle, const Mat4& matrix);
Vec3 ToLinear(Vec3 srgb);

}  // namespace vellora::shapes
