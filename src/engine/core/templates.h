// Makes trees of objects from XML templates.
//
//   <Object name="gate" tag="Ground" layer="Road" active="false" position="0 1 0" rotation="0 90 0" scale="2"
//           component="Spinner Glow" speed="3">      components that read this element's attributes
//     <Component type="Bobbing" speed="1"/>          one more, with attributes of its own; enabled="false" is allowed
//     <Object name="arch" x="4" y="2"/>              a child; so is any element of ComponentTypes::AddElement
//   </Object>
//
// A child without a layer takes its parent's. markup.h has the shorthands, binder.h how components read all this.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/markup.h"

namespace vellora::Templates {

// The new object keeps the template's local pose under `parent`, and is named after the file unless it has a name.
// Its components have been bound, and created if it is active. Throws ContentError and leaves nothing behind.
Object& Spawn(std::string_view path, Object* parent = nullptr);
// As above, but in place before any hook runs.
Object& Spawn(std::string_view path, const Vec3& worldPosition, const Quat& worldRotation, Object* parent = nullptr);
Object& Spawn(const Markup& element, Object* parent = nullptr);
// The first component T in the new object.
template <class T>
T& Spawn(std::string_view path, Object* parent = nullptr) {
  Object& object = Spawn(path, parent);
  T* component = object.GetInChildren<T>();
  return component ? *component : object.Require<T>();
}
inline bool Exists(std::string_view path) { return Markup::Exists(path); }

// Spawns in the next frame and then calls `done`, unless `requester` has gone by then.
void SpawnLater(std::string path, const Component& requester, Object* parent, std::function<void(Object&)> done);
// The paths of the templates that carry a label: those that "labels/<label>" lists as <Template path="..."/>.
std::vector<std::string> WithLabel(std::string_view label);

}  // namespace vellora::Templates
