// Shows part of its first child and lets a drag move it along one axis, with inertia and optional snapping.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace vellora::ui {

class ScrollView : public Widget {
 public:
  void Bind(Binder& bind) override;
  void OnDisabled() override;
  void Arrange() override;
  void PaintOver(Painter& painter) override;
  bool BlocksTaps() const override { return true; }
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;

  Rect& Content() const;

  // How far the content has moved from its start (the top, or the left), in units.
  float Offset() const { return _offset; }
  void SetOffset(float offset);
  // The same from 0 at the start to 1 at the end.
  float Progress() const;
  void SetProgress(float progress);

  float Velocity() const { return _velocity; }
  bool Dragging() const { return _dragging; }
  bool Settling() const { return _goal.has_value(); }

  // Pages are the content's active children; the current one is nearest to the middle.
  int Page() const;
  void SetPage(int page);
  void GlideToPage(int page);

  // The mouse wheel; positive notches move towards the start.
  void Wheel(float notches);

 private:
  struct Range {
    float first = 0, last = 0;
  };

  int Axis() const { return _horizontal ? 0 : 1; }
  Range Limits() const;
  std::vector<float> PageOffsets() const;
  int PageNear(float offset) const;
  void Coast(float seconds);
  void Place();

  bool _horizontal = false;
  bool _snap = false;
  bool _bar = true;
  bool _held = false;
  bool _dragging = false;
  float _offset = 0;
  float _lastOffset = 0;
  float _velocity = 0;
  std::optional<float> _goal;
};

}  // namespace vellora::ui
