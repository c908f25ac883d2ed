// The busy overlay that covers the screen while an operation runs, and the white flash.
#pragma once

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

  // The same, as routines that end when the fade has: `co_await LoadingMini::Cover(0.9f);`
  static Routine Cover(float alpha = 1.0f, std::string text = "");
  static Routine Uncover();

  bool _isLoading = false;  // a fade is running
  Ref<ui::Text> _text;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Ref<ui::Image> _canvas;
  Ref<Object> _canvasWhite;
  bool _isLeaving = false;
  bool _hideWhenShown = false;  // asked to hide while still fading in
};

}  // namespace vellora
