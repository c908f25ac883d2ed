/*
 * Hands two named clip cues to the current HudOpenReward, which must exist by then; other names
 * are ignored.
 */
#include "game/rewards/screen/event_open_chest.h"

#include "game/rewards/screen/hud_open_reward.h"

namespace vellora {

void EventOpenChest::EnablePartical() { HudOpenReward::Instance->EnablePartical(); }
void EventOpenChest::EndOpen() { HudOpenReward::Instance->EndOpen(); }

void EventOpenChest::OnClipEvent(std::string_view name) {
  if (name == "EnablePartical") EnablePartical();
  if (name == "EndOpen") EndOpen();
}

}  // namespace vellora
