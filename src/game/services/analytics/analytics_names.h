// The names of the analytics events, their parameters and their fixed values, as the reports know them.
#pragma once

namespace vellora {

// The constants play three roles: event name, parameter name or fixed value.
// firebase_analytics.cpp pairs the first two into topics and passes the third as the argument. The
// string is what gets reported, so changing one starts a new series in the reports, while renaming
// the constant affects only the code.
struct AnalyticsNames {
  using Name = const char*;

  static constexpr Name Tutorial_Segment_Die = "Tutorial_Segment_Die";
  static constexpr Name Segment = "Segment";
  static constexpr Name Tutorial_Road_Die = "Tutorial_Road_Die";
  static constexpr Name Road = "Road";
  // The constant and its string differ here: the reports show "Step_Tutorial", with Step as the
  // parameter.
  static constexpr Name Tutorial_State = "Step_Tutorial";
  static constexpr Name Step = "Step";
  static constexpr Name Init_Game_State = "State_Game_Init";
  static constexpr Name State = "State";
  // The event of the treasure hunt. The next constant is its parameter, and free_start to
  // run_finish are the values that parameter takes.
  static constexpr Name new_event_log = "new_event_log";
  static constexpr Name new_event_log_info = "info_log";
  static constexpr Name free_start = "free_start";
  static constexpr Name star_start = "star_start";
  static constexpr Name chest_1 = "chest_1";
  static constexpr Name chest_2 = "chest_2";
  static constexpr Name chest_3 = "chest_3";
  static constexpr Name revive_1 = "revive_1";
  static constexpr Name revive_2 = "revive_2";
  static constexpr Name revive_3 = "revive_3";
  static constexpr Name normal_price = "normal_price";
  static constexpr Name jackpot_price = "jackpot_price";
  static constexpr Name run_finish = "run_finish";
  // The event for runs, with world_run_number_event as its parameter; normal_run to video_recorded
  // are its values.
  static constexpr Name world_run_numbers = "world_run_numbers";
  static constexpr Name world_run_number_event = "Log_Event";
  static constexpr Name normal_run = "normal_run";
  static constexpr Name normal_run_retry = "normal_run_retry";
  static constexpr Name normal_run_complete = "normal_run_complete";
  static constexpr Name hard_run = "hard_run";
  static constexpr Name hard_run_retry = "hard_run_retry";
  static constexpr Name hard_run_complete = "hard_run_complete";
  static constexpr Name insane_run = "insane_run";
  static constexpr Name insane_run_retry = "insane_run_retry";
  static constexpr Name insane_run_complete = "insane_run_complete";
  // The leading underscore is there because a C++ name cannot begin with a digit; the reported
  // string has none.
  static constexpr Name _1st_revive = "1st_revive";
  static constexpr Name _2nd_revive = "2nd_revive";
  static constexpr Name _3rd_revive = "3rd_revive";
  static constexpr Name magnet_collected = "magnet_collected";
  static constexpr Name slow_mo_triggered = "slow_mo_triggered";
  static constexpr Name star_collected = "star_collected";
  static constexpr Name video_recorded = "video_recorded";
  static constexpr Name Facebook = "New_Facebook_Log";
  static constexpr Name Firebase_Log = "New_Firebase_Log";
  static constexpr Name video_ads_free_gift = "video_ads_free_gift";
  // A parameter shared by several events, among them the revives and the special offer.
  static constexpr Name status = "status";
  static constexpr Name revive_world = "revive_world";
  static constexpr Name revive_Event = "revive_event";
  static constexpr Name video_ads_double_event = "video_ads_double_event";
  static constexpr Name special_offer = "special_offer";
  static constexpr Name Rating = "game_rating";
  static constexpr Name spend_currency = "Spend_Currency";
  // Coin and star are parameters of spend_currency, so the currency shows in the parameter and the
  // purchase in the value.
  static constexpr Name coin = "Coin";
  static constexpr Name star = "Star";
  static constexpr Name ads_performance = "Ads_Performance";
  // The modes serve as parameters too, both for ads_performance and for Play_Performance.
  static constexpr Name Normal_Mode = "Normal_Mode";
  static constexpr Name Event_Mode = "Event_Mode";
  static constexpr Name Chest_In_Game = "Chest_In_Game";
  static constexpr Name Play_Performance = "Play_Performance";
  static constexpr Name Running_State = "Running_State";
  static constexpr Name Coin_Tracking = "coin_tracking";
  static constexpr Name Gift_Tracking = "gift_tracking";
  static constexpr Name Promotion_Performance = "Promotion_Performance";
};

}  // namespace vellora
