/*
 * Turns a figure into a glTF model in memory and writes it as one binary file. The constructor of
 * Writer does all the work: nodes with their meshes come first, then one animation for each clip.
 * Every array goes through AddAccessor into a single shared buffer, and the parts of the model
 * refer to one another by index, so the order in which things are appended matters. Space is
 * mirrored along x on the way, which also turns the winding of the triangles and the sense of some
 * rotations.
 */
#include "gltf_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace vellora::shapes {
namespace {

// Clips are sampled at this rate, but in no fewer steps than the next constant: half a second
// would give 15 steps and gets 24.
constexpr float kSamplesPerSecond = 30;
constexpr int kFewestSamples = 24;
// In the order of the Channel enum, whose value is the index.
constexpr const char* kChannelPaths[] = {"translation", "rotation", "scale"};

// The game is left-handed and glTF is not.
Vec3 RightHanded(Vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps a turn about x and reverses those about y and z. The result is in glTF's
// order, with w last.
Vec4 RightHanded(Quat q) { return {q.x, -q.y, -q.z, q.w}; }

// Keeps a reference to the figure, which must outlive the writer.
class Writer {
 public:
  explicit Writer(const Figure& figure) : _figure(figure) {
    _gltf.buffers.emplace_back();
    _gltf.scenes.emplace_back();
    _gltf.defaultScene = 0;
    // The root is the scene itself; its own triangles get a node beside its children.
    for (size_t node = 1; node < figure.nodes.size(); ++node) AddNode(figure.nodes[node]);
    // The root comes last so that node n of the figure is node n - 1 of the file, which AddNode
    // and AddAnimation rely on.
    if (!figure.nodes[0].triangles.empty()) AddNode(figure.nodes[0]);
    for (const Clip& clip : figure.clips) AddAnimation(clip);
  }

  const tinygltf::Model& Gltf() const { return _gltf; }

 private:
  template <typename T>
  static int Append(std::vector<T>& list, T item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
  }

  // Copies the items to the end of the buffer and describes them. They must be tightly packed and
  // made of one to four components of 4 bytes, which also keeps every offset a multiple of 4
  // without padding.
  template <typename T>
  int AddAccessor(const std::vector<T>& items) {
    constexpr int kTypes[] = {TINYGLTF_TYPE_SCALAR, TINYGLTF_TYPE_VEC2, TINYGLTF_TYPE_VEC3, TINYGLTF_TYPE_VEC4};
    std::vector<unsigned char>& bytes = _gltf.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = bytes.size();
    view.byteLength = items.size() * sizeof(T);
    std::copy_n(reinterpret_cast<const unsigned char*>(items.data()), view.byteLength, std::back_inserter(bytes));

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(_gltf.bufferViews, view);
    accessor.count = items.size();
    // The size tells the type: a Vec3 has 12 bytes, so 12 / 4 - 1 = 2 picks VEC3.
    accessor.type = kTypes[sizeof(T) / sizeof(float) - 1];
    accessor.componentType =
        std::is_integral_v<T> ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    return Append(_gltf.accessors, accessor);
  }

  // Positions and times must state their bounds.
  template <int N>
  int AddBoundedAccessor(const std::vector<glm::vec<N, float>>& items) {
    // The list must not be empty, since there is no least item of nothing.
    const int index = AddAccessor(items);
    for (int axis = 0; axis < N; ++axis) {
      const auto [least, most] = std::ranges::minmax(items, {}, [&](const auto& item) { return item[axis]; });
      _gltf.accessors[index].minValues.push_back(least[axis]);
      _gltf.accessors[index].maxValues.push_back(most[axis]);
    }
    return index;
  }

  // Opacity is part of the key, so a paint used on both solid and translucent triangles becomes
  // two materials, and just one of them is blended.
  int MaterialIndex(const Material& material, bool translucent) {
    const auto [entry, isNew] = _materials.emplace(std::pair(material, translucent), _gltf.materials.size());
    if (isNew) {
      tinygltf::Material& made = _gltf.materials.emplace_back();
      made.name = material.paint.empty() ? "plain" : material.paint;
      made.pbrMetallicRoughness.metallicFactor = 0;
      // Emission in glTF ends at 1, so a stronger glow is cut off here.
      made.emissiveFactor.assign(3, std::min(material.glow, 1.0f));
      if (translucent) made.alphaMode = "BLEND";
    }
    return entry->second;
  }

  tinygltf::Primitive Primitive(int material, const std::vector<const Triangle*>& triangles) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec4> colours;
    std::vector<Vec2> ramps;
    std::vector<uint32_t> indices;
    // Corners are shared when all their bytes agree: two triangles of a flat, evenly coloured
    // square store 4 vertices and 6 indices, while a hard edge keeps separate ones. A Vertex is
    // made of floats alone, so no padding can spoil the comparison.
    std::map<std::string, uint32_t> known;
    bool jointed = false;
    for (const Triangle* triangle : triangles) {
      // The mirrored x would turn the triangle inside out, so its last two corners trade places.
      for (const int corner : {0, 2, 1}) {
        const Vertex& vertex = triangle->corners[corner];
        jointed = jointed || vertex.joint < kNoJoint || vertex.line < kNoLine;
        const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        const auto [entry, isNew] = known.emplace(bytes, positions.size());
        indices.push_back(entry->second);
        if (!isNew) continue;
        positions.push_back(RightHanded(vertex.position));
        normals.push_back(RightHanded(vertex.normal));
        // Vertex colours are linear in glTF; opacity is no colour and stays as it is.
        colours.emplace_back(ToLinear(vertex.colour), vertex.colour.a);
        ramps.emplace_back(vertex.joint, vertex.line);
      }
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    primitive.indices = AddAccessor(indices);
    primitive.attributes = {{"POSITION", AddBoundedAccessor(positions)},
                            {"NORMAL", AddAccessor(normals)},
                            {"COLOR_0", AddAccessor(colours)}};
    // The leading underscore marks an attribute of one's own in glTF. It is left out where no
    // vertex has a joint or a line.
    if (jointed) primitive.attributes["_JOINT_RAMPS"] = AddAccessor(ramps);
    return primitive;
  }

  int AddMesh(const std::vector<Triangle>& triangles) {
    // A primitive has a single material, so the triangles are sorted by it first. One corner below
    // 0.99 makes the whole triangle translucent.
    std::map<int, std::vector<const Triangle*>> byMaterial;
    for (const Triangle& triangle : triangles) {
      const bool translucent =
          std::ranges::any_of(triangle.corners, [](const Vertex& v) { return v.colour.a < 0.99f; });
      byMaterial[MaterialIndex(triangle.material, translucent)].push_back(&triangle);
    }
    tinygltf::Mesh mesh;
    for (const auto& [material, group] : byMaterial) mesh.primitives.push_back(Primitive(material, group));
    return Append(_gltf.meshes, mesh);
  }

  void AddNode(const Node& node) {
    tinygltf::Node made;
    const Vec3 offset = RightHanded(node.offset);
    made.name = node.name.empty() ? "shapes" : node.name;
    // An offset is all that a node has at rest, so no rotation or scale is written.
    made.translation = {offset.x, offset.y, offset.z};
    if (!node.triangles.empty()) made.mesh = AddMesh(node.triangles);
    const int index = Append(_gltf.nodes, made);
    (node.parent > 0 ? _gltf.nodes[node.parent - 1].children : _gltf.scenes[0].nodes).push_back(index);
  }

  // Samples the finished pose, so several tracks on one channel are already combined. Both ends
  // are included: 24 steps make 25 samples, as many as there are times. A scale needs no
  // mirroring, being the same in both directions of an axis.
  int AddSamples(const Clip& clip, int node, Channel channel, int steps) {
    std::vector<Vec3> vectors;
    std::vector<Vec4> rotations;
    for (int step = 0; step <= steps; ++step) {
      const NodePose pose = _figure.PoseOf(node, &clip, static_cast<float>(step) / steps);
      vectors.push_back(channel == Channel::Move ? RightHanded(pose.position) : pose.scale);
      rotations.push_back(RightHanded(pose.rotation));
    }
    return channel == Channel::Turn ? AddAccessor(rotations) : AddAccessor(vectors);
  }

  static tinygltf::Value Extras(const Clip& clip) {
    using Json = tinygltf::Value;
    Json::Object extras = {{"loop", Json(clip.loop)}, {"blend", Json(static_cast<double>(clip.blend))}};
    if (!clip.next.empty()) extras["next"] = Json(clip.next);
    if (!clip.flag.empty()) extras["flag"] = Json(clip.flag);
    Json::Array events;
    for (const ClipEvent& event : clip.events) {
      // Events are kept as fractions but written in seconds: 0.25 of a clip of 2 seconds becomes
      // 0.5.
      const double seconds = event.time * clip.seconds;
      events.emplace_back(Json::Object{{"time", Json(seconds)}, {"name", Json(event.name)}});
    }
    if (!events.empty()) extras["events"] = Json(events);
    return Json(extras);
  }

  void AddAnimation(const Clip& clip) {
    const int steps = std::max(kFewestSamples, static_cast<int>(std::lround(clip.seconds * kSamplesPerSecond)));
    std::vector<glm::vec<1, float>> times;
    for (int step = 0; step <= steps; ++step) times.emplace_back(clip.seconds * (static_cast<float>(step) / steps));
    // A set, because an animation may address each channel of a node just once, however many
    // tracks lie on it.
    std::set<std::pair<int, Channel>> moved;
    for (const Track& track : clip.tracks) moved.emplace(track.node, track.channel);

    tinygltf::Animation animation;
    animation.name = clip.name;
    animation.extras = Extras(clip);
    tinygltf::AnimationSampler sampler;
    // One list of times serves all the channels; the loop below changes nothing but the output of
    // the sampler.
    sampler.input = AddBoundedAccessor(times);
    for (const auto& [node, channel] : moved) {
      sampler.output = AddSamples(clip, node, channel, steps);
      tinygltf::AnimationChannel& made = animation.channels.emplace_back();
      made.sampler = Append(animation.samplers, sampler);
      made.target_node = node - 1;
      made.target_path = kChannelPaths[static_cast<int>(channel)];
    }
    _gltf.animations.push_back(std::move(animation));
  }

  const Figure& _figure;
  tinygltf::Model _gltf;
  std::map<std::pair<Material, bool>, int> _materials;
};

}  // namespace

void WriteGltf(const Figure& figure, const std::filesystem::path& file) {
  const Writer writer(figure);
  // The flags embed images and buffers, turn off pretty printing and choose the binary form.
  if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&writer.Gltf(), file.string(), true, true, false, true)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace vellora::shapes
