// Reads glTF. The format is right-handed and its colours linear; both are converted here, once.
#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/render/model_asset.h"

namespace vellora {
namespace {

// Flipping x turns the right-handed space into a left-handed one.
constexpr Vec4 kMirrorPoint{-1.0f, 1.0f, 1.0f, 1.0f};
// Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vec4 kMirrorRotation{1.0f, -1.0f, -1.0f, 1.0f};
// Both special keys are negative, so they sort before the real levels in _cornersOfLevel and
// GatherLevels finds the highest level at the end of the map.
constexpr int kEveryLevel = -1;
constexpr int kCollider = -2;
// A flagstone's ramps, read as bytes: how far a point lies from a joint and from an inlaid line; the most is none.
constexpr Vec4 kNoRamps{255.0f, 127.0f, 0.0f, 0.0f};

void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

// Copies the bytes because they need not be aligned for T. A normalised integer is divided by its
// type's maximum, so an unsigned byte of 255 reads as 1.
template <typename T>
float ReadAs(const unsigned char* bytes, bool normalised) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::is_integral_v<T>) {
    if (normalised) return static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max());
  }
  return static_cast<float>(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, false);
    default:
      throw std::runtime_error("an accessor has an unknown component type");
  }
}

// The fallback fills in for numbers the file leaves out: an absent scale stays at 1, and an
// emission of three numbers keeps its fourth part. Numbers past the fourth are ignored.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

// Written so that a share that is not a number comes out as 0.
uint8_t ToByte(float share) {
  // The share is capped before the cast, which could not hold more than 255: 2.0 gives 255, and
  // 0.5 gives 127.5, rounded to 128.
  return share > 0.0f ? static_cast<uint8_t>(std::lround(std::min(share, 1.0f) * 255.0f)) : 0;
}

// A normal that cannot be made a unit long points up.
// Its last part is how far the point lies from an inlaid line.
std::array<int8_t, 4> PackNormal(const Vec3& normal, int line) {
  // For example (0, 3, 4) has length 5, becomes (0, 0.6, 0.8) and is packed as (0, 76, 102).
  const float length = glm::length(normal);
  const Vec3 unit = std::isfinite(length) && length > 0.0f ? glm::clamp(normal / length, -1.0f, 1.0f) : Vec3(0, 1, 0);
  const glm::ivec3 packed = glm::round(unit * 127.0f);
  return {static_cast<int8_t>(packed.x), static_cast<int8_t>(packed.y), static_cast<int8_t>(packed.z),
          static_cast<int8_t>(line)};
}

glm::ivec2 ReadRamps(const Vec4& ramps) {
  // Checked first, because a clamp does not dependably remove NaN and turning it into an integer
  // is undefined. Ramps of (300, 12.6) come out as (255, 13).
  Require(!glm::any(glm::isnan(Vec2(ramps))), "a flagstone's ramp is not a number");
  return glm::ivec2(glm::clamp(glm::round(Vec2(ramps)), Vec2(0.0f), Vec2(kNoRamps)));
}

// Alpha passes through unchanged; only red, green and blue are converted.
Vec4 ToDisplay(const Vec4& linear) { return glm::convertLinearToSRGB(linear); }

NodePose RestPose(const tinygltf::Node& node) {
  Vec4 position = ToVec4(node.translation, Vec4(0.0f));
  Vec4 turn = ToVec4(node.rotation, {0.0f, 0.0f, 0.0f, 1.0f});
  Vec3 scale = ToVec4(node.scale, Vec4(1.0f));
  // A matrix takes the place of the separate parts. The length of each column is the scale along
  // that axis, and dividing by it leaves pure rotation: a column (0, 0, 2) gives scale 2 and axis
  // (0, 0, 1).
  if (node.matrix.size() == 16) {
    const Mat4 matrix = glm::make_mat4(node.matrix.data());
    glm::mat3 axes(matrix);
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis] = glm::length(axes[axis]);
    const Quat rotation = glm::quat_cast(axes);
    position = matrix[3];
    turn = {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  // Done after the matrix is taken apart, so both ways of writing a node are mirrored alike. Scale
  // needs no mirroring. Quat takes w first, though the file puts it last.
  turn *= kMirrorRotation;
  return {position * kMirrorPoint, Quat(turn.w, turn.x, turn.y, turn.z), scale};
}

// The nearest named ancestor decides: everything below "lod1" belongs to level 1 until another
// such name appears. "lod10" is too long to match and simply inherits.
int LevelNamed(const std::string& name, int inherited) {
  if (name == "collider") return kCollider;
  const bool isLevel = name.size() == 4 && name.starts_with("lod") && name[3] >= '0' && name[3] <= '9';
  return isLevel ? name[3] - '0' : inherited;
}

// Walks the scene of a parsed glTF file and fills one asset. Vertices go straight into the asset,
// but triangle corners wait in _cornersOfLevel, sorted by level, until GatherLevels can lay each
// level out as one run. A failed check throws and leaves the asset half filled, to be discarded by
// Parse.
class Reader {
 public:
  Reader(const tinygltf::Model& gltf, ModelAsset& asset)
      : _gltf(gltf), _asset(asset), _placeOfNode(gltf.nodes.size(), -1) {
    // A paint that the file has no material for stays white, without glow.
    _asset.paints.fill({1.0f, 1.0f, 1.0f, 0.0f});
  }

  // The order matters: GatherLevels needs the corners of every node, GatherCollisionPoints may
  // fall back on the last level, and ReadClip looks up places that ReadNode assigned. With no
  // default scene, given as -1, the first is read.
  void Read() {
    for (const int root : _gltf.scenes.at(std::max(_gltf.defaultScene, 0)).nodes) {
      ReadNode(root, -1, Mat4(1.0f), kEveryLevel);
    }
    GatherLevels();
    GatherCollisionPoints();
    for (const tinygltf::Animation& animation : _gltf.animations) _asset.clips.push_back(ReadClip(animation));
    Trim();
  }

 private:
  struct Finish {
    Vec4 colour{1.0f};
    float glow = 0.0f;
    uint8_t paint = 0;
  };

  // Missing components read as 1, which is what a colour without alpha needs.
  std::vector<Vec4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = _gltf.accessors.at(index);
    // The index is -1 for an accessor without a buffer view, which makes at() throw.
    const tinygltf::BufferView& view = _gltf.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = _gltf.buffers.at(view.buffer).data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    // A count of zero has to be refused here, as the check below subtracts one from it and callers
    // such as ReadClip take the last value.
    Require(width > 0 && width <= 4 && numberSize > 0 && stride > 0 && accessor.count > 0, "an accessor is malformed");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Each part is compared with the buffer's size on its own first, since a huge offset could
    // wrap the sum round to a small number. The last element needs only its own numbers, not a
    // full stride: ten of three floats with stride 16 end at 9 * 16 + 12 = 156.
    Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size() &&
                start + (accessor.count - 1) * stride + size_t{1} * width * numberSize <= bytes.size(),
            "an accessor runs past its buffer");

    std::vector<Vec4> values(accessor.count, Vec4(1.0f));
    for (size_t i = 0; i < values.size(); ++i) {
      for (int part = 0; part < width; ++part) {
        values[i][part] = ReadNumber(&bytes[start + i * stride + size_t{1} * part * numberSize], accessor);
      }
    }
    return values;
  }

  // An absent attribute gives `count` copies of the fallback. A present one keeps its own length,
  // so ReadPrimitive reads it with at(), which throws if it is shorter than the positions.
  std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, size_t count,
                                  const Vec4& fallback) const {
    const auto found = primitive.attributes.find(name);
    return found == primitive.attributes.end() ? std::vector(count, fallback) : ReadAccessor(found->second);
  }

  // Takes the node before its children, which puts parents first in the asset. Its place there can
  // differ from its index in the file; _placeOfNode leads from one to the other.
  void ReadNode(int index, int parent, const Mat4& parentMatrix, int inheritedLevel) {
    const tinygltf::Node& node = _gltf.nodes.at(index);
    // This also stops a node that is its own descendant, which would otherwise recurse without
    // end.
    Require(_placeOfNode[index] < 0, "a node has two parents");
    Require(_asset.nodes.size() < kDeepestTree, "there are too many nodes");
    const int place = _placeOfNode[index] = static_cast<int>(_asset.nodes.size());
    const NodePose rest = RestPose(node);
    const Mat4 matrix = parentMatrix * rest.Matrix();
    const int level = LevelNamed(node.name, inheritedLevel);
    // The inverse takes vertices, stored in the model's space, back to the node's own, so that
    // Model::NodeToWorld can place them anew.
    _asset.nodes.push_back({node.name, parent, rest, glm::inverse(matrix), {}});

    // Measured before the children are read, so the range covers this node's own triangles. A node
    // within a detail level adds none to the shared list and gets a count of 0.
    const size_t firstIndex = _cornersOfLevel[kEveryLevel].size();
    if (node.mesh >= 0) {
      for (const tinygltf::Primitive& primitive : _gltf.meshes.at(node.mesh).primitives) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES) ReadPrimitive(primitive, place, matrix, level);
      }
    }
    _asset.nodes[place].range = {firstIndex, _cornersOfLevel[kEveryLevel].size() - firstIndex};
    for (const int child : node.children) ReadNode(child, place, matrix, level);
  }

  // A material named after a paint moves its colour and glow to the asset, where they can be
  // replaced, and leaves its vertices white with glow 0. "trim" is at place 1, so it fills
  // paints[1] and its vertices carry 2.
  Finish ReadFinish(int materialIndex) {
    if (materialIndex < 0) return {};
    const tinygltf::Material& material = _gltf.materials.at(materialIndex);
    const Vec4 colour = ToVec4(material.pbrMetallicRoughness.baseColorFactor, Vec4(1.0f));
    const Vec4 emission = ToVec4(material.emissiveFactor, Vec4(0.0f));
    const float glow = std::max({emission.r, emission.g, emission.b});
    const size_t paint = std::ranges::find(kPaintNames, material.name) - kPaintNames.begin();
    // This colour stays linear, because ReadPrimitive multiplies it by the vertex colour before
    // converting; a paint's colour is converted at once.
    if (paint == kPaintNames.size()) return {colour, glow, 0};
    _asset.paints[paint] = Vec4(Vec3(ToDisplay(colour)), glow);
    return {Vec4(1.0f), 0.0f, static_cast<uint8_t>(paint + 1)};
  }

  void ReadPrimitive(const tinygltf::Primitive& primitive, int node, const Mat4& matrix, int level) {
    const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
    const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL", positions.size(), {0.0f, 1.0f, 0.0f, 0.0f});
    const std::vector<Vec4> colours = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1.0f));
    const std::vector<Vec4> ramps = ReadAttribute(primitive, "_JOINT_RAMPS", positions.size(), kNoRamps);
    _asset.hasJoints = _asset.hasJoints || primitive.attributes.contains("_JOINT_RAMPS");
    const Finish finish = ReadFinish(primitive.material);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly;
    // PackNormal restores their length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));

    const size_t first = _asset.vertices.size();
    for (size_t i = 0; i < positions.size(); ++i) {
      // Mirrored before the matrix applies, as the matrix was itself built from mirrored poses.
      const Vec3 position = matrix * (positions[i] * kMirrorPoint);
      Require(!glm::any(glm::isnan(position) || glm::isinf(position)), "a vertex lies nowhere");
      const Vec4 colour = ToDisplay(colours.at(i) * finish.colour);
      const glm::ivec2 ramp = ReadRamps(ramps.at(i));
      _asset.vertices.push_back({position,
                                 PackNormal(normalMatrix * Vec3(normals.at(i) * kMirrorPoint), ramp.y),
                                 {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)},
                                 static_cast<uint8_t>(node),
                                 finish.paint,
                                 ToByte(finish.glow),
                                 static_cast<uint8_t>(ramp.x)});
      // Collider vertices are stored for GatherCollisionPoints but must not widen the bounds of
      // what is seen.
      if (level == kCollider) continue;
      _asset.bounds.Include(position);
      _asset.nodes[node].bounds.Include(position);
    }

    std::vector<uint32_t> corners = ReadCorners(primitive, positions.size());
    // A node that mirrors its mesh turns the triangles inside out. Reversing the whole list turns
    // them back and keeps them in threes: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0.0f) std::ranges::reverse(corners);
    // Corners count from the primitive's first vertex, so they are shifted to its place in the
    // merged list.
    for (const uint32_t corner : corners) _cornersOfLevel[level].push_back(static_cast<uint32_t>(first + corner));
  }

  std::vector<uint32_t> ReadCorners(const tinygltf::Primitive& primitive, size_t vertexCount) const {
    std::vector<uint32_t> corners;
    // Without indices the vertices are used in order, three to a triangle.
    if (primitive.indices < 0) {
      corners.resize(vertexCount);
      std::iota(corners.begin(), corners.end(), 0);
    } else {
      for (const Vec4& corner : ReadAccessor(primitive.indices)) {
        Require(corner.x >= 0 && corner.x < static_cast<float>(vertexCount), "an index names no vertex");
        corners.push_back(static_cast<uint32_t>(corner.x));
      }
    }
    Require(corners.size() % 3 == 0, "a triangle is incomplete");
    return corners;
  }

  // A level's flagstones come last, so that only they are drawn with the shader that draws their joints.
  void GatherLevels() {
    // Asking for this entry creates it if need be, so the map is not empty on the next line.
    // References into a map also survive the entries added in the loop.
    const std::vector<uint32_t>& shared = _cornersOfLevel[kEveryLevel];
    // There is at least one level, and gaps are filled: with only "lod0" and "lod2", level 1 holds
    // just the shared triangles.
    const int lastLevel = std::max(_cornersOfLevel.rbegin()->first, 0);
    for (int level = 0; level <= lastLevel; ++level) {
      const std::vector<uint32_t>& own = _cornersOfLevel[level];
      // The shared triangles are repeated in each level, which lets a level be drawn as a single
      // run.
      ModelAsset::Range& range = _asset.levels.emplace_back(_asset.indices.size(), shared.size() + own.size());
      std::vector<uint32_t> jointed;
      for (const std::vector<uint32_t>* corners : {&shared, &own}) {
        for (size_t corner = 0; corner < corners->size(); corner += 3) {
          const auto triangle = std::span(*corners).subspan(corner, 3);
          // One corner with a ramp below its maximum is enough: joint distances of 255, 255 and 40
          // make the triangle jointed.
          const bool isJointed = std::ranges::any_of(triangle, [&](uint32_t index) {
            const ModelAsset::Vertex& vertex = _asset.vertices[index];
            return vertex.joint < kNoRamps.x || vertex.normal[3] < kNoRamps.y;
          });
          std::vector<uint32_t>& into = isJointed ? jointed : _asset.indices;
          into.insert(into.end(), triangle.begin(), triangle.end());
        }
      }
      // Of 300 indices in a level with 20 jointed triangles, the last 60 are theirs.
      range.jointedCount = jointed.size();
      _asset.indices.insert(_asset.indices.end(), jointed.begin(), jointed.end());
    }
  }

  void GatherCollisionPoints() {
    std::span<const uint32_t> corners = _cornersOfLevel[kCollider];
    // The last level ends the index list, so everything from its first index on belongs to it.
    if (corners.empty()) corners = std::span(_asset.indices).subspan(_asset.levels.back().firstIndex);
    std::vector<Vec3>& points = _asset.collisionPoints;
    for (const uint32_t corner : corners) points.push_back(_asset.vertices[corner].position);
    // unique drops only neighbours that are equal, so equal points are brought together first. The
    // array supplies an order that Vec3 lacks, and ReadPrimitive has already refused coordinates
    // that are not numbers, which would upset the sort.
    std::ranges::sort(points, {}, [](const Vec3& point) { return std::array{point.x, point.y, point.z}; });
    points.erase(std::unique(points.begin(), points.end()), points.end());
  }

  // What is kept lives as long as the program, so it keeps no room to grow.
  void Trim() {
    _asset.vertices.shrink_to_fit();
    _asset.indices.shrink_to_fit();
    _asset.collisionPoints.shrink_to_fit();
  }

  Clip ReadClip(const tinygltf::Animation& animation) const {
    static const std::map<std::string, Clip::Property> kProperties = {{"translation", Clip::Property::Position},
                                                                      {"rotation", Clip::Property::Rotation},
                                                                      {"scale", Clip::Property::Scale}};
    Clip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
      const auto property = kProperties.find(source.target_path);
      const int node = _placeOfNode.at(source.target_node);
      // Skips channels for other properties, such as morph weights, and for nodes outside the
      // scene that was read.
      if (property == kProperties.end() || node < 0) continue;
      clip.channels.push_back(ReadChannel(animation.samplers.at(source.sampler), node, property->second));
      // The clip lasts as long as its longest channel, taking the last key of each as its latest.
      clip.length = std::max(clip.length, clip.channels.back().keys->times.back());
    }
    // Comes after the channels, since event times are capped at the finished length.
    ReadExtras(animation.extras, clip);
    return clip;
  }

  Clip::Channel ReadChannel(const tinygltf::AnimationSampler& sampler, int node, Clip::Property property) const {
    Clip::Keys keys{{}, ReadAccessor(sampler.output)};
    const std::vector<Vec4> times = ReadAccessor(sampler.input);
    keys.times.reserve(times.size());
    for (const Vec4& time : times) keys.times.push_back(time.x);
    // A cubic spline stores three values for each key, so 4 keys come with 12 values and are
    // refused here.
    Require(keys.times.size() == keys.values.size(), "a clip's keys must be linear or stepped");
    // Keys are mirrored just as RestPose mirrors the nodes, so that moving and resting parts
    // agree; scale keys stay as they are.
    for (Vec4& value : keys.values) {
      if (property == Clip::Property::Position) value *= kMirrorPoint;
      if (property == Clip::Property::Rotation) value *= kMirrorRotation;
    }
    return {node, property, sampler.interpolation == "STEP", Clip::Keys::Shared(std::move(keys))};
  }

  static void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
    if (!extras.IsObject()) return;
    clip.loop = extras.Get("loop").Get<bool>();
    clip.next = extras.Get("next").Get<std::string>();
    clip.flag = extras.Get("flag").Get<std::string>();
    // Other entries fall back to false, empty text or an empty list when absent. A missing blend
    // would read as 0, so it is tested for and the clip keeps its default.
    if (extras.Has("blend")) clip.blend = static_cast<float>(extras.Get("blend").GetNumberAsDouble());
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
      Require(event.IsObject(), "a clip's event is malformed");
      const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
      // An event at 1.2 in a clip of length 1.0 is moved to 1.0, so that none lies past the end.
      clip.events.push_back({std::min(time, clip.length), event.Get("name").Get<std::string>()});
    }
  }

  // Compared with the total number of nodes, which also limits how deep ReadNode can recurse.
  static constexpr size_t kDeepestTree = 2048;

  const tinygltf::Model& _gltf;
  ModelAsset& _asset;
  // Indexed as in the file; -1 marks a node not reached from the scene.
  std::vector<int> _placeOfNode;
  std::map<int, std::vector<uint32_t>> _cornersOfLevel;
};

}  // namespace

ModelAsset ModelAsset::Parse(const std::string& bytes, const std::string& file) {
  try {
    tinygltf::Model gltf;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&gltf, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
      // Only the first line is kept, so that the message below stays on one line.
      throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    ModelAsset asset;
    asset.file = file;
    Reader(gltf, asset).Read();
    return asset;
  } catch (const std::exception& error) {
    // Failed checks, at() calls with a bad index and errors from the loader all end up here, so
    // the Reader can throw without knowing the file's name.
    throw std::runtime_error(fmt::format("{}: not a usable model ({})", file, error.what()));
  }
}

}  // namespace vellora
