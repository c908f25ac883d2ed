// A named node of the scene tree: an active flag, a tag, a layer, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vellora {

class Component;

// Layers sort objects for cameras and colliders. A name gets the next free number when first used; "Default" is 0.
namespace Layers {
int Number(std::string_view name);
inline std::uint32_t Mask(std::string_view name) { return 1u << Number(name); }
inline constexpr std::uint32_t kAll = ~0u;
}  // namespace Layers

class Object final : public Referable {
 public:
  // A new, active object under `parent`, or at the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  // The first active object of the scene with this name or tag, or null.
  static Object* FindNamed(std::string_view name);
  static Object* FindTagged(std::string_view tag);
  // The invisible parent of every top-level object.
  static Object& Root();
  static int Count();

  ~Object() override;

  // Removes this and all below it at the end of the frame, or after `delay` game seconds.
  void Destroy(float delay = 0);
  bool IsDoomed() const { return _doomed; }
  // Moves this to the top of the scene and spares it when another scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top of the scene down, for messages.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer, bool withDescendants = false);
  // Part of the interface: its tweens run in real time unless told otherwise.
  bool IsInterface() const { return _interface; }
  void MarkAsInterface() { _interface = true; }

  // Deactivating stops the routines of this and all below it.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  // Active, and so is every ancestor.
  bool IsActive() const { return _active; }

  // The tree

  Object* Parent() const;
  void SetParent(Object* parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  // For a walk that does not change the tree; otherwise walk a copy.
  const std::vector<Object*>& Children() const { return _children; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();
  void DestroyChildren();
  // True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  // The nearest descendant of that name, active or not, or null. In "a/b", each step is such a search; ".." goes up.
  Object* Find(std::string_view path) const;
  // As Find, but throws when there is none.
  Object& At(std::string_view path) const;

  // The transform

  const Vec3& LocalPosition() const { return _position; }
  const Quat& LocalRotation() const { return _rotation; }
  const Vec3& LocalScale() const { return _scale; }
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  void SetLocalPosition(const Vec3& position);
  void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
  void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(const Vec3& scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  // Under an ancestor with a negative scale, this is the mirrored rotation.
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
  // The product of the scales from the top down, signs included.
  Vec3 WorldScale() const;
  bool IsMirrored() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(const Vec3& point, const Vec3& up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  // Turns about its own axes.
  void Rotate(const Vec3& degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

  const Mat4& LocalToWorld() const {
    if (_worldStale) RefreshWorld();
    return _world;
  }
  Vec3 ToWorld(const Vec3& localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  Vec3 ToLocal(const Vec3& worldPoint) const { return glm::inverse(LocalToWorld()) * Vec4(worldPoint, 1); }
  // Differs whenever the world transform may have changed: compare with a stored value to follow an object cheaply.
  std::uint32_t PoseVersion() const {
    LocalToWorld();
    return _poseVersion;
  }

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // As Get, but throws when there is none.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissingComponent(typeid(T));
    return *component;
  }
  // The searches below begin with this object and include inactive ones.
  template <class T>
  T* GetInParent() const {
    T* own = Get<T>();
    return own || !Parent() ? own : Parent()->GetInParent<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child)
      found = (*child)->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

 private:
  friend class Lifecycle;
  friend class TemplateBuilder;

  explicit Object(std::string name);

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : _children) child->Collect(found);
  }
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
  void Link(Object& parent);
  void MarkWorldStale();
  void RefreshWorld() const;

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _active = false;
  bool _interface = false;
  bool _kept = false;
  bool _doomed = false;

  Object* _parent = nullptr;
  std::vector<Object*> _children;  // owned
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _world{1};
  mutable bool _worldStale = true;
  mutable std::uint32_t _poseVersion = 0;
};

}  // namespace vellora
