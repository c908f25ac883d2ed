/*
 * Spawns reward items on the screen and flies them to the coin or star counter. Init starts a
 * fresh set and AddMore extends it; each call to AddFlyingCoin then launches one item, whose Fly
 * routine moves it and marks it as arrived. The list is shared by all running flights, which find
 * their entry by index. Entries are therefore added at the end and removed only all together, by
 * ClearList.
 */
#include "game/rewards/screen/effect_flying_coin.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "game/foundation/util/device_specific.h"
#include "game/foundation/util/static_function.h"
#include "game/run/sound/character_sound_play.h"

namespace vellora {
namespace {

constexpr float kStartScale = 1.1f;
constexpr float kEndScale = 0.65f;
constexpr float kShortestSpan = 0.25f;
constexpr float kOffScreenX = -1000;
constexpr int kKinds = 7;

// Boosts have no counter to fly to.
bool IsCurrency(EffectFlyingCoin::TypeObject kind) {
  using enum EffectFlyingCoin::TypeObject;
  return kind == _coin || kind == _star || kind == _bigCoin;
}

}  // namespace

void EffectFlyingCoin::Bind(Binder& bind) {
  bind.RequiredField("looks", _looks);
  // Looks are picked by the number of the kind, so a missing one would be found only when that
  // reward is shown.
  if (std::ssize(_looks) != kKinds) bind.Fail("there must be a look for each of the seven kinds of item");
  bind.Child("coinTarget", TargetCoin);
  bind.Child("starTarget", TargetStar);
}

void EffectFlyingCoin::Init(TypeObject kind, int count, Vec2 centre, Vec2 size) {
  ClearList();
  AddMore(kind, count, centre, size);
}

void EffectFlyingCoin::Init(TypeObject kind, const std::vector<Vec2>& positions) {
  // A count of zero clears the list and sets the kind but keeps the previous centre and area; the
  // items then go exactly where they are asked for.
  Init(kind, 0, _center, _area);
  for (const Vec2& position : positions) AddCoin(position);
}

void EffectFlyingCoin::AddMore(TypeObject kind, int count, Vec2 centre, Vec2 size) {
  _typeObject = kind;
  _center = centre;
  _area = size;
  for (int i = 0; i < count; ++i) AddCoin(NextStart());
  FitTargetsToNotch();
}

// The count is read before anything is added, so 5 items become 10.
void EffectFlyingCoin::AddDouble() { AddMore(_typeObject, GetNumCoin(), _center, _area); }

void EffectFlyingCoin::ClearList() {
  for (const ModelDetail& item : listModel) {
    // Stopped before the rectangle is destroyed, since a flight would go on moving it in the next
    // frame.
    item.currentCoroutine.Stop();
    item.pointer->SetActive(false);
    item.pointer->Owner().Destroy();
  }
  listModel.clear();
}

void EffectFlyingCoin::SetPosOutScreen(int index) {
  // The item stays in the list, so the indices of the others hold and it still counts in
  // GetNumCoin.
  listModel.at(index).pointer->SetX(kOffScreenX);
  listModel.at(index).pointer->SetActive(false);
}

Vec2 EffectFlyingCoin::NextStart() const {
  if (!IsCurrency(_typeObject)) return _center;
  // With a centre of 300 and a width of 200, x falls between 200 and 400.
  return _center + _area * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
}

void EffectFlyingCoin::AddCoin(Vec2 position) {
  auto& item = Templates::Spawn<ui::Rect>(_looks.at(static_cast<int>(_typeObject)), &Owner());
  item.SetScreenPosition(position);
  // Read back after placing, because the flight works with the rectangle's own position, not with
  // screen pixels.
  listModel.push_back({.pointer = item, .kind = _typeObject, .basePosition = item.Position()});
}

void EffectFlyingCoin::FitTargetsToNotch() const {
  if (!DeviceSpecific::IphoneX()) return;
  TargetCoin->SetPosition({103, -40});
  TargetStar->SetPosition({103, -94});
}

void EffectFlyingCoin::AddFlyingCoin() {
  // Testing before the decrement lets the unsigned index reach 0 without wrapping: three items are
  // tried as 2, 1, 0.
  for (std::size_t i = listModel.size(); i-- > 0;) {
    if (listModel[i]._state != ModelDetail::State::Waiting) continue;
    listModel[i]._state = ModelDetail::State::Flying;
    listModel[i].currentCoroutine = Start(Fly(i));
    return;
  }
}

bool EffectFlyingCoin::IsComplete() const {
  // An empty list counts as complete.
  return std::ranges::all_of(listModel,
                             [](const ModelDetail& item) { return item._state == ModelDetail::State::Arrived; });
}

Routine EffectFlyingCoin::Fly(std::size_t index) {
  // A copy, because AddMore may move the list's storage while this routine is suspended. The final
  // state is written through the index for the same reason.
  const ModelDetail item = listModel[index];
  const Ref<ui::Rect> counter = item.kind == TypeObject::_star ? TargetStar : TargetCoin;
  // The span shrinks while the time grows, so the item speeds up and arrives after about half a second.
  for (float elapsed = 0, span = 1; elapsed <= span;) {
    // After a quarter of a second the span is 0.75, so t is already a third.
    const float t = elapsed / span;
    // The target is worked out anew in each frame, so the item follows a counter that is itself
    // moving.
    const Vec2 from = item.basePosition, to = item.pointer->PositionAt(counter->ScreenPosition());
    const Vec2 onCurve{StaticFunction::EaseOutSine(from.x, to.x, t), StaticFunction::EaseInSine(from.y, to.y, t)};
    // Boosts do not travel; they shrink at the zero position.
    item.pointer->SetPosition(IsCurrency(item.kind) ? onCurve : Vec2(0));
    item.pointer->Owner().SetLocalScale(Lerp(kStartScale, kEndScale, t / span));
    elapsed += Time::Delta();
    span = std::max(span - Time::Delta(), kShortestSpan);
    co_await NextFrame();
  }
  listModel[index]._state = ModelDetail::State::Arrived;
  item.pointer->SetActive(false);
  CharacterSoundPlay::_this->PlaySoundScore();
}

}  // namespace vellora
