// Shown after a run that passed a friend: the two players' cards side by side, and a way to share them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/tween.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class FriendInterface;

class HudFriendChallenge : public Component {
 public:
  // Whether the friends list holds both the player and the friend who was passed.
  static bool HasBothEntries();

  void Init() { Default(); }
  void OnButtonShare();
  void OnButtonOut();

 protected:
  void Bind(Binder& bind) override;
  void OnStarted() override { Default(); }

 private:
  void Default();
  void FillCard(FriendInterface& card, const std::string& authId, std::optional<double> score);
  Routine Share();

  Ref<FriendInterface> _my, _friend;
  Ref<ui::Image> _shareCooldown;
  Tween _autoContinue;
  bool _isLeaving = false;
};

}  // namespace vellora
