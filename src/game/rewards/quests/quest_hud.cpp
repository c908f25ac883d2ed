/*
 * Connects one row's canvas group, goal text and tick, and records its resting height.
 */
#include "game/rewards/quests/quest_hud.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

void QuestHud::Bind(Binder& bind) {
  bind.Sibling(canvasGroup);
  bind.Child("goal", text);
  bind.Child("mark", iconComplete);
  CurrentLocalY = Owner().LocalPosition().y;
}

}  // namespace vellora
