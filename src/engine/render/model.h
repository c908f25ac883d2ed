// Shows a glTF model: <Model model="pickups/coin" material="pickups/gold"/>.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/bounds.h"
#include "engine/render/registry.h"

namespace vellora {

class Material;
class ModelAsset;

// A model with clips, or with nodes="true", gets a child object for each of its nodes, named as in the file. Moving,
// scaling or deactivating one of those does the same to its part of the model.
class Model : public Registered<Model> {
 public:
  Model();

  void Bind(Binder& bind) override;

  // models/<name>.glb. Throws, naming the file, when it is missing or malformed.
  void Load(std::string_view name, bool withNodes = false);
  const ModelAsset* Asset() const { return _asset; }

  // Empty when there is no such node, or the model has no node objects.
  Ref<Object> Node(std::string_view name) const;
  std::span<const Ref<Object>> Nodes() const { return _nodes; }
  // Gives the model node objects if it has none yet.
  void CreateNodes();
  void ResetPose();

  Bounds LocalBounds() const;
  Bounds WorldBounds() const;
  // What takes the vertices of a node from the model at rest to the world.
  Mat4 NodeToWorld(size_t node) const;
  // The points of the node "collider", or else of the coarsest level, for a convex hull.
  const std::vector<Vec3>& CollisionPoints() const;

  // Two levels are in use: `first` down to `finerHeight` of the screen's height, the next down to `cullHeight`.
  int LevelCount() const;
  void SetLevels(int first, float finerHeight, float cullHeight);
  // The level for that share of the screen's height, or -1 for none.
  int LevelAt(float screenHeight) const;

  Material* material;
  Colour tint{1.0f, 1.0f, 1.0f, 1.0f};  // with an opaque material, alpha fades it into the air
  bool visible = true;                  // a hidden model still animates
  bool castsShadow = false;
  bool receivesShadow = false;

 private:
  const ModelAsset* _asset = nullptr;
  std::vector<Ref<Object>> _nodes;
  int _firstLevel = 0;
  float _finerHeight = 0.25f;
  float _cullHeight = 0.0f;
};

}  // namespace vellora
