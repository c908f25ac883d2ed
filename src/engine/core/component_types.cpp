/*
 * Holds two registries that templates are looked up in: component names to factories, and element
 * names to lists of component names. Adding a name again replaces its entry.
 */
#include "engine/core/component_types.h"

#include <map>

namespace vellora::ComponentTypes {
namespace {

std::map<std::string, Factory, std::less<>> factories;
// "Object" is known from the start, as an element without components. Transparent comparison lets
// a string_view be looked up without building a string.
std::map<std::string, std::vector<std::string>, std::less<>> elements{{"Object", {}}};

}  // namespace

void Add(std::string name, Factory factory) { factories[std::move(name)] = factory; }

void AddElement(std::string name, std::vector<std::string> components) {
  elements[std::move(name)] = std::move(components);
}

Factory Find(std::string_view name) {
  const auto found = factories.find(name);
  return found == factories.end() ? nullptr : found->second;
}

const std::vector<std::string>* FindElement(std::string_view name) {
  const auto found = elements.find(name);
  return found == elements.end() ? nullptr : &found->second;
}

}  // namespace vellora::ComponentTypes
