// A panel whose content is built anew each frame with Dear ImGui, over everything else. Developer builds only.
#pragma once

#include <functional>
#include <memory>

#include "engine/ui/widget.h"

struct ImGuiContext;

namespace vellora {

class ImmediatePanel : public ui::Widget {
 public:
  ImmediatePanel();
  ~ImmediatePanel() override;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  void OnPointerDown(const ui::Pointer& pointer) override;
  void OnPointerDrag(const ui::Pointer& pointer) override { _pointer = pointer.position; }
  void OnPointerUp(const ui::Pointer&) override { _held = false; }

  std::function<void()> onBuild;

 private:
  struct Graphics;

  void FeedInput();
  void Draw(int width, int height);

  ImGuiContext* _context;
  std::unique_ptr<Graphics> _graphics;
  Vec2 _pointer{0};
  Vec2 _mouse{0};
  bool _held = false;
};

}  // namespace vellora
