// The copies of one template. Those before `freeIndex` are handed out; the rest wait, inactive, under the pool's home.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace vellora {

// The last part of a template's path.
std::string TemplateName(std::string_view path);

struct ObjectPoolItem {
  explicit ObjectPoolItem(std::string templatePath, int _amountToPool = 2, bool _isExpandable = true);

  void init(Object& home);
  // An inactive copy, or null when all are out and no more may be made.
  Object* getPoolObject();
  bool returnObjectToPool(Object& object);
  void returnAllObjectsToPool();

  int freeIndex = 0;
  std::string name;
  std::string objectToPool;
  int amountToPool;
  bool isExpandable;
  std::vector<Ref<Object>> pooledObjects;

 private:
  void AddCopy();
  void Shelve(Object& object) const;
  void ForgetDestroyed();

  Ref<Object> _home;
};

}  // namespace vellora
