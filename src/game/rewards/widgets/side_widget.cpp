/*
 * Moves a menu button in and out and runs its countdown. _isPlayEffect keeps slides from
 * overlapping and blocks taps, while _arriving marks an arrival that the menu must be told about
 * when it ends. Bind has to come first, as it records the resting position that InHud slides back
 * to.
 */
#include "game/rewards/widgets/side_widget.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora {
namespace {

constexpr float kSlide = 0.5f;

}  // namespace

void SideWidget::Bind(Binder& bind) {
  bind.Child("box", _box);
  _button = _box->Owner().Require<ui::Button>();
  _shownX = _box->Owner().LocalPosition().x;
  bind.RequiredField("hiddenX", _hiddenX);
  if (!bind.Field("leavingX", _leavingX)) _leavingX = _hiddenX;
}

void SideWidget::Init(bool appear) { appear ? InHud(kAppearDelay) : ConfigValue(); }

void SideWidget::InHud(float delay) {
  if (_isPlayEffect || !IsActiveSelf()) return;
  _isPlayEffect = _arriving = true;
  HudManager::_this->IsEffectDoing = true;
  ConfigValue();
  _box->SetActive(true);
  _box->SetAlpha(0);
  _box->Owner().SetLocalX(_hiddenX);
  Slide(_shownX, 1, delay).OnComplete([this] { EndArrival(); });
}

void SideWidget::EndArrival() {
  // Both the tween's end and OnDestroyed come here. The exchange lets one arrival report once, and
  // keeps a widget that was not arriving from clearing the menu's effect flag.
  if (!std::exchange(_arriving, false)) return;
  _isPlayEffect = false;
  if (HudManager::_this) HudManager::_this->IsEffectDoing = false;
  const auto popup = OwnPopup();
  if (popup && HudController::Instance) HudController::Instance->SetDoneAppear(*popup);
}

void SideWidget::OutHud() {
  if (_isPlayEffect || !IsActiveSelf()) return;
  _isPlayEffect = true;
  _box->SetAlpha(1);
  Slide(_leavingX, 0, 0).OnComplete([this] {
    _box->SetActive(false);
    _isPlayEffect = false;
    OnSlidOut();
  });
}

// Move and fade share their timing, so the fade alone is returned to carry the completion
// callback.
Tween SideWidget::Slide(float x, float alpha, float delay) const {
  Tween::LocalMoveX(_box, x, kSlide).Ease(Ease::InOutQuad).Delay(delay).GameTime();
  return Tween::Fade(_box, alpha, kSlide).Ease(Ease::InOutQuad).Delay(delay).GameTime();
}

bool SideWidget::CanBePressed() const {
  return !_isPlayEffect && HudController::Instance->CheckDoneEffecctMainMenu(true);
}

void SideWidget::StartCountdown(std::function<bool()> tick) {
  StopCountdown();
  _countdown = HudController::Instance->Start(CountDown(this, std::move(tick)));
}

// The widget is tested before tick, whose lambda uses it. If the first wait ends at 1.02 seconds,
// the next lasts 0.98.
Routine SideWidget::CountDown(Ref<SideWidget> widget, std::function<bool()> tick) {
  // Each tick is timed from the start, so that the waits' rounding to frames does not add up.
  for (double next = Time::RealNow() + 1; widget && tick(); ++next) co_await RealSeconds(next - Time::RealNow());
}

}  // namespace vellora
