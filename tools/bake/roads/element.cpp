/*
 * Formats numbers, vectors and lists of points as short text, stores them as XML attributes and
 * writes out the finished document.
 */
#include "bake/roads/element.h"

#include <sstream>

#include <fmt/format.h>

namespace vellora::bake::roads {
namespace {

// Adding zero turns -0 into 0.
std::string Short(float number) { return fmt::format("{}", std::round(double{number} * 1000) / 1000 + 0.0); }

// Three decimals each, so (1.5, 2.71828, -1.25) gives "1.5 2.718 -1.25".
std::string Short(const Vec3& vector) {
  return fmt::format("{} {} {}", Short(vector.x), Short(vector.y), Short(vector.z));
}

}  // namespace

Element Element::Set(const char* attribute, const std::string& text) {
  // Appends without looking for an attribute of the same name, so setting one twice gives two.
  _node.append_attribute(attribute) = text.c_str();
  return *this;
}

Element Element::Set(const char* attribute, float number) { return Set(attribute, Short(number)); }

Element Element::Set(const char* attribute, const Vec3& vector) { return Set(attribute, Short(vector)); }

Element Element::Set(const char* attribute, std::span<const Vec3> points, const char* separator) {
  std::string text;
  // The separator also follows the last point.
  for (const Vec3& point : points) text += Short(point) + separator;
  return Set(attribute, text);
}

std::string ToText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
  return text.str();
}

}  // namespace vellora::bake::roads
