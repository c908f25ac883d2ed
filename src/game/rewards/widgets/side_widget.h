// A button in a side column of the main menu, which slides in from its edge and out again.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {

class SideWidget : public Component {
 public:
  // How long a new widget waits before it slides in.
  static constexpr float kAppearDelay = 0.5f;

  // With `appear` it slides in; without, it is simply there.
  void Init(bool appear);
  void InHud(float delay);
  void OutHud();
  virtual void ConfigValue() {}

  void Bind(Binder& bind) override;
  // The menu waits for an arrival, so one that is cut short ends too.
  void OnDestroyed() override { EndArrival(); }

  bool _isPlayEffect = false;

 protected:
  // The pop-up of the menu's queue that this widget's arrival is.
  virtual std::optional<HudController::TypeAppear> OwnPopup() const { return std::nullopt; }
  virtual void OnSlidOut() {}

  bool CanBePressed() const;
  // Calls `tick` at once and then every real second until it returns false, replacing the countdown before it.
  // It goes on while the widget is hidden, and ends with it.
  void StartCountdown(std::function<bool()> tick);
  void StopCountdown() const { _countdown.Stop(); }

  Ref<ui::Button> _button;

 private:
  static Routine CountDown(Ref<SideWidget> widget, std::function<bool()> tick);
  Tween Slide(float x, float alpha, float delay) const;
  void EndArrival();

  Ref<ui::Group> _box;
  float _shownX = 0, _hiddenX = 0, _leavingX = 0;
  RoutineHandle _countdown;
  bool _arriving = false;
};

}  // namespace vellora
