// The analytics facade: one call for each moment of the game that is reported.
#pragma once

#include <string>

#include "platform/analytics.h"

namespace vellora {

// The class is static throughout, and FirebaseAvailable is its one piece of shared state. Callers
// may report at any time without testing the flag; what they report before it is set does not
// arrive later.
class Firebase_Analytics {
 public:
  // Events are dropped until the cloud platform's dependency check has passed.
  static inline bool FirebaseAvailable = false;

  // The common way out for the methods below, also open to callers with an event of their own. An
  // empty parameter name sends the event without a value.
  static void FirebaseLogEvent(const std::string& event, const std::string& parameter,
                               const platform::Analytics::Value& value);

  // Start-up and tutorial.
  static void Init();
  // Init calls this with state 1, so a separate call with 1 would count that state twice.
  static void Analytics_Init_Game_State(int state);
  static void Analytics_Tutorial_Step(int step);
  static void Analytics_Tutorial_Segment_Die(const std::string& segment);
  static void Analytics_Tutorial_Road_Die(const std::string& road);

  // The treasure hunt.
  static void Analytics_free_start();
  // Takes no argument, like the other calls of the hunt: the method itself selects the fixed
  // value.
  static void Analytics_star_start();
  static void Analytics_chest_1();
  static void Analytics_chest_2();
  static void Analytics_chest_3();
  static void Analytics_revive_1();
  static void Analytics_revive_2();
  static void Analytics_revive_3();
  static void Analytics_normal_price();
  static void Analytics_jackpot_price();
  static void Analytics_run_finish();

  // Runs.
  static void Analytics_Normal_Run();
  static void Analytics_Normal_Run_Retry();
  static void Analytics_Normal_Run_Complete();
  static void Analytics_Hard_Run();
  static void Analytics_Hard_Run_Retry();
  static void Analytics_Hard_Run_Complete();
  static void Analytics_Insane_Run();
  static void Analytics_Insane_Run_Retry();
  static void Analytics_Insane_Run_Complete();
  static void Analytics_1rd_Renive();
  static void Analytics_2rd_Renive();
  static void Analytics_3rd_Revive();
  static void Analytics_Star_Collected();
  static void Analytics_Magnet_Collected();
  static void Analytics_Slow_Mo_Triggered();
  static void Analytics_Video_Recorded();
  // True is reported as "Play By Star", false as "Play Free".
  static void Analytics_Play_Performance_Event(bool paidWithStars);
  // The world is an index from 0 to 2, the same numbering as in Analytics_spend_star_world.
  static void Analytics_Play_Performance_Normal(int world);
  // The mode is chosen by the method, not by an argument, so the caller must pick the one that
  // matches the current run.
  static void Analytics_Running_State_Event(float speed);
  static void Analytics_Running_State_Mode_Basic_Normal(float speed);
  static void Analytics_Running_State_Mode_Basic_Hard(float speed);
  static void Analytics_Running_State_Mode_Basic_Insane(float speed);
  static void Analytics_Coin_Tracking(double coinsOfRun);  // Rounds down to 50 itself.
  // The power-up is an index from 0 to 4, shared with the two power-up calls under spending.
  static void Analytics_Using_Boosts(int powerUp);
  static void Analytics_Unlock_Hard(int loginDay);

  // The steps of signing in and syncing.
  static void Analytics_Facebook(const std::string& step);
  static void Analytics_Firebase_Authentication(const std::string& step);
  static void Analytics_Firebase_Database_GetME(const std::string& step);
  static void Analytics_Firebase_Database_Get_Friend(const std::string& step);
  static void Analytics_Firebase_Storage(const std::string& step);

  // Revives and rewarded videos.
  static void Analytics_video_ads_free_gift_init();
  static void Analytics_video_ads_free_gift_click();
  static void Analytics_revive_world_init();
  static void Analytics_revive_world_star();
  static void Analytics_revive_world_Ads();
  static void Analytics_revive_event_init();
  static void Analytics_revive_event_star();
  static void Analytics_revive_event_Ads();
  static void Analytics_video_ads_double_event_init();
  static void Analytics_video_ads_double_event_click();
  // The count becomes part of the reported text, so each number of tries is a value of its own.
  static void Analytics_Ads_Normal_revive_star(int tries);
  static void Analytics_Ads_Normal_revive_Ads(int tries);
  static void Analytics_Ads_Normal_NoRevive();
  static void Analytics_Ads_Event_revive_star(int tries);
  static void Analytics_Ads_Event_revive_Ads(int tries);
  static void Analytics_Ads_Event_NoRevive();
  static void Analytics_Ads_Chest_In_Game_Ads(int tries);
  static void Analytics_Ads_Chest_In_Game_Skip();

  // Offers, gifts and ratings.
  static void Analytics_special_offer_init();
  static void Analytics_special_offer_click();
  // Goes to a different parameter of the special-offer event than init and click do.
  static void Analytics_special_offer_buy_in_times_run(int plays);
  // The promotion is an index from 0 to 14 and must follow the order of the name table. An index
  // outside it loses the answer, though the event is still sent.
  static void Analytics_Promotion_Performance(int promotion, const std::string& answer);
  static void Analytics_Gift_Tracking(int giftsOpened);
  // The number is sent as it comes, with no check of its range.
  static void Analytics_game_ratingit(int stars);
  static void Analytics_game_review(const std::string& review);

  // Spending.
  static void Analytics_spend_coin_character(int character);
  // Shares its event and parameter with Analytics_spend_coin_character; the added count tells the
  // two apart.
  static void Analytics_spend_coin_multi_shard_character(int character, int shards);
  static void Analytics_spend_coin_upgrade_power_up(int powerUp);
  static void Analytics_spend_Star_buy_power_up(int powerUp);
  // Pass the skin's zero-based index; the method adds one itself.
  static void Analytics_spend_star_character_skin(int character, int skin);
  // The pet is a row of the pet design sheet, not an index into a fixed table.
  static void Analytics_spend_star_pet(int pet);
  static void Analytics_spend_star_world(int world);
  static void Analytics_spend_star_revive();
  static void Analytics_spend_star_skip_event();
};

}  // namespace vellora
