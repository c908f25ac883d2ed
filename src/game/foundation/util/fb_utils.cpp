/*
 * Finds, switches, turns and clears scene objects, and hands a video over to its own scene through
 * shared strings. The search combines a strict path walk with a recursive descent. Helpers that
 * touch all children first copy the child list.
 */
#include "game/foundation/util/fb_utils.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "platform/services.h"

namespace vellora::FBUtils {
namespace {

// Follows the first child of each matching name and does not go back to try a namesake, so a path
// can fail here although a second sibling would fit.
Object* FollowDirectPath(const Object& start, std::string_view path) {
  Object* found = nullptr;
  for (std::string_view step : SplitWords(path, "/")) {
    const std::vector<Object*>& children = (found ? *found : start).Children();
    const auto child = std::ranges::find(children, step, &Object::Name);
    if (child == children.end()) return nullptr;
    found = *child;
  }
  return found;
}

}  // namespace

Object* findChildRecursively(const Object& parent, std::string_view name) {
  // The whole path is tried at this level before going deeper, so a near match wins over one
  // further down.
  if (Object* direct = FollowDirectPath(parent, name)) return direct;
  for (const Object* child : parent.Children()) {
    if (Object* deeper = findChildRecursively(*child, name)) return deeper;
  }
  return nullptr;
}

void DisableAllChild(Target parent) {
  for (Object* child : std::vector(parent->Children())) child->SetActive(false);
}

void faceToMainCamera(Object& object) {
  object.LookAt(Camera::Main()->Owner().Position());
  // LookAt supplies the heading; x and z are then zeroed to keep the object upright.
  object.SetEuler({0, object.Euler().y - 180, 0});
}

void setLayerRecursively(Object& object, int layer) { object.SetLayer(layer, true); }

void destroyChildren(Object& parent) {
  // Detaching alters the parent's own list, which is why the loop runs over a copy.
  for (Object* child : std::vector(parent.Children())) {
    // Detached first, so the parent no longer holds the child whenever the destruction takes
    // effect.
    child->SetParent(nullptr);
    child->Destroy();
  }
}

bool PointInOABB(const Vec3& point, const Collider& box) {
  // Measured in the box's own space, so its rotation is accounted for. With a size of 2, an offset
  // of exactly 1 is outside.
  const Vec3 offset = glm::abs(box.Owner().ToLocal(point) - box.Form().centre);
  return glm::all(glm::lessThan(offset, box.Form().size / 2.0f));
}

bool isValidUrl(std::string_view text) {
  return text.find("http://") != std::string_view::npos || text.find("https://") != std::string_view::npos;
}

bool HasInternetConnection() { return platform::HasNetwork(); }

void playVideo() {
  videoUrl = Url;
  // Noted before the load replaces the current scene.
  playVideo_previousScene = Scenes::Current();
  Scenes::Load("Video");
}

}  // namespace vellora::FBUtils
