// Culls and sorts the models that a camera sees, and draws those that look alike in one instanced call.
#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/render/gl/gl.h"
#include "engine/render/model_asset.h"
#include "engine/render/passes/shadow_map.h"
#include "engine/render/passes/view.h"

namespace vellora {

class Model;

class ModelPass {
 public:
  // Pixels of a target, from `min` up to but not including `max`.
  struct PixelBox {
    glm::ivec2 min;
    glm::ivec2 max;

    int64_t Size() const;
  };

  // Leaves the shadow map as what is drawn into, so it comes before the camera's own surface is bound. With
  // `shadowsFinishedLater`, something drawn before the models reads a picture that the driver drew, which makes it
  // finish the map as well: the models then read the map itself, and not a copy.
  void Prepare(const View& view, bool withShadows, bool shadowsFinishedLater = false);
  void DrawOpaque(const View& view);
  void DrawBlended(const View& view);

  // A model that belongs to no object and surrounds the camera: only those of its nodes that are in view.
  void DrawAlone(const View& view, const ModelAsset& asset, const Material& material, const Mat4& toWorld);

  // Each has the driver ready its code for a kind of draw that the models may use, with a triangle of no area: into
  // the shadow map, and onto the bound target in the state that the caller set, for opaque or blended models.
  void ReadyShadowMap();
  void Ready();

 private:
  enum Feature : unsigned { kPosed = 1, kShadowed = 2, kSpot = 4, kDepthOnly = 8, kJoints = 16 };

  // Items with equal looks share a draw call.
  struct Look {
    const ModelAsset* asset;
    const Material* material;
    const Model* posed;
    ModelAsset::Range range;
    bool mirrored;
    bool shadowed;

    auto operator<=>(const Look&) const = default;
  };

  struct Instance {
    std::array<Vec4, 3> rows;
    Colour tint;
  };

  struct Item {
    Look look;
    float distance;
    Instance instance;
    // Of a model that receives a shadow: where it shows, and where the shadow map reaches it.
    ScreenArea area{};
    ScreenArea shadowArea{};
  };

  static std::span<const Item> Nowhere();
  static Item MakeItem(const Model& model, int level, float distance);
  static std::vector<std::span<const Item>> Batches(std::span<const Item> items);
  static size_t TrianglesOf(std::span<const Item> batch) { return batch[0].look.range.indexCount / 3 * batch.size(); }

  void DrawShadowMap(const View& view, bool finishedLater);
  void Gather(const View& view);
  void Draw(const View& view, std::span<const Item> batch);
  void Draw(const View& view, std::span<const Item> batch, bool shadowed);
  // With `indices`, the range is of that buffer's, and not of the model's own.
  void Draw(const View& view, std::span<const Item> batch, bool shadowed, const ModelAsset::Range& range,
            GLuint indices);
  void Draw(const View& view, std::span<const Item> batch, bool shadowed, const ModelAsset::Range& range,
            GLuint indices, unsigned joints);
  void Submit(gl::Program& program, std::span<const Item> batch, const ModelAsset::Range& range, GLuint indices = 0);
  bool Cut(const View& view, std::span<const Item> batch, std::span<const PixelBox> pieces);
  gl::Program& ProgramFor(unsigned features);

  ShadowMap _shadowMap;
  std::vector<Item> _opaque;
  std::vector<Item> _blended;
  std::vector<Instance> _instances;
  std::map<unsigned, gl::Program> _programs;
  gl::Program* _inUse = nullptr;
  gl::Handle _instanceBuffer;
  // Of a model drawn in pieces, the triangles of each piece, its plain part and then its flagstones.
  std::vector<uint32_t> _cut;
  std::vector<ModelAsset::Range> _cutRanges;
  std::vector<ScreenArea> _triangleAreas;
  gl::Handle _cutBuffer;
};

}  // namespace vellora
