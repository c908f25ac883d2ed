// The key names of the remote settings. Each reader passes its own default to RemoteSettings.
#pragma once

namespace vellora {

// Gives each remote key one spelling in the code, so that the settings table and the readers
// cannot drift apart. The text on the right is what the remote store is asked for; the constant's
// own name matters only to the compiler. A key can be read through RemoteSettings only if it has a
// row in that table, otherwise Find throws std::out_of_range. Keys are plain character pointers,
// so comparing two with == compares addresses; wrap one in std::string_view to compare the text.
struct RemoteConfigConstant {
  using Key = const char*;

  static constexpr Key special_offer_time = "special_offer_time";
  static constexpr Key special_offer_session_pp = "special_offer_session_pp";
  static constexpr Key special_offer_max_pp = "special_offer_max_pp";
  // A text of login days such as "1-3-5-7". RemoteConfigController puts the default in place of
  // one with other characters, a doubled hyphen or a hyphen at either end.
  static constexpr Key special_offer_day_login = "special_offer_day_login";
  static constexpr Key special_offer_coin_reward = "special_offer_coin_reward";
  static constexpr Key special_offer_star_reward = "special_offer_star_reward";
  static constexpr Key special_offer_slomo_reward = "special_offer_slomo_reward";
  static constexpr Key special_offer_character_reward = "special_offer_character_reward";
  static constexpr Key special_offer_worth_text = "special_offer_worth_text";
  static constexpr Key count_run_show_rating = "count_run_show_rating";
  static constexpr Key vip_max_coin = "vip_max_coin";
  static constexpr Key vip_max_star = "vip_max_star";
  static constexpr Key vip_max_day = "vip_max_day";
  // A whole number from 0 to 23.
  static constexpr Key daily_reward_time_reset = "daily_reward_time_reset";
  static constexpr Key star_revive_start = "star_revive_start";
  static constexpr Key star_revive_increase = "star_revive_increase";
  // Read as a float of at most a day in seconds, and stored in _timeShowAdsAfterGame.
  static constexpr Key android_time_show_ads = "android_time_show_ads";
  // The fifteen pack keys are matched to catalogue entries by their place in kPackKeys, from this
  // one at 0 to vqx_Collector_Pack at 14. The order of the lines here has no effect.
  static constexpr Key vqx_Head_Start_Pack = "vqx_Head_Start_Pack";
  static constexpr Key vqx_Double_Head_Start_Pack = "vqx_Double_Head_Start_Pack";
  static constexpr Key vqx_Coin_Magnet_Pack = "vqx_Coin_Magnet_Pack";
  static constexpr Key vqx_Double_Coin_Magnet_Pack = "vqx_Double_Coin_Magnet_Pack";
  static constexpr Key vqx_Slo_Mo_Pack = "vqx_Slo_Mo_Pack";
  static constexpr Key vqx_Double_Slo_Mo_Pack = "vqx_Double_Slo_Mo_Pack";
  static constexpr Key vqx_Score_Doubler_Pack = "vqx_Score_Doubler_Pack";
  static constexpr Key vqx_Double_Score_Doubler_Pack = "vqx_Double_Score_Doubler_Pack";
  static constexpr Key vqx_Best_Price_Pack = "vqx_Best_Price_Pack";
  static constexpr Key vqx_Double_Best_Price_Pack = "vqx_Double_Best_Price_Pack";
  static constexpr Key vqx_Best_Seller_Pack = "vqx_Best_Seller_Pack";
  static constexpr Key vqx_Coin_Tripler_Pack = "vqx_Coin_Tripler_Pack";
  static constexpr Key vqx_Star_Doubler_Pack = "vqx_Star_Doubler_Pack";
  static constexpr Key vqx_Remove_Ads_Pack = "vqx_Remove_Ads_Pack";
  static constexpr Key vqx_Collector_Pack = "vqx_Collector_Pack";
  // This and the next key fill texts of the catalogue itself, not of a single pack.
  static constexpr Key vqx_daily_flow = "vqx_daily_flow";
  static constexpr Key vqx_retention_flow = "vqx_retention_flow";
  static constexpr Key key_store_url_android = "key_store_url_android";
  static constexpr Key key_image_url_android = "key_image_url_android";
  static constexpr Key key_icon_url_android = "key_icon_url_android";
  static constexpr Key key_show_bool_android = "key_show_bool_android";
  static constexpr Key key_store_url_ios = "key_store_url_ios";
  static constexpr Key key_image_url_ios = "key_image_url_ios";
  static constexpr Key key_icon_url_ios = "key_icon_url_ios";
  static constexpr Key key_show_bool_ios = "key_show_bool_ios";
  static constexpr Key key_store_url_default = "key_store_url_default";
  static constexpr Key key_image_url_default = "key_image_url_default";
  static constexpr Key key_icon_url_default = "key_icon_url_default";
  static constexpr Key key_show_bool_default = "key_show_bool_default";
  static constexpr Key MAX_ADS_IN_DAY = "MAX_ADS_IN_DAY";
  static constexpr Key COUNT_PLAY_SHOW_PROMO_1 = "COUNT_PLAY_SHOW_PROMO_1";
  static constexpr Key COUNT_PLAY_SHOW_PROMO_2 = "COUNT_PLAY_SHOW_PROMO_2";
  static constexpr Key distance_run_show_rating = "distance_run_show_rating";
  // The remote name differs from the constant's, so searching the remote settings for the
  // constant's name finds nothing.
  static constexpr Key enable_chest_click = "enable_chest_in_game_click";
  static constexpr Key ads_timeout = "ads_timeout";
  // The remote name has "terms" where the constant has "term".
  static constexpr Key url_term_of_service = "url_terms_of_service";
  static constexpr Key url_policy = "url_policy";
  static constexpr Key apple_review = "apple_review";
  static constexpr Key show_popup_rating = "show_popup_rating";
  static constexpr Key enable_auto_login = "enable_auto_login";
  static constexpr Key road_cached_low_quality = "road_cached_low_quality";
  static constexpr Key road_cached_high_quality = "road_cached_high_quality";
  static constexpr Key xmas_event_prefix = "xmas_event";
  static constexpr Key special_event_config = "special_event_config";
  static constexpr Key special_event_config_new = "special_event_config_new";
  // Here too the remote name is another one: "event_enable_run".
  static constexpr Key time_run_enable_event = "event_enable_run";
};

}  // namespace vellora
