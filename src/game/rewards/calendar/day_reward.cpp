/*
 * Ties the parts of one calendar cell to their names and opens the reward when the claim button is
 * pressed. DailyRewardView decides what the parts show.
 */
#include "game/rewards/calendar/day_reward.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {

void DayReward::Bind(Binder& bind) {
  bind.Sibling(_frame);
  bind.Child("icon", _icon);
  bind.Child("number", _boxNumber);
  bind.Child("check", _check);
  bind.Child("shade", _dark);
  bind.OptionalChild("highlight", _sellect);
  bind.Child("value", _value);
  bind.Child("claim", _btClame);
  bind.Action("OnButtonClame", &DayReward::OnButtonClame);
}

void DayReward::OnButtonClame(int /*day*/) {
  // The day passed in is ignored: the saved state alone decides, so a press does nothing unless a
  // reward is active.
  if (SaveGame::Data()._dailyReward._state != SaveGame::DailyReward::State::_ACTIVE) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  HudController::Instance->LoadOpenReward(HudController::TypeOpenChest::_Daily_Reward);
}

}  // namespace vellora
