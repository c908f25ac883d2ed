// Places an object's active children in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace vellora::ui {

class Layout : public Widget {
 public:
  Vec2 spacing{0};
  Insets padding;
  Vec2 justify{0.5f};  // where the children gather; (0, 0) is bottom left

  void Bind(Binder& bind) override;
  void Arrange() override;

 protected:
  // Gives each child a cell in a block whose top left corner is the origin, and answers the block's size.
  virtual Vec2 Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const = 0;

 private:
  glm::bvec2 _fit{false};
};

class Row : public Layout {
  Vec2 Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const override;
};

class Column : public Layout {
  Vec2 Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const override;
};

class Grid : public Layout {
 public:
  Vec2 cell{100};
  int columns = 0;  // 0 for as many as fit

  void Bind(Binder& bind) override;

 private:
  Vec2 Measure(const std::vector<Rect*>& children, std::vector<Box>& cells) const override;
};

}  // namespace vellora::ui
