/*
 * Signs the player in to the cloud with a social access token and keeps the user id that comes
 * back. SignIn_Facebook starts the request, and its callback passes the reply to Conclude, which
 * sets the login state that IsSignedIn reads and yields the bool for the caller. WhenAvailable
 * holds set-up work back until the platform is known to be usable.
 */
#include "game/services/cloud/firebase_auth.h"

#include <exception>
#include <utility>

#include "game/services/analytics/firebase_analytics.h"
#include "game/services/kept_instance.h"
#include "platform/cloud.h"
#include "platform/safe_name.h"
#include "platform/services.h"

namespace vellora {

using StateLogin = SocialController::StateLogin;

void Firebase_Auth::OnCreated() { PublishFirst(Instance, *this); }

void Firebase_Auth::CheckDependencies(std::function<void(bool)> answer) {
  platform::Services::Get().Auth().CheckDependencies(
      [answer = std::move(answer)](const platform::Answer& status) { answer(status.Ok()); });
}

void Firebase_Auth::WhenAvailable(std::function<void()> setUp) {
  if (Firebase_Analytics::FirebaseAvailable) return setUp();
  CheckDependencies([setUp = std::move(setUp)](bool available) {
    // After a failed check setUp is dropped, and the caller is not told.
    if (available) setUp();
  });
}

// Without an instance the player counts as signed out.
bool Firebase_Auth::IsSignedIn() { return Instance && Instance->_stateLogin == StateLogin::COMPLETE; }

void Firebase_Auth::SignIn_Facebook(const std::string& accessToken, const std::function<void(bool)>& answer) {
  if (_stateLogin == StateLogin::COMPLETE) return;
  Firebase_Analytics::Analytics_Firebase_Authentication("Firebase_Login");
  _stateLogin = StateLogin::LOGIN;
  try {
    const int attempt = _signIns.Begin();
    platform::Services::Get().Auth().SignIn(accessToken,
                                            [self = Ref(this), attempt, answer](const platform::Answer& user) {
                                              // If a second call begins while the first is
                                              // pending, the first reply fails this test: it
                                              // changes no state, and its `answer` is not called.
                                              if (self && self->_signIns.IsCurrent(attempt))
                                                answer(self->Conclude(user));
                                            });
  } catch (const std::exception&) {
    answer(false);
  }
}

bool Firebase_Auth::Conclude(const platform::Answer& user) {
  // The id becomes part of database paths and object names.
  if (user.Ok() && platform::IsSafeName(user.text)) {
    _authID = user.text;
    _stateLogin = StateLogin::COMPLETE;
    Firebase_Analytics::Analytics_Firebase_Authentication("Firebase_Success");
    return true;
  }
  // A successful reply whose id is not a safe name also lands here and, not being Cancelled, ends
  // as ERROR.
  const bool cancelled = user.outcome == platform::Outcome::Cancelled;
  _stateLogin = cancelled ? StateLogin::CANCEL : StateLogin::ERROR;
  Firebase_Analytics::Analytics_Firebase_Authentication(cancelled ? "Firebase_Cancel" : "Firebase_Error");
  return false;
}

}  // namespace vellora
