/*
 * Collects a name and a password, passes them to the submit callback and waits for the answer. An
 * empty refusal means success and closes the form, while any other text is shown and leaves it
 * open for another try. Both ways out go through Finish, which reports the result once.
 */
#include "platform/local/screens/sign_in_form.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace vellora::platform {

void SignInForm::Open(Submit submit, std::function<void(bool)> onClosed, const std::string& keptWhere) {
  auto& form = Templates::Spawn<SignInForm>("ui/services/sign_in");
  form._submit = std::move(submit);
  form._onClosed = std::move(onClosed);
  if (!keptWhere.empty()) form._kept->SetText(keptWhere);
}

void SignInForm::Bind(Binder& bind) {
  ServiceScreen::Bind(bind);
  bind.Child("accountName", _name);
  bind.Child("password", _password);
  bind.Child("refusal", _refusal);
  bind.Child("accountsKept", _kept);
  bind.Action("OnSubmit", &SignInForm::OnSubmit);
}

void SignInForm::OnStarted() {
  ui::TextInput::SetFocused(_name);
  _refusalTint = _refusal->Tint();
}

void SignInForm::OnFrame() {
  if (IsClosing()) return;
  // A field may have let go of the keyboard over the very key that is looked for here.
  const bool inName = _lastFocused == _name;
  const bool entered = Input::KeyPressed("Return") || Input::KeyPressed("Keypad Enter");
  // Enter in the name field only moves on to the password. Anywhere else it submits, even when no
  // field has the focus.
  if (entered && !inName) {
    OnSubmit();
  } else if (entered || Input::KeyPressed("Tab")) {
    ui::TextInput::SetFocused(inName ? _password : _name);
  }
  _lastFocused = ui::TextInput::Focused();
  // A refusal answers what was sent, and goes once the player types something else.
  if (_name->GetText() != _refusedName || !_password->GetText().empty()) _refusal->SetText("");
}

void SignInForm::OnSubmit() {
  if (_waiting || IsClosing()) return;
  _waiting = true;
  const std::string password = _password->GetText();
  // The name is noted and the password cleared before the message is set, since OnFrame wipes the
  // message when the name differs from this one or the password is not empty.
  _refusedName = _name->GetText();
  _password->SetText("");
  _refusal->SetTint(kWaitingTint);
  _refusal->SetText("Signing in...");
  // The answer may come within this call or after the form has gone, hence the Ref that is tested
  // first.
  _submit(_refusedName, password, [self = Ref(this)](const std::string& refusal) {
    if (self) self->OnAnswer(refusal);
  });
}

void SignInForm::OnAnswer(const std::string& refusal) {
  _waiting = false;
  if (IsClosing()) return;
  _refusal->SetTint(_refusalTint);
  _refusal->SetText(refusal);
  if (refusal.empty()) {
    Finish(true);
  } else {
    ui::TextInput::SetFocused(_name->GetText().empty() ? _name : _password);
  }
}

void SignInForm::OnDismiss() { Finish(false); }

void SignInForm::Finish(bool signedIn) {
  if (!Close()) return;
  ui::TextInput::SetFocused(nullptr);
  _onClosed(signedIn);
}

}  // namespace vellora::platform
