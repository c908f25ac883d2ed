// Lets the player type into the text on the same object. A tap gives it the keyboard; a tap elsewhere takes it away.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace vellora::ui {

class TextInput : public Widget {
 public:
  Signal<const std::string&> onChange;

  void Bind(Binder& bind) override;
  void OnDisabled() override;
  void PaintOver(Painter& painter) override;
  std::string ShownText() const override;
  bool BlocksTaps() const override { return true; }

  const std::string& GetText() const;
  void SetText(std::string text);

  void Type(std::string_view characters);
  void Backspace();

  static Ref<TextInput> Focused() { return _focused; }
  static void SetFocused(Ref<TextInput> input) { _focused = input; }

 private:
  static inline Ref<TextInput> _focused;

  std::function<void()> _changeHandler;
  std::string _placeholder;
  bool _secret = false;  // shows a dot for each character
  std::string _secretText;
  int _limit = 200;  // characters
};

}  // namespace vellora::ui
