/*
 * Sizes and places the children of a row, a column or a grid. Layout::Arrange collects the
 * children that take part, lets the subclass's Measure fill one cell for each, in the same order,
 * and then moves each child's pivot to its place in the cell. Cells are measured from the block's
 * top left corner with y pointing up, so they lie at negative y.
 */
#include "engine/ui/layout.h"

#include "engine/ui/attributes.h"

namespace vellora::ui {
namespace {

// A child that stretches across the line takes no part in deciding how thick the line is.
Vec2 MeasureLine(const std::vector<Rect*>& children, std::vector<Box>& cells, int along, float gap, Vec2 justify) {
  const int across = 1 - along;
  Vec2 size(0);
  // The thickness has to be known before the second loop can align anything across the line.
  for (const Rect* child : children) {
    if (child->anchorMin[across] != child->anchorMax[across]) continue;
    size[across] = std::max(size[across], child->Size()[across]);
  }
  for (const Rect* child : children) {
    if (!cells.empty()) size[along] += gap;
    const Vec2 extent = child->Extent();
    Vec2 fromTopLeft;
    fromTopLeft[along] = size[along];
    // Counted down from the top, while justify.y counts up from the bottom, hence 1 - y. In a row
    // 100 thick with justify.y 0, a child 40 high starts 60 down and so rests on the bottom.
    fromTopLeft[across] = (size - extent)[across] * Vec2(justify.x, 1 - justify.y)[across];
    const Vec2 corner(fromTopLeft.x, -fromTopLeft.y - extent.y);
    cells.push_back({corner, corner + extent});
    size[along] += extent[along];
  }
  return size;
}

}  // namespace

void Layout::Bind(Binder& bind) {
  bind.Field("spacing", spacing);
  ReadInsets(bind, "padding", padding);
  ReadSpot(bind, "justify", justify);
  ReadAxes(bind, "fit", _fit);
  _fit = _fit || GetRect().Unsized();
}

void Layout::Arrange() {
  std::vector<Rect*> children;
  for (const Object* child : Owner().Children()) {
    Rect* rect = child->IsActiveSelf() && !child->IsDoomed() ? child->Get<Rect>() : nullptr;
    if (rect && !rect->floating) children.push_back(rect);
  }
  std::vector<Box> cells;
  const Vec2 block = Measure(children, cells);

  Rect& own = GetRect();
  // Has to come before LocalBox, which reads the new size. On a fitted axis a block of 200 with 20
  // of padding in total makes 220.
  if (glm::any(_fit)) own.SetExtent(glm::mix(own.Extent(), block + padding.Total(), _fit));
  const Box box = own.LocalBox();
  const Box room = box.Inset(padding);
  const Vec2 topLeft = room.min + (room.Size() - block) * justify + Vec2(0, block.y);
  for (size_t i = 0; i < children.size(); ++i) {
    Rect& child = *children[i];
    // What the anchors alone contribute, since the position set below is relative to them.
    const Vec2 anchor = child.PlacementIn(box).origin - child.Position();
    const Vec2 position = topLeft + cells[i].At(child.pivot) - anchor;
    // An axis on which the child stretches between two anchors keeps its position.
    child.SetPosition(glm::mix(child.Position(), position, glm::equal(child.anchorMin, child.anchorMax)));
  }
}

Vec2 Row::Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const {
  return MeasureLine(children, cells, 0, spacing.x, justify);
}

Vec2 Column::Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const {
  return MeasureLine(children, cells, 1, spacing.y, justify);
}

void Grid::Bind(Binder& bind) {
  Layout::Bind(bind);
  bind.Field("cell", cell);
  bind.Field("columns", columns);
}

Vec2 Grid::Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const {
  const Vec2 step = cell + spacing;
  // One spacing is added back because the last column has none after it: 320 wide with cells of
  // 100 and spacing of 10 gives 330 / 110 = 3 columns.
  const float room = GetRect().Extent().x - padding.Total().x + spacing.x;
  const int across = columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(step.x, 1.0f)));
  const int count = children.size();
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = Vec2(i % across, -(i / across)) * step - Vec2(0, cell.y);
    cells.push_back({corner, corner + cell});
    children[i]->SetExtent(cell);
  }
  // Rows are rounded up, so 7 children in 3 columns take 3. The clamp keeps the height from going
  // negative when there are no children.
  return glm::max(Vec2(across, (count + across - 1) / across) * step - spacing, 0.0f);
}

}  // namespace vellora::ui
