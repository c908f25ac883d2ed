/*
 * Reports what the interface shows at this moment: the objects, their texts, and the buttons with
 * a point where a tap reaches them. Each list is built from ShownNodes, and the points are tested
 * with the same TopmostAt as HitTest, so they agree with where a real touch would land.
 */
#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/tree.h"

namespace vellora::ui {
namespace {

// The centre first, then outwards.
constexpr float kTapShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

void Append(std::string& text, const std::string& more) {
  if (!text.empty() && !more.empty()) text += ' ';
  text += more;
}

std::string TextOn(const Object& object) {
  std::string text;
  ForEachWidget(object, [&](const Widget& widget) { Append(text, widget.ShownText()); });
  return text;
}

// Tries a grid of points row by row, the middle row first: across a box from 0 to 100 it takes x
// at 50, 30, 70, 10 and 90. A hit on something inside the button counts as long as this button is
// the nearest one above it. Empty when no point gets through.
std::optional<Vec2> TapPoint(const std::vector<Node>& nodes, const Node& node, const Button* button) {
  for (const float y : kTapShares) {
    for (const float x : kTapShares) {
      const Vec2 point = glm::round(node.Shown().At({x, y}));
      const Object* hit = TopmostAt(nodes, point);
      if (hit && hit->GetInParent<Button>() == button) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<Visible> VisibleObjects() {
  std::vector<Visible> visible;
  for (const Node& node : ShownNodes()) {
    if (!node.Shown().Empty())
      visible.push_back({node.object, node.object->Name(), TextOn(*node.object), node.Shown()});
  }
  return visible;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (Visible& visible : VisibleObjects()) {
    if (!visible.text.empty()) texts.push_back(std::move(visible.text));
  }
  return texts;
}

std::vector<ReachableButton> ReachableButtons() {
  const std::vector<Node> nodes = ShownNodes();
  std::vector<ReachableButton> buttons;
  for (auto node = nodes.begin(); node != nodes.end(); ++node) {
    Button* button = node->object->Get<Button>();
    if (!button || !button->Responds() || node->Shown().Empty()) continue;
    const std::optional<Vec2> point = TapPoint(nodes, *node, button);
    if (!point) continue;

    std::string text;
    // In drawing order an object's descendants follow it directly, so the first node outside it
    // ends its text.
    for (auto inner = node; inner != nodes.end() && inner->object->IsWithin(*node->object); ++inner) {
      Append(text, TextOn(*inner->object));
    }
    buttons.push_back({button, node->object->Name(), std::move(text), *point});
  }
  return buttons;
}

}  // namespace vellora::ui
