// A thin way to write XML, with numbers kept short.
#pragma once

#include <span>
#include <string>

#include <pugixml.hpp>

#include "engine/core/math.h"

namespace vellora::bake::roads {

// A handle on one node, cheap to copy: copies write to the same node, so the document has to
// outlive them. Add returns the child, so what is chained after it lands in the child and not in
// its parent.
class Element {
 public:
  explicit Element(pugi::xml_node node) : _node(node) {}

  Element Add(const char* name) { return Element(_node.append_child(name)); }

  Element Set(const char* attribute, const std::string& text);
  Element Set(const char* attribute, float number);
  Element Set(const char* attribute, const Vec3& vector);
  Element Set(const char* attribute, std::span<const Vec3> points, const char* separator);
  Element SetFlag(const char* attribute, bool flag) { return Set(attribute, flag ? "true" : "false"); }

 private:
  pugi::xml_node _node;
};

std::string ToText(const pugi::xml_document& document);

}  // namespace vellora::bake::roads
