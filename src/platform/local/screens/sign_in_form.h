// The local social network's log-in: a name and a password.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "platform/local/screens/service_screen.h"

namespace vellora::ui {
class Text;
class TextInput;
}  // namespace vellora::ui

namespace vellora::platform {

class SignInForm : public ServiceScreen {
 public:
  // Hands `answer` why the two were refused, or nothing: at once, or later for a service far away.
  using Answer = std::function<void(const std::string& refusal)>;
  using Submit = std::function<void(const std::string& name, const std::string& password, Answer answer)>;

  // `keptWhere` tells the player where their account lives, when not on this computer.
  static void Open(Submit submit, std::function<void(bool signedIn)> onClosed, const std::string& keptWhere = "");

  void Bind(Binder& bind) override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  void OnDismiss() override;
  void OnSubmit();
  void OnAnswer(const std::string& refusal);
  void Finish(bool signedIn);

  Ref<ui::TextInput> _name;
  Ref<ui::TextInput> _password;
  Ref<ui::Text> _refusal;
  Ref<ui::Text> _kept;
  Ref<ui::TextInput> _lastFocused;
  std::string _refusedName;
  bool _waiting = false;
  // The refusal's own colour, and a calmer one while an answer is awaited.
  static constexpr Colour kWaitingTint{0.86f, 0.88f, 0.96f, 1.0f};
  Colour _refusalTint{1, 1, 1, 1};
  Submit _submit;
  std::function<void(bool)> _onClosed;
};

}  // namespace vellora::platform
