// Wraps the cloud sign-in, which turns the social token into the player's cloud user id.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/services/kept_instance.h"
#include "game/services/social/social_controller.h"
#include "platform/answer.h"

namespace vellora {

class Firebase_Auth : public Component {
 public:
  static inline Ref<Firebase_Auth> Instance;

  // The cloud platform's dependency check; answers in a later frame.
  static void CheckDependencies(std::function<void(bool available)> answer);
  // Runs the set-up at once when the platform is known to be available, else after the check.
  static void WhenAvailable(std::function<void()> setUp);
  static bool IsSignedIn();

  // Once signed in this returns at once, and `answer` is not called.
  void SignIn_Facebook(const std::string& accessToken, const std::function<void(bool)>& answer);
  const std::string& GetAuthID() const { return _authID; }

  void OnCreated() override;

  std::string _authID;
  SocialController::StateLogin _stateLogin = SocialController::StateLogin::NONE;

 private:
  bool Conclude(const platform::Answer& user);

  // Only the latest sign-in is listened to, so an earlier one that answers late cannot undo it.
  Attempts _signIns;
};

}  // namespace vellora
