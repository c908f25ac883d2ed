/*
 * Keeps the copies of one template in a single list, split by freeIndex into lent and idle ones.
 * Taking a copy moves the split up; returning one swaps it to the edge and moves the split down.
 */
#include "game/run/road/object_pool_item.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/templates.h"

namespace vellora {

// Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
std::string TemplateName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

ObjectPoolItem::ObjectPoolItem(std::string templatePath, int _amountToPool, bool _isExpandable)
    : objectToPool(std::move(templatePath)), amountToPool(_amountToPool), isExpandable(_isExpandable) {}

void ObjectPoolItem::init(Object& home) {
  _home = home;
  name = TemplateName(objectToPool);
  pooledObjects.clear();
  freeIndex = 0;
  for (int i = 0; i < amountToPool; ++i) AddCopy();
}

Object* ObjectPoolItem::getPoolObject() {
  ForgetDestroyed();
  if (freeIndex == std::ssize(pooledObjects)) {
    if (!isExpandable) return nullptr;
    AddCopy();
  }
  return pooledObjects[freeIndex++];
}

bool ObjectPoolItem::returnObjectToPool(Object& object) {
  const auto idle = pooledObjects.begin() + freeIndex;
  // Only the lent part is searched, so an idle copy or a foreign object gives false and is left
  // alone.
  const auto found = std::ranges::find(pooledObjects.begin(), idle, &object, &Ref<Object>::Get);
  if (found == idle) return false;

  Shelve(object);
  // With A, B and C lent, returning A leaves C, B, A and a freeIndex of 2, so A is the next to go
  // out.
  std::iter_swap(found, idle - 1);
  --freeIndex;
  return true;
}

void ObjectPoolItem::returnAllObjectsToPool() {
  ForgetDestroyed();
  for (const Ref<Object>& copy : pooledObjects) Shelve(*copy);
  freeIndex = 0;
}

void ObjectPoolItem::AddCopy() {
  Object& copy = Templates::Spawn(objectToPool, _home);
  copy.SetName(name);
  copy.SetActive(false);
  pooledObjects.push_back(copy);
}

void ObjectPoolItem::Shelve(Object& object) const {
  object.SetActive(false);
  object.SetParent(_home, false);
}

// A copy may have gone down with whatever it was lent to.
void ObjectPoolItem::ForgetDestroyed() {
  const auto isGone = [](const Ref<Object>& copy) { return !copy; };
  // Counted before the erase, while the lent copies still lie before freeIndex.
  freeIndex -= std::count_if(pooledObjects.begin(), pooledObjects.begin() + freeIndex, isGone);
  std::erase_if(pooledObjects, isGone);
}

}  // namespace vellora
