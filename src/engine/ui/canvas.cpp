/*
 * Keeps the list of enabled canvases and works out how a canvas maps its units to pixels. Match
 * weighs the width's ratio of screen to reference against the height's, Scale blends the two by
 * that weight, and Area and ToScreen both follow from Scale.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace vellora::ui {
namespace {

std::vector<Ref<Canvas>> enabledCanvases;

Vec2 ScreenToReference() {
  // At least one pixel a side keeps both ratios, and so Scale, above zero: Area divides by it.
  return glm::max(Screen::Size(), 1.0f) / Vec2(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

}  // namespace

void Canvas::Bind(Binder& bind) {
  bind.OptionalChild("frost", _frost);
  if (bind.Has("cover")) bind.Child("cover", _cover);
  bind.Field("order", order);
  bind.Field("match", _match);
  Rect& rect = Owner().Require<Rect>();
  rect.anchorMin = Vec2(0);
  rect.anchorMax = Vec2(1);
  rect.SetSize(Vec2(0));
}

void Canvas::OnEnabled() { enabledCanvases.push_back(this); }

void Canvas::OnDisabled() {
  std::erase_if(enabledCanvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
}

float Canvas::Match() const {
  if (_match >= 0) return _match;
  const Vec2 ratio = ScreenToReference();
  // The smaller ratio wins: with 2 across and 1.5 down this gives 1, and Scale is then 1.5.
  return ratio.x > ratio.y ? 1 : 0;
}

float Canvas::Frost() const {
  constexpr float kFullAt = 0.75f;
  return _frost && _frost->IsActive() ? Clamp01(_frost->Alpha() / kFullAt) : 0;
}

bool Canvas::HidesWorld() const {
  if (!_cover || !_cover->IsActive()) return false;
  // The cover may be opaque while the canvas's own group is still fading, so both must be at 1.
  return _cover->Alpha() >= 1 && Owner().Require<Group>().Alpha() >= 1;
}

float Canvas::Scale() const {
  const Vec2 ratio = ScreenToReference();
  return std::pow(ratio.x, 1 - Match()) * std::pow(ratio.y, Match());
}

Box Canvas::Area() const {
  const Vec2 half = Screen::Size() / (2 * Scale());
  return {-half, half};
}

Placement Canvas::ToScreen() const { return Placement::From(Screen::Size() / 2.0f, 0, Vec2(Scale())); }

std::vector<Ref<Canvas>> Canvas::All() {
  std::vector<Ref<Canvas>> roots;
  for (const Ref<Canvas>& canvas : enabledCanvases) {
    if (!canvas) continue;
    const Object* parent = canvas->Owner().Parent();
    if (!parent || !parent->GetInParent<Canvas>()) roots.push_back(canvas);
  }
  // The sort is stable, so canvases of equal order stay in the order in which they were enabled.
  std::ranges::stable_sort(roots, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
  return roots;
}

}  // namespace vellora::ui
