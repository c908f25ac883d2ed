/*
 * Turns a markup attribute into insets, a spot or a pair of axes by way of the reader, and passes
 * back whether the reader found it, so that a caller can choose a fallback.
 */
#include "engine/ui/attributes.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellora::ui {

bool ReadInsets(MarkupReader& reader, std::string_view name, Insets& insets) {
  std::vector<float> sides;
  if (!reader.Field(name, sides)) return false;
  if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
    reader.Fail(fmt::format("\"{}\" takes one, two or four numbers", name));
  }
  // The index wraps round the numbers given: "8 4" makes left and right 8, top and bottom 4, and a
  // single number serves all four sides.
  const auto side = [&](size_t index) { return sides[index % sides.size()]; };
  insets = {side(0), side(1), side(2), side(3)};
  return true;
}

// Y runs upwards, so "top-left" is (0, 1), which Box::At turns into (min.x, max.y).
bool ReadSpot(MarkupReader& reader, std::string_view name, Vec2& spot) {
  return reader.Choice<Vec2>(name, spot,
                             {{"centre", {0.5f, 0.5f}},
                              {"left", {0, 0.5f}},
                              {"right", {1, 0.5f}},
                              {"top", {0.5f, 1}},
                              {"bottom", {0.5f, 0}},
                              {"top-left", {0, 1}},
                              {"top-right", {1, 1}},
                              {"bottom-left", {0, 0}},
                              {"bottom-right", {1, 0}}});
}

bool ReadAxes(MarkupReader& reader, std::string_view name, glm::bvec2& axes) {
  return reader.Choice<glm::bvec2>(
      name, axes,
      {{"none", {false, false}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
}

// An attribute of that name flagged isDefault gives false, just as a missing one does.
bool IsExplicit(const MarkupReader& reader, std::string_view name) {
  return std::ranges::any_of(reader.Element().attributes, [name](const Markup::Attribute& attribute) {
    return attribute.name == name && !attribute.isDefault;
  });
}

}  // namespace vellora::ui
