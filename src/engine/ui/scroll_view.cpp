/*
 * Scrolls its first child by a single number, the offset, which grows as the content moves up or,
 * sideways, to the left. Pointer and wheel handlers change only the offset, speed or goal; Arrange
 * then advances the motion and has Place position the content. While held, the speed is measured
 * from the offset's change. Once released, Coast glides to the goal if there is one and otherwise
 * slows by friction. When snapping, goals are the offsets that centre a page in the view.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/paint/shape.h"

namespace vellora::ui {
namespace {

constexpr float kFriction = 2.5f;     // a second, as an exponent
constexpr float kSpring = 12;         // likewise
constexpr float kRestingSpeed = 5;    // units a second
constexpr float kArrived = 0.5f;      // units
constexpr float kOverscroll = 0.35f;  // how much of a drag counts beyond the ends
constexpr float kFlickSeconds = 0.25f;
constexpr float kWheelStep = 120;
constexpr float kBarWidth = 5;
constexpr float kShortestBar = 0.1f;
const Colour kBarColour(1, 1, 1, 0.3f);

}  // namespace

void ScrollView::Bind(Binder& bind) {
  bind.Choice("axis", _horizontal, {{"vertical", false}, {"horizontal", true}});
  bind.Field("snap", _snap);
  bind.Field("bar", _bar);
  if (Owner().ChildCount() == 0) bind.Fail("a scroll needs a child to move");
  bool clips = true;
  bind.Field("clip", clips);
  Owner().Require<Group>().SetClips(clips);
}

void ScrollView::OnDisabled() {
  // A hold left set would keep Arrange from ever coasting again if the release did not arrive.
  _held = _dragging = false;
  _velocity = 0;
}

Rect& ScrollView::Content() const { return Owner().Child(0).Require<Rect>(); }

void ScrollView::SetOffset(float offset) {
  // Both are set, or the next Arrange would take the jump for speed.
  _offset = _lastOffset = offset;
  _velocity = 0;
  _goal.reset();
  Place();
}

float ScrollView::Progress() const {
  const Range limits = Limits();
  return InverseLerp(limits.first, limits.last, _offset);
}

void ScrollView::SetProgress(float progress) {
  // The limits are measured from the content's rectangles, so the layout has to be brought up to
  // date first.
  ArrangeNow(Content().Owner());
  const Range limits = Limits();
  SetOffset(Lerp(limits.first, limits.last, progress));
}

int ScrollView::Page() const { return PageNear(_offset); }

void ScrollView::SetPage(int page) {
  GlideToPage(page);
  if (_goal) SetOffset(*_goal);
}

void ScrollView::GlideToPage(int page) {
  ArrangeNow(Content().Owner());
  const std::vector<float> offsets = PageOffsets();
  if (!offsets.empty()) _goal = offsets[std::clamp<int>(page, 0, offsets.size() - 1)];
}

void ScrollView::Wheel(float notches) {
  // Starting from a pending goal lets quick notches add up while the view still glides. When
  // snapping, a call moves one page at most, however many notches it brings.
  if (_snap) return GlideToPage(PageNear(_goal.value_or(_offset)) - static_cast<int>(glm::sign(notches)));
  const Range limits = Limits();
  _goal = std::clamp(_goal.value_or(_offset) - notches * kWheelStep, limits.first, limits.last);
}

void ScrollView::OnPointerDown(const Pointer&) {
  _held = true;
  _velocity = 0;
  _goal.reset();
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
  if (!_held) return;
  _dragging = true;
  const Placement placement = GetRect().ToScreen();
  // Adding the origin cancels the placement's offset, so only its turn and scale are undone and a
  // pixel distance becomes units.
  const Vec2 moved = placement.Undo(placement.origin + pointer.delta);
  const Range limits = Limits();
  // Beyond an end, a drag of 20 units moves the content by 7.
  const float grip = _offset < limits.first || _offset > limits.last ? kOverscroll : 1;
  _offset += (_horizontal ? -moved.x : moved.y) * grip;
}

void ScrollView::OnPointerUp(const Pointer&) {
  _held = _dragging = false;
  // Looks ahead along the flick: at 800 units a second, the page nearest to 200 units further on
  // is chosen.
  if (_snap) GlideToPage(PageNear(_offset + _velocity * kFlickSeconds));
}

void ScrollView::Arrange() {
  const float seconds = Time::RealDelta();
  // Averaging with the last speed evens out jerky input, and holding still halves it each frame.
  // Frames of no length are skipped, as they would divide by zero.
  if (seconds > 0 && _held) _velocity = Lerp(_velocity, (_offset - _lastOffset) / seconds, 0.5f);
  if (seconds > 0 && !_held) Coast(seconds);
  // Only now, since Coast still needs the previous offset to work out its speed.
  _lastOffset = _offset;
  Place();
}

void ScrollView::Coast(float seconds) {
  const Range limits = Limits();
  const float inside = std::clamp(_offset, limits.first, limits.last);
  // Springs back after an overscroll, and also when the content has shrunk and left the offset
  // outside.
  if (!_goal && inside != _offset) _goal = inside;
  if (!_goal) {
    _velocity = std::abs(_velocity) < kRestingSpeed ? 0 : _velocity * std::exp(-kFriction * seconds);
    _offset += _velocity * seconds;
    return;
  }
  // The exponential makes the glide independent of frame rate: a sixtieth of a second leaves about
  // 82% of the distance, and two such frames leave as much as one twice as long.
  _offset = Lerp(*_goal, _offset, std::exp(-kSpring * seconds));
  _velocity = (_offset - _lastOffset) / seconds;
  // The curve alone would never quite arrive, so the last bit is a jump, which also clears goal
  // and speed.
  if (std::abs(_offset - *_goal) < kArrived) SetOffset(*_goal);
}

void ScrollView::Place() {
  Rect& content = Content();
  const Box view = GetRect().LocalBox();
  const Box local = content.LocalBoxIn(view);
  // The origin is anchor point plus position, so this leaves the anchor point, which has to be
  // taken off again below.
  const Vec2 anchor = content.PlacementIn(view).origin - content.Position();
  if (_horizontal) {
    content.SetX(view.min.x - _offset - local.min.x - anchor.x);
  } else {
    // With the view's top at 200, the content's own top at 300, an offset of 50 and an anchor at
    // 0, y becomes -50 and the content's top lies at 250, 50 above the view.
    content.SetY(view.max.y + _offset - local.max.y - anchor.y);
  }
}

ScrollView::Range ScrollView::Limits() const {
  // Content of 500 in a view of 200 scrolls from 0 to 300; shorter content stays at 0.
  if (!_snap) return {0, std::max((Content().Extent() - GetRect().Extent())[Axis()], 0.0f)};
  const std::vector<float> offsets = PageOffsets();
  return offsets.empty() ? Range{} : Range{std::ranges::min(offsets), std::ranges::max(offsets)};
}

std::vector<float> ScrollView::PageOffsets() const {
  const Box content = Content().LocalBox();
  const float middle = GetRect().Extent()[Axis()] / 2;
  std::vector<float> offsets;
  for (const Object* child : Content().Owner().Children()) {
    const Rect* page = child->IsActiveSelf() ? child->Get<Rect>() : nullptr;
    if (!page) continue;
    const Vec2 centre = page->PlacementIn(content).Apply(page->LocalBoxIn(content).Centre());
    // May be negative: a first page 100 long in a view of 200 has its centre at 50 and so an
    // offset of -50.
    offsets.push_back((_horizontal ? centre.x - content.min.x : content.max.y - centre.y) - middle);
  }
  return offsets;
}

int ScrollView::PageNear(float offset) const {
  const std::vector<float> offsets = PageOffsets();
  // The earlier page wins a tie, and without pages the result is 0.
  return std::ranges::min_element(offsets, {}, [offset](float page) { return std::abs(page - offset); }) -
         offsets.begin();
}

void ScrollView::PaintOver(Painter& painter) {
  const Box view = painter.easel.box;
  const float share = std::max(view.Size()[Axis()] / Content().Extent()[Axis()], kShortestBar);
  // Written as a negation so that the NaN from an empty view over empty content also ends here.
  if (!_bar || _snap || !(share < 1)) return;

  const float start = (1 - share) * Progress();
  const Box track = view.Grown(-kBarWidth / 2);
  // Height counts from the bottom, so the vertical bar is measured down from 1. With a share of
  // 0.4 at full progress, start is 0.6 and the bar covers 0 to 0.4, the track's lower end.
  const Box bar = _horizontal ? Box{track.At({start, 0}), track.At({start + share, 0}) + Vec2(0, kBarWidth)}
                              : Box{track.At({1, 1 - start - share}) - Vec2(kBarWidth, 0), track.At({1, 1 - start})};
  Mesh& mesh = painter.NewMesh();
  AddRoundedBox(mesh, bar, kBarWidth, kBarColour, painter.Pixel());
  painter.Draw(mesh, kWhite);
}

}  // namespace vellora::ui
