// The invitation to like the game's page, which a character rewards.
#pragma once

#include "game/rewards/widgets/side_widget.h"

namespace vellora {

class HudLikeFB : public SideWidget {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnSlidOut() override;
  void OnButtonOpen();
};

}  // namespace vellora
