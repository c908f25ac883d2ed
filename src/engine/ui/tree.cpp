/*
 * Flattens the object trees of the canvases into one list of nodes, each with the placement, clip,
 * alpha and tap setting it inherits. Parents come before their children, so the list is in drawing
 * order and a hit test reads it backwards.
 */
#include "engine/ui/tree.h"

#include <ranges>

#include "engine/core/application.h"
#include "engine/ui/group.h"

namespace vellora::ui {
namespace {

void Collect(const Node& node, std::vector<Node>& nodes) {
  // A hidden node ends the walk of its whole branch; one without a Rect is left out, yet its
  // children are still visited.
  if (node.Hidden()) return;
  if (node.object->Get<Rect>()) nodes.push_back(node);
  for (Object* child : node.object->Children()) {
    if (child->IsActiveSelf()) Collect(node.Enter(*child), nodes);
  }
}

}  // namespace

Node Node::Around(const Canvas& canvas) {
  const Box screen{Vec2(0), Screen::Size()};
  return {nullptr, canvas.ToScreen(), canvas.Area(), screen, screen};
}

Node Node::Enter(Object& child) const {
  Node node = *this;
  node.object = &child;
  node.clip = childClip;
  if (const Rect* rect = child.Get<Rect>()) {
    node.placement = placement * rect->PlacementIn(box);
    node.box = rect->LocalBoxIn(box);
    // A placement squashed to no area shows nothing, and zero alpha stays zero through every
    // multiplication below.
    if (node.placement.Area() == 0) node.alpha = 0;
  }
  if (const Group* group = child.Get<Group>()) {
    node.alpha *= Clamp01(group->Alpha());
    node.takesTaps = takesTaps && group->TakesTaps();
    // A group clips its children, not itself. Shown is already cut by the inherited clip, so
    // nested clips can only narrow.
    if (group->Clips()) node.childClip = node.Shown();
  }
  return node;
}

bool Node::Contains(Vec2 pixels) const { return clip.Contains(pixels) && box.Contains(placement.Undo(pixels)); }

std::vector<Node> ShownNodes() {
  std::vector<Node> nodes;
  for (const Ref<Canvas>& canvas : Canvas::All()) Collect(Node::Around(*canvas).Enter(canvas->Owner()), nodes);
  return nodes;
}

Object* TopmostAt(const std::vector<Node>& nodes, Vec2 pixels) {
  for (const Node& node : std::views::reverse(nodes)) {
    if (!node.takesTaps || !node.Contains(pixels)) continue;
    bool blocks = false;
    ForEachWidget(*node.object, [&](const Widget& widget) { blocks = blocks || widget.BlocksTaps(); });
    if (blocks) return node.object;
  }
  return nullptr;
}

}  // namespace vellora::ui
