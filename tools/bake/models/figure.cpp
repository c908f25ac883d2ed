/*
 * Works out where the nodes of a figure stand at a moment of a clip, and carries their triangles
 * there. PoseOf adds the sampled tracks of one node to its rest offset, ModelFromNode chains such
 * poses up to the root, and Posed applies the result to what is seen. Nothing is cached, so each
 * call samples the whole chain of parents anew.
 */
#include "figure.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace vellora::shapes {
namespace {

// The keys of a repeating track go on before the first and after the last; those of any other stand still there.
Key KeyAt(const Track& track, int index) {
  const int count = static_cast<int>(track.keys.size());
  // Floored, so that index -1 falls in lap -1: of three repeating keys it is the last one, a whole
  // cycle earlier. A track that stands still gets the shifted time too, which keeps SlopeAt from
  // dividing by 0 at its ends.
  const int lap = static_cast<int>(std::floor(static_cast<float>(index) / count));
  Key key = track.keys[track.cycles > 0 ? index - lap * count : std::clamp(index, 0, count - 1)];
  key.time += lap;
  return key;
}

// Flat at every turning point, so that a flowing track never overshoots its keys.
Vec3 SlopeAt(const Track& track, int index) {
  const Key before = KeyAt(track, index - 1), key = KeyAt(track, index), after = KeyAt(track, index + 1);
  const Vec3 in = (key.value - before.value) / (key.time - before.time);
  const Vec3 out = (after.value - key.value) / (after.time - key.time);
  Vec3 slope(0);
  for (int axis = 0; axis < 3; ++axis) {
    // The harmonic mean stays near the gentler side: slopes of 1 and 3 give 1.5.
    if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
  }
  return slope;
}

// Needs at least one key, and keys in order of time.
Vec3 Sample(const Track& track, float time) {
  if (track.cycles > 0) {
    time = glm::fract(time * track.cycles - track.lag);
  } else if (time >= track.keys.back().time || time <= track.keys.front().time) {
    return (time >= track.keys.back().time ? track.keys.back() : track.keys.front()).value;
  }
  // A repeating track can be in the gap before its first key: with keys at 0.25 and 0.75, a time
  // of 0.1 lies between -0.25 and 0.25, so t is 0.7.
  int index = -1;
  while (KeyAt(track, index + 1).time <= time) ++index;
  const Key from = KeyAt(track, index), to = KeyAt(track, index + 1);
  const float span = to.time - from.time, t = (time - from.time) / span;
  if (track.ease == Ease::Step) return from.value;
  if (track.ease == Ease::Linear) return glm::mix(from.value, to.value, t);
  const Vec3 eased = glm::mix(from.value, to.value, t * t * (3 - 2 * t));
  if (track.ease == Ease::InOut) return eased;
  // A cubic Hermite curve: the eased value is that curve with flat ends, and this adds the share
  // of both slopes, which is 0 at either key.
  return eased + span * t * (1 - t) * ((1 - t) * SlopeAt(track, index) - t * SlopeAt(track, index + 1));
}

// A hidden ancestor hides the node too, so a child of "lod1" is left out.
bool IsSeenCloseBy(const Figure& figure, int node) {
  for (; node > 0; node = figure.nodes[node].parent) {
    const std::string& name = figure.nodes[node].name;
    if (name == "collider" || (name.starts_with("lod") && name != "lod0")) return false;
  }
  return true;
}

}  // namespace

int Figure::FindNode(const std::string& nodeName) const {
  const auto found = std::ranges::find(nodes, nodeName, &Node::name);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const Clip* Figure::FindClip(const std::string& clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

NodePose Figure::PoseOf(int node, const Clip* clip, float time) const {
  Vec3 position = nodes[node].offset, angles(0), scale(1);
  for (size_t i = 0; clip && i < clip->tracks.size(); ++i) {
    const Track& track = clip->tracks[i];
    if (track.node != node) continue;
    const Vec3 value = Sample(track, time);
    if (track.channel == Channel::Move) position += value;
    if (track.channel == Channel::Turn) angles += value;
    if (track.channel == Channel::Grow) scale *= value;
  }
  return {position, FromEuler(angles), scale};
}

Mat4 Figure::ModelFromNode(int node, const Clip* clip, float time) const {
  if (node < 0) return Mat4(1);
  const NodePose pose = PoseOf(node, clip, time);
  const Mat4 placed = glm::translate(ModelFromNode(nodes[node].parent, clip, time), pose.position);
  return glm::scale(placed * glm::mat4_cast(pose.rotation), pose.scale);
}

std::vector<Triangle> Figure::Posed(const Clip* clip, float time) const {
  std::vector<Triangle> posed;
  for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
    if (!IsSeenCloseBy(*this, node)) continue;
    const Mat4 matrix = ModelFromNode(node, clip, time);
    for (const Triangle& triangle : nodes[node].triangles) posed.push_back(Transformed(triangle, matrix));
  }
  return posed;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  // Read from right to left: roll comes first, then pitch, then yaw.
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Triangle Transformed(Triangle triangle, const Mat4& matrix) {
  // The inverse transpose keeps normals upright on their surface under uneven scales; the matrix
  // must be invertible.
  const glm::mat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
  for (Vertex& corner : triangle.corners) {
    corner.position = matrix * Vec4(corner.position, 1);
    corner.normal = glm::normalize(forNormals * corner.normal);
  }
  // A mirroring matrix reverses the winding, and swapping two corners makes the triangle face
  // outwards again.
  if (glm::determinant(linear) < 0) std::swap(triangle.corners[1], triangle.corners[2]);
  return triangle;
}

Vec3 ToLinear(Vec3 srgb) { return glm::convertSRGBToLinear(glm::clamp(srgb, 0.0f, 1.0f)); }

}  // namespace vellora::shapes
