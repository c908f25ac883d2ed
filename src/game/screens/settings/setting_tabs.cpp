/*
 * Each Load gives Summon its own Ref and the path of a page, then calls InitIn on what comes back.
 */
#include "game/screens/settings/setting_tabs.h"

#include "engine/ui/widgets.h"
#include "game/rewards/quests/hud_challenges.h"
#include "game/screens/common/spawning.h"
#include "game/screens/settings/hud_setting.h"
#include "game/services/friends/hud_top_run.h"

namespace vellora {

void Tag_Challenge::Load() {
  Summon(_hud, "Hud/HudChallenges", *this).InitIn();
  // _hud may be used here because Summon has run first.
  _hud->Init(false, true);
  _hud->ChallengeText->SetActive(false);
}

void Tag_TopRun::Load() { Summon(_hud, "Hud/HudTopRun", *this).InitIn(); }

void Tag_Setting::Load() { Summon(_hud, "Hud/HudSetting", *this).InitIn(); }

}  // namespace vellora
