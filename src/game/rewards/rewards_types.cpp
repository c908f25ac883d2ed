/*
 * Registers the reward components with ComponentTypes, pairing each class with a text name.
 * RegisterRewardsTypes does it in one pass of plain calls, so nothing here is registered until
 * that function runs. A new reward component needs its header above and a line of its own below.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/calendar/vip_day14.h"
#include "game/rewards/daily/hud_daily_bonus.h"
#include "game/rewards/daily/hud_daily_info.h"
#include "game/rewards/daily/reward_interface.h"
#include "game/rewards/event/hud_chest_event.h"
#include "game/rewards/event/hud_event_playing.h"
#include "game/rewards/event/hud_weekly_even.h"
#include "game/rewards/quests/effect_hud_quest_complete.h"
#include "game/rewards/quests/hud_challenges.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/rewards/quests/quest_hud.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/rewards/screen/event_open_chest.h"
#include "game/rewards/screen/hud_open_reward.h"
#include "game/rewards/widgets/hud_free_gift.h"
#include "game/rewards/widgets/hud_like_fb.h"
#include "game/rewards/widgets/hud_orvane_ads.h"
#include "game/rewards/widgets/hud_start_pack.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"

namespace vellora {

void RegisterRewardsTypes() {
  // Each name is spelled exactly like its class, but it is a separate string: renaming a class
  // leaves the name as it was, and the compiler does not notice when the two differ. The entries
  // follow the folders of the includes, beginning with the calendar.
  ComponentTypes::Add<DailyRewardView>("DailyRewardView");
  ComponentTypes::Add<DayReward>("DayReward");
  ComponentTypes::Add<HudDailyRewardCollect>("HudDailyRewardCollect");
  ComponentTypes::Add<VipDay14>("VipDay14");
  ComponentTypes::Add<HudDailyBonus>("HudDailyBonus");
  ComponentTypes::Add<HudDailyInfo>("HudDailyInfo");
  ComponentTypes::Add<RewardInterface>("RewardInterface");
  ComponentTypes::Add<HudChestEvent>("HudChestEvent");
  ComponentTypes::Add<HudEventPlaying>("HudEventPlaying");
  ComponentTypes::Add<HudWeeklyEven>("HudWeeklyEven");
  // The challenge components: the end-of-run badge's effect, the panel, the list shown during a
  // run, the single row and the manager that fills the rows.
  ComponentTypes::Add<EffectHudQuestComplete>("EffectHudQuestComplete");
  ComponentTypes::Add<HudChallenges>("HudChallenges");
  ComponentTypes::Add<HudQuestInGame>("HudQuestInGame");
  ComponentTypes::Add<QuestHud>("QuestHud");
  ComponentTypes::Add<QuestHudManager>("QuestHudManager");
  ComponentTypes::Add<EffectFlyingCoin>("EffectFlyingCoin");
  ComponentTypes::Add<EventOpenChest>("EventOpenChest");
  ComponentTypes::Add<HudOpenReward>("HudOpenReward");
  ComponentTypes::Add<HudFreeGift>("HudFreeGift");
  ComponentTypes::Add<HudLikeFB>("HudLikeFB");
  ComponentTypes::Add<HudOrvaneAds>("HudOrvaneAds");
  ComponentTypes::Add<HudStartPack>("HudStartPack");
  ComponentTypes::Add<HudWeeklySaveOff>("HudWeeklySaveOff");
}

}  // namespace vellora
