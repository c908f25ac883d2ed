/*
 * A template becomes a tree of objects in two passes. Populate creates the objects and has Declare
 * attach their components; BindAll then binds each component, when the whole tree already exists.
 * Each element keeps one flag per attribute, shared by all its readers, so that what nobody has
 * read can be reported as an error. Markup is held by reference throughout and must outlive the
 * builder.
 */
#include "engine/core/template_builder.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/component_types.h"
#include "engine/core/lifecycle.h"

namespace vellora {

Object& TemplateBuilder::Build(const Markup& element, Object& parent) {
  if (!ComponentTypes::FindElement(element.name)) element.Fail(fmt::format("<{}> is no kind of object", element.name));
  Object& root = Object::Create("", &parent);
  // Build leaves the root inactive. Its callers wake the tree with Lifecycle::Refresh.
  root._active = false;
  try {
    TemplateBuilder builder;
    builder.Populate(root, element, root);
    builder.BindAll();
  } catch (...) {
    // Takes the half-built tree away again before the error goes on to the caller.
    Lifecycle::DestroyNow(root);
    throw;
  }
  return root;
}

void TemplateBuilder::Populate(Object& object, const Markup& element, Object& fileRoot) {
  Declare(object, element, fileRoot);
  for (const Markup& child : element.children) {
    if (child.name == "Component") {
      Declare(object, child, fileRoot);
    } else if (ComponentTypes::FindElement(child.name)) {
      Object& childObject = Object::Create("", &object);
      // An element that is the root of a file becomes the file root for everything below it;
      // others pass on the one they were given.
      Populate(childObject, child, child.isRoot ? childObject : fileRoot);
    } else {
      // Not an error yet, because a component may read this element when it is bound.
      _rows.push_back(&child);
    }
  }
}

void TemplateBuilder::Declare(Object& object, const Markup& element, Object& fileRoot) {
  Declaration& declaration = _declarations.emplace_back(element, fileRoot);
  declaration.used.resize(element.attributes.size());
  MarkupReader read(element, declaration.used);

  std::vector<std::string> types, extraTypes;
  if (element.name == "Component") {
    read.RequiredField("type", types);
  } else {
    ReadObjectAttributes(object, read);
    types = *ComponentTypes::FindElement(element.name);
    read.Field("component", extraTypes);
  }
  bool enabled = true;
  read.Field("enabled", enabled);

  // The components that the element's name stands for are attached first, then those of its
  // `component` attribute, in the order written.
  types.insert(types.end(), extraTypes.begin(), extraTypes.end());
  for (const std::string& type : types) {
    const ComponentTypes::Factory make = ComponentTypes::Find(type);
    if (!make) element.Fail(fmt::format("there is no component type \"{}\"", type));
    declaration.components.push_back(&object.Attach(make()));
  }
  // It is meant for what the element is about, which is named last.
  if (!enabled && !types.empty()) declaration.components.back()->SetEnabled(false);
}

void TemplateBuilder::ReadObjectAttributes(Object& object, MarkupReader& read) {
  const Markup& element = read.Element();
  if (!read.Field("name", object._name) && element.isRoot) object._name = std::filesystem::path(element.file).stem();
  read.Field("tag", object._tag);
  read.Field("active", object._activeSelf);
  if (const std::string* layer = read.Take("layer")) object._layer = Layers::Number(*layer);

  read.Field("position", object._position);
  // Single axes are read after `position` and override it: position="0 1 0" with y="4" gives 0 4
  // 0.
  read.Field("x", object._position.x);
  read.Field("y", object._position.y);
  read.Field("z", object._position.z);
  read.Field("scale", object._scale);
  if (Vec3 angles; read.Field("rotation", angles)) object._rotation = FromEuler(angles);
}

void TemplateBuilder::BindAll() {
  for (Declaration& declaration : _declarations) {
    _binding = &declaration;
    for (Component* component : declaration.components) {
      Binder binder(*this, declaration.element, declaration.used, *component);
      component->Bind(binder);
    }
    // Must wait until all components of the element are bound, for they share its attributes and
    // each may read only some.
    MarkupReader(declaration.element, declaration.used).FailIfUnread();
  }
  if (!_rows.empty()) _rows[0]->Fail(fmt::format("<{}> is no kind of object, and nothing reads it", _rows[0]->name));
  // These calls come last, when every component in the tree has been bound.
  for (const auto& finish : _afterBinding) finish();
}

}  // namespace vellora
