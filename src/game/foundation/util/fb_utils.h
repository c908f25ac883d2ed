// Small helpers on scene objects and lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifecycle.h"

namespace vellora {

class Collider;

namespace FBUtils {

/// Tries `name`, which may be a path of direct children, here and then in each child, depth first. Null when absent.
Object* findChildRecursively(const Object& parent, std::string_view name);
void DisableAllChild(Target parent);
/// Turns the object's back to the main camera, about the vertical only.
void faceToMainCamera(Object& object);
void setLayerRecursively(Object& object, int layer);
void destroyChildren(Object& parent);
/// Strictly inside a box collider.
bool PointInOABB(const Vec3& point, const Collider& box);

bool isValidUrl(std::string_view text);
bool HasInternetConnection();

inline std::string Url;
inline std::string videoUrl;
inline std::string playVideo_previousScene;
/// Hands `Url` to the scene "Video".
void playVideo();

template <class T>
void CheckEmptyAndNewList(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
}

template <class T>
T& addMissingComponent(Object& object) {
  T* present = object.Get<T>();
  return present ? *present : object.Add<T>();
}

template <class T>
void removeComponents(Object& object, bool removeInChildren) {
  for (T* component : object.GetAllInChildren<T>()) {
    if (removeInChildren || &component->Owner() == &object) Lifecycle::Remove(*component);
  }
}

template <class T>
void swapObject(std::vector<T>& list, int idx1, int idx2) {
  std::swap(list.at(idx1), list.at(idx2));
}

}  // namespace FBUtils
}  // namespace vellora
