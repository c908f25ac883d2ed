/*
 * Builds, searches and rewires the scene tree. Top-level objects hang below a hidden root, which
 * Parent reports as null while the code here uses _parent directly. Link only changes the
 * connections; SetParent adds the cycle check, the kept pose and the refresh. SetActive, SetParent
 * and Attach leave the consequences for activity to Lifecycle::Refresh, and Destroy leaves removal
 * to Lifecycle::Doom.
 */
#include "engine/core/object.h"

#include <fmt/format.h>

#include "engine/core/lifecycle.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/core/type_name.h"

namespace vellora {
namespace {

constexpr std::size_t kMaxLayers = 32;

int objectCount = 0;

// Depth first, in sibling order. An inactive child is skipped with all below it, since nothing
// under it can be active.
Object* FirstActive(const Object& parent, const auto& matches) {
  for (Object* child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (matches(*child)) return child;
    if (Object* found = FirstActive(*child, matches)) return found;
  }
  return nullptr;
}

// Breadth first, so a shallower match wins over a deeper one; `top` itself is not tested.
Object* NearestNamed(const Object& top, std::string_view name) {
  std::vector<const Object*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (Object* child : queue[i]->Children()) {
      if (child->Name() == name) return child;
      if (child->ChildCount() > 0) queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

int Layers::Number(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto found = std::ranges::find(names, name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  // Mask shifts a 32-bit one by this number, so the last usable number is 31.
  if (names.size() == kMaxLayers) throw std::length_error(fmt::format("no room for the layer \"{}\"", name));
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

Object::Object(std::string name) : _name(std::move(name)) { ++objectCount; }

// Does not take itself out of its parent's list, so whoever deletes an object must do that, as the
// clear after this loop does.
Object::~Object() {
  for (Object* child : _children) delete child;
  _children.clear();
  _components.clear();
  --objectCount;
}

Object& Object::Root() {
  static Object& root = []() -> Object& {
    auto* object = new Object("");
    object->_active = true;
    return *object;
  }();
  return root;
}

Object& Object::Create(std::string name, Object* parent) {
  auto* object = new Object(std::move(name));
  object->Link(parent ? *parent : Root());
  object->_layer = object->_parent->_layer;
  // A new object has _activeSelf set, so it is active exactly when its parent is.
  object->_active = object->_parent->_active;
  return *object;
}

Object* Object::FindNamed(std::string_view name) {
  return FirstActive(Root(), [name](const Object& object) { return object._name == name; });
}

Object* Object::FindTagged(std::string_view tag) {
  return FirstActive(Root(), [tag](const Object& object) { return object._tag == tag; });
}

int Object::Count() {
  // Makes sure that the root exists, since it is the one subtracted below.
  Root();
  return objectCount - 1;
}

void Object::Destroy(float delay) {
  if (delay > 0) {
    // Without GameTime, an object marked as interface would wait in real time.
    Tween::Call(*this, delay, [this] { Destroy(); }).GameTime();
  } else {
    Lifecycle::Doom(*this);
  }
}

void Object::DestroyChildren() {
  for (Object* child : _children) child->Destroy();
}

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  _kept = true;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + '/' + _name : _name; }

void Object::SetLayer(int layer, bool withDescendants) {
  _layer = layer;
  if (!withDescendants) return;
  for (Object* child : _children) child->SetLayer(layer, true);
}

void Object::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) Lifecycle::Refresh(*this);
}

Object* Object::Parent() const { return _parent == &Root() ? nullptr : _parent; }

void Object::Link(Object& parent) {
  if (_parent) std::erase(_parent->_children, this);
  _parent = &parent;
  parent._children.push_back(this);
  MarkWorldStale();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  Object& newParent = parent ? *parent : Root();
  if (&newParent == _parent) return;
  // Checked before anything changes, so the tree is intact when this throws.
  if (newParent.IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));

  // The world pose must be read before Link, which puts the object under the new parent's
  // transform.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Link(newParent);
  if (keepWorldPose) {
    const Vec3 parentScale = newParent.WorldScale();
    // A flattened parent cannot be divided by or inverted, so local scale and position then stay
    // as they were. Otherwise a world scale of 2 under a parent scale of 4 becomes 0.5.
    if (parentScale.x * parentScale.y * parentScale.z != 0) {
      SetLocalScale(scale / parentScale);
      SetPosition(position);
    }
    SetRotation(rotation);
  }
  Lifecycle::Refresh(*this);
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts the list without this object: moving a to 2 in a, b, c gives b, c, a.
  // MoveToLast passes one more than that and relies on the clamp.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::MoveToLast() { SetSiblingIndex(_parent->ChildCount()); }

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view path) const {
  auto* object = const_cast<Object*>(this);
  for (std::string_view step : SplitWords(path, "/")) {
    if (step == ".") continue;
    // Using _parent lets ".." reach the root from a top-level object, so "../Door" searches the
    // whole scene from there. Each step settles for the nearest match and does not go back to try
    // another.
    object = step == ".." ? object->_parent : NearestNamed(*object, step);
    if (!object) break;
  }
  return object;
}

Object& Object::At(std::string_view path) const {
  Object* found = Find(path);
  if (!found) throw std::out_of_range(fmt::format("{} has nothing called \"{}\"", Path(), path));
  return *found;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._owner = this;
  Lifecycle::Refresh(added);
  return added;
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
  throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace vellora
