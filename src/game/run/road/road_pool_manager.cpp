/*
 * Lends out copies of templates from pools keyed by template name. Scene rows fill itemsToPool,
 * and OnCreated registers a pool for each; a request for an unknown name can add another if it
 * brings a template. A returned object is matched to its pool by its own name, so it must keep
 * that name while on loan.
 */
#include "game/run/road/road_pool_manager.h"

#include <utility>

#include "engine/core/binder.h"

namespace vellora {

void RoadPoolManager::Bind(Binder& bind) {
  bind.Rows("Pool", [this](MarkupReader& reader) {
    ObjectPoolItem& pool = itemsToPool.emplace_back("");
    reader.RequiredField("template", pool.objectToPool);
    reader.Field("amount", pool.amountToPool);
    reader.Field("expandable", pool.isExpandable);
  });
}

void RoadPoolManager::OnCreated() {
  instance = this;
  for (const ObjectPoolItem& pool : itemsToPool) Register(TemplateName(pool.objectToPool), pool);
}

void RoadPoolManager::Register(const std::string& name, ObjectPoolItem pool) {
  if (dicItemsToPool.contains(name)) throw ContentError("there are two pools called \"" + name + '"');
  // For a declared pool only this copy is initialised; the entry in itemsToPool stays a
  // declaration, which returnAllObjectsToPool reads for its name.
  pool.init(Owner());
  dicItemsToPool.emplace(name, std::move(pool));
}

Object* RoadPoolManager::getPoolObject(const std::string& name, const std::string& addnewGO) {
  if (!addnewGO.empty() && !dicItemsToPool.contains(name)) AddNewObjToPoolDic(name, addnewGO);
  // An unknown name without a template reaches at(), which throws std::out_of_range.
  return dicItemsToPool.at(name).getPoolObject();
}

void RoadPoolManager::AddNewObjToPoolDic(const std::string& name, const std::string& go) {
  Register(name, ObjectPoolItem(go));
  ++dicPoolCount;
  listItem.push_back(name);
}

bool RoadPoolManager::returnObjectToPool(Object* object) {
  if (!object) return false;
  const auto pool = dicItemsToPool.find(object->Name());
  if (pool != dicItemsToPool.end() && pool->second.returnObjectToPool(*object)) return true;
  object->SetParent(&Owner());
  return false;
}

void RoadPoolManager::returnAllObjectsToPool() {
  for (const ObjectPoolItem& declared : itemsToPool) {
    dicItemsToPool.at(TemplateName(declared.objectToPool)).returnAllObjectsToPool();
  }
}

}  // namespace vellora
