// Holds the signed-in player's record and runs the sign-in chain: social network, cloud, save.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/services/social/user_info.h"

namespace vellora {

class SocialController : public Component {
 public:
  enum class StateLogin { NONE, LOGIN, ERROR, CANCEL, COMPLETE };
  enum class TypeSync { NONE, NEW_DATA, NEW_SCORE };

  static inline Ref<SocialController> Instance;

  void LoginFacebook();
  void LoginFriebase();
  // Sets `stateLogin` to 1 and starts ProcessLoginFBInGame, unless it is running.
  void StartLoginInGame();
  Routine ProcessLoginFBInGame();
  void SetState(int state) { stateLogin = state; }

  void StarCheckTimeOut(float seconds);
  bool CheckTimeOut() const;
  // Nothing times out while the player is busy in the social network's own screens.
  void SetCovered(bool covered);

  void AddTopGlobal(const UserInfo& user);
  void SortTopGlobal();

  void OnCreated() override;

  UserInfo _myInfo;
  std::vector<UserInfo> _topGlobal;
  TypeSync _typeSync = TypeSync::NONE;
  bool _startSync = false;
  bool _isProcessing = false;
  int stateLogin = 0;

 private:
  Routine SignInChain();
  Routine SyncSave();
  void AdoptCloudIdentity();
  bool Abandoned() const { return stateLogin <= 0; }

  DateTime _timeOut;
  float _outTime = 0.0f;
  bool _covered = false;
};

}  // namespace vellora
