/*
 * Ties an object in the scene to a shared ModelAsset and, if its parts are to move, to one child
 * object for each node of the asset. Load picks the asset and drops the old node objects,
 * CreateNodes makes new ones, and ResetPose puts them at rest. _nodes is either empty or runs
 * parallel to the asset's nodes, which is why one index serves both.
 */
#include "engine/render/model.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/render/catalogue.h"
#include "engine/render/model_asset.h"

namespace vellora {

Model::Model() : material(Material::Default()) {}

void Model::Bind(Binder& bind) {
  // Read before the model, since Load needs to know whether to create node objects.
  bool withNodes = false;
  bind.Field("nodes", withNodes);
  ReadAsset(bind, "model", [&](const std::string& name) { Load(name, withNodes); });
  ReadAsset(bind, "material", material, Material::Find);
  bind.Field("tint", tint);
  bind.Field("visible", visible);
  bind.Field("castsShadow", castsShadow);
  bind.Field("receivesShadow", receivesShadow);
  bind.Field("finerHeight", _finerHeight);
  bind.Field("cullHeight", _cullHeight);
}

void Model::Load(std::string_view name, bool withNodes) {
  // Find comes first: if it throws, the former asset and its node objects are still in place.
  _asset = ModelAsset::Find(name);
  for (const Ref<Object>& node : _nodes) {
    if (node) node->Destroy();
  }
  _nodes.clear();
  _firstLevel = 0;
  if (withNodes || !_asset->clips.empty()) CreateNodes();
}

void Model::CreateNodes() {
  if (!_asset || !_nodes.empty()) return;
  if (_asset->nodes.size() > ModelAsset::kMostNodes) {
    throw ContentError(fmt::format("{}: more than {} nodes to move", _asset->file, ModelAsset::kMostNodes));
  }
  for (const ModelAsset::Node& node : _asset->nodes) {
    // Parents come before children in the asset, so the parent's object already exists here; a
    // root, with parent -1, hangs from the owner.
    Object& object = Object::Create(node.name, node.parent < 0 ? &Owner() : _nodes[node.parent].Get());
    object.SetLayer(Owner().Layer());
    _nodes.emplace_back(object);
  }
  ResetPose();
}

void Model::ResetPose() {
  for (size_t i = 0; i < _nodes.size(); ++i) {
    if (_nodes[i]) _asset->nodes[i].rest.ApplyTo(*_nodes[i]);
  }
}

Ref<Object> Model::Node(std::string_view name) const {
  const int index = _nodes.empty() ? -1 : _asset->IndexOfNode(name);
  return index < 0 ? nullptr : _nodes[index];
}

Mat4 Model::NodeToWorld(size_t node) const {
  const Object* object = _nodes.at(node);
  // fromModel undoes the node's rest placement, then the object's own transform applies. An
  // inactive or destroyed node gets a zero matrix, which collapses its triangles to nothing.
  return object && object->IsActive() ? object->LocalToWorld() * _asset->nodes[node].fromModel : Mat4(0.0f);
}

Bounds Model::LocalBounds() const { return _asset ? _asset->bounds : Bounds{}; }

Bounds Model::WorldBounds() const {
  if (!_asset || _asset->bounds.Empty()) return {};
  if (_nodes.empty()) return _asset->bounds.Transformed(Owner().LocalToWorld());
  Bounds whole;
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Bounds& own = _asset->nodes[i].bounds;
    if (!own.Empty() && _nodes[i] && _nodes[i]->IsActive()) whole.Include(own.Transformed(NodeToWorld(i)));
  }
  return whole;
}

const std::vector<Vec3>& Model::CollisionPoints() const {
  static const std::vector<Vec3> kNone;
  return _asset ? _asset->collisionPoints : kNone;
}

int Model::LevelCount() const { return _asset ? static_cast<int>(_asset->levels.size()) : 0; }

void Model::SetLevels(int first, float finerHeight, float cullHeight) {
  _firstLevel = std::max(first, 0);
  _finerHeight = finerHeight;
  _cullHeight = cullHeight;
}

int Model::LevelAt(float screenHeight) const {
  if (screenHeight < _cullHeight) return -1;
  // With first 1, finerHeight 0.25, cullHeight 0.05 and three levels, 0.3 gives 1, 0.1 gives 2 and
  // 0.04 gives -1. The cap keeps to the coarsest level, and yields -1 when no model is loaded.
  return std::min(_firstLevel + (screenHeight < _finerHeight ? 1 : 0), LevelCount() - 1);
}

}  // namespace vellora
