// Keeps the copies of the models that the road places and takes back, in one pool for each template name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/run/road/object_pool_item.h"

namespace vellora {

class RoadPoolManager : public Component {
 public:
  static inline Ref<RoadPoolManager> instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // An inactive copy. `name` is TemplateName(addnewGO); without a template, the pool must exist already.
  Object* getPoolObject(const std::string& name, const std::string& addnewGO = {});
  void AddNewObjToPoolDic(const std::string& name, const std::string& go);
  // The object ends up under this one either way; false when it was not on loan from here.
  bool returnObjectToPool(Object* object);
  // Of the pools that the scene declares.
  void returnAllObjectsToPool();

  int dicPoolCount = 0;               // pools made on request,
  std::vector<std::string> listItem;  // and their names
  std::map<std::string, ObjectPoolItem> dicItemsToPool;

 private:
  void Register(const std::string& name, ObjectPoolItem pool);

  std::vector<ObjectPoolItem> itemsToPool;
};

}  // namespace vellora
