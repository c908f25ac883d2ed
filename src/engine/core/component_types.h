// The names by which templates ask for components and kinds of object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace vellora::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Add(std::string name, Factory factory);
// Makes component="name" and <Component type="name"/> mean T.
template <class T>
void Add(std::string name) {
  Add(std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}
// Makes <name> an element: a child object with these components, which all read the element's attributes.
void AddElement(std::string name, std::vector<std::string> components);

// Null when unknown.
Factory Find(std::string_view name);
const std::vector<std::string>* FindElement(std::string_view name);

}  // namespace vellora::ComponentTypes
