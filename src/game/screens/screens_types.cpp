/*
 * Registers the component classes of the screens under text names, so that a component can be
 * referred to by a string. Each line pairs a class, which the compiler checks, with a literal that
 * it does not.
 */
#include "game/component_lists.h"

#include "engine/core/component_types.h"
#include "game/screens/banners/effect_instant.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/banners/effect_special_event.h"
#include "game/screens/common/button_cool_down_manager.h"
#include "game/screens/common/button_title.h"
#include "game/screens/common/fit_to_room.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/controller/i_drag_detect.h"
#include "game/screens/controller/top_hud.h"
#include "game/screens/controller/touch_hud_control.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/dialog/dialog_panels.h"
#include "game/screens/game_over/hud_friend_challenge.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/game_over/hud_result.h"
#include "game/screens/hud/anim_hint.h"
#include "game/screens/hud/boosts_active.h"
#include "game/screens/hud/hud_relic_unlock_process.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/loading/loading_control.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/button_interface.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/menu/main_button_interface.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/screens/preview/hud_character_model.h"
#include "game/screens/settings/hud_setting.h"
#include "game/screens/settings/hud_setting_new.h"
#include "game/screens/settings/setting_tabs.h"
#include "game/screens/setup/hud_active_power.h"
#include "game/screens/setup/hud_buy_boost.h"
#include "game/screens/setup/hud_chooes_difficult.h"
#include "game/screens/world/hud_world.h"

namespace vellora {

// No line uses the result of another. A new screen component needs its header above and a line
// here; renaming a class leaves its text name unchanged until that is edited too.
void RegisterScreensTypes() {
  ComponentTypes::Add<HudController>("HudController");
  ComponentTypes::Add<FitToRoom>("FitToRoom");
  ComponentTypes::Add<TouchHudControl>("TouchHudControl");
  ComponentTypes::Add<IDragDetect>("IDragDetect");
  ComponentTypes::Add<TopHud>("TopHud");
  // The class guards against a second copy: its OnCreated destroys any that appears while Instance
  // is set.
  ComponentTypes::Add<LoadingControl>("LoadingControl");
  // Unlike LoadingControl, the newest overlay created takes over Instance.
  ComponentTypes::Add<LoadingMini>("LoadingMini");
  ComponentTypes::Add<Dialog>("Dialog");
  ComponentTypes::Add<DialogNormal>("DialogNormal");
  ComponentTypes::Add<DialogChangeMode>("DialogChangeMode");
  // The unusual spelling stands in both the class and the text, and a change to one alone would
  // make them differ.
  ComponentTypes::Add<DialogSellectRun>("DialogSellectRun");
  ComponentTypes::Add<DialogBoostBuyNew>("DialogBoostBuyNew");
  ComponentTypes::Add<HudManager>("HudManager");
  ComponentTypes::Add<HudResult>("HudResult");
  ComponentTypes::Add<HudFriendChallenge>("HudFriendChallenge");
  ComponentTypes::Add<MainTopHud>("MainTopHud");
  ComponentTypes::Add<AnimHint>("AnimHint");
  ComponentTypes::Add<BoostsActive>("BoostsActive");
  ComponentTypes::Add<HudRelicUnlockProcess>("HudRelicUnlockProcess");
  ComponentTypes::Add<EffectInstantGame>("EffectInstantGame");
  ComponentTypes::Add<EffectUnlock>("EffectUnlock");
  ComponentTypes::Add<EffectUnlockMap>("EffectUnlockMap");
  ComponentTypes::Add<EffectUnlockMode>("EffectUnlockMode");
  ComponentTypes::Add<EffectDailyChallenge>("EffectDailyChallenge");
  ComponentTypes::Add<EffectFriendChallenge>("EffectFriendChallenge");
  ComponentTypes::Add<EffectSpecialEvent>("EffectSpecialEvent");
  // The menu bar binds its tabs as MainButtonInterface children, so it depends on the next type as
  // well.
  ComponentTypes::Add<HudMainMenu>("HudMainMenu");
  ComponentTypes::Add<MainButtonInterface>("MainButtonInterface");
  ComponentTypes::Add<ButtonInterface>("ButtonInterface");
  // Its OnCreated sets _this, through which HudMainMenu discards the model when a page closes.
  ComponentTypes::Add<HudCharacter3dModel>("HudCharacter3dModel");
  // Holds data alone, yet it is a Component and is registered like the others.
  ComponentTypes::Add<HudCharacterModel>("HudCharacterModel");
  ComponentTypes::Add<HudChooesDifficult>("HudChooesDifficult");
  ComponentTypes::Add<HudActivePower>("HudActivePower");
  ComponentTypes::Add<HudBuyBoost>("HudBuyBoost");
  ComponentTypes::Add<HudSettingNew>("HudSettingNew");
  // The underscore is part of the class name and is kept in the text, here and in the next two.
  ComponentTypes::Add<Tag_Challenge>("Tag_Challenge");
  ComponentTypes::Add<Tag_TopRun>("Tag_TopRun");
  ComponentTypes::Add<Tag_Setting>("Tag_Setting");
  ComponentTypes::Add<HudSetting>("HudSetting");
  ComponentTypes::Add<HudWorld>("HudWorld");
  ComponentTypes::Add<WorldInterface>("WorldInterface");
  ComponentTypes::Add<WorldModel>("WorldModel");
  ComponentTypes::Add<ButtonTitle>("ButtonTitle");
  // The button and its manager are separate components, each with its own name.
  ComponentTypes::Add<ButtonCoolDown>("ButtonCoolDown");
  ComponentTypes::Add<ButtonCoolDownManager>("ButtonCoolDownManager");
}

}  // namespace vellora
