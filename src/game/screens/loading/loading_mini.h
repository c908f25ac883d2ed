// The busy overlay that covers the screen while an operation runs, the white flash, and a passing notice.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class LoadingMini : public Component {
 public:
  static inline Ref<LoadingMini> Instance;

  void SetInLoading(float alpha = 1.0f, const std::string& text = "");
  void SetOutLoading();
  void SetWhiteEffect();
  bool IsCovering() const;

  // A line at the top of the screen for a few seconds, over whatever is there, that takes no touches.
  void Notify(const std::string& text);

  // Covers the screen while a service is awaited: until `answered` holds, the back key is pressed, or `seconds` have
  // passed, when `notice` says so. Run it on the overlay: `overlay.Start(LoadingMini::AwaitService(...))`.
  static Routine AwaitService(std::function<bool()> answered, double seconds, std::string notice);

  // While a service is awaited behind the overlay, the back key calls `cancel` in place of reaching the page beneath.
  void OfferCancel(std::function<void()> cancel) { _cancel = std::move(cancel); }
  void WithdrawCancel() { _cancel = {}; }
  // Says whether there was a wait to cancel.
  bool Cancel();

  // The same, as routines that end when the fade has: `co_await LoadingMini::Cover(0.9f);`
  static Routine Cover(float alpha = 1.0f, std::string text = "");
  static Routine Uncover();

  bool _isLoading = false;  // a fade is running
  Ref<ui::Text> _text;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Routine ShowNotice();

  Ref<ui::Image> _canvas;
  Ref<Object> _canvasWhite;
  Ref<Object> _notice;
  Ref<ui::Text> _noticeText;
  RoutineHandle _noticeShown;
  std::function<void()> _cancel;
  bool _isLeaving = false;
  bool _hideWhenShown = false;  // asked to hide while still fading in
};

}  // namespace vellora
