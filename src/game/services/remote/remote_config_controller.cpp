#include "game/services/remote/remote_config_controller.h"

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

#include "game/foundation/design/game_design_param.h"
#include "game/services/kept_instance.h"
#include "game/services/remote/remote_settings.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {
namespace {

using Key = RemoteConfigConstant;

// Days of at most two digits, a month of them.
constexpr std::size_t kMostDayListLength = 31 * 3;

// In the order of the catalogue.
constexpr const char* kPackKeys[] = {
    Key::vqx_Head_Start_Pack,    Key::vqx_Double_Head_Start_Pack,
    Key::vqx_Coin_Magnet_Pack,   Key::vqx_Double_Coin_Magnet_Pack,
    Key::vqx_Slo_Mo_Pack,        Key::vqx_Double_Slo_Mo_Pack,
    Key::vqx_Score_Doubler_Pack, Key::vqx_Double_Score_Doubler_Pack,
    Key::vqx_Best_Price_Pack,    Key::vqx_Double_Best_Price_Pack,
    Key::vqx_Best_Seller_Pack,   Key::vqx_Coin_Tripler_Pack,
    Key::vqx_Star_Doubler_Pack,  Key::vqx_Remove_Ads_Pack,
    Key::vqx_Collector_Pack,
};

// Calls `visit(key, value)` for each value that a remote setting can replace.
void ForEachRemoteValue(auto&& visit) {
  GameDesignParam& tuning = *GameDesignParam::Instance;
  visit(Key::special_offer_session_pp, tuning.special_offer_session_pp);
  visit(Key::special_offer_max_pp, tuning.special_offer_max_pp);
  visit(Key::special_offer_day_login, tuning.special_offer_day_login);
  visit(Key::android_time_show_ads, tuning._timeShowAdsAfterGame);
  visit(Key::vip_max_coin, tuning.vip_max_coin);
  visit(Key::vip_max_star, tuning.vip_max_star);
  visit(Key::vip_max_day, tuning.vip_max_day);
  visit(Key::daily_reward_time_reset, tuning.daily_reward_time_reset);
  visit(Key::star_revive_increase, tuning.star_revive_increase);
  visit(Key::star_revive_start, tuning.star_revive_start);

  auto& catalogue = PromotionConfig::Instance->_promtion;
  for (std::size_t pack = 0; pack < std::size(kPackKeys); ++pack) {
    visit(kPackKeys[pack], catalogue._listPromotion.at(pack)._strJson);
  }
  visit(Key::vqx_daily_flow, catalogue._strJsonDailyFlow);
  visit(Key::vqx_retention_flow, catalogue._strJsonRetentionFlow);
}

// Login days such as "1-3-5-7", which the tuning parameters split at each "-".
bool IsDayList(std::string_view text) {
  if (text.empty() || text.front() == '-' || text.back() == '-' || text.find("--") != std::string_view::npos ||
      text.size() > kMostDayListLength) {
    return false;
  }
  return std::ranges::all_of(text, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

int Remote(const char* key, int fallback) { return RemoteSettings::GetInt(key, fallback); }
float Remote(const char* key, float fallback) { return RemoteSettings::GetFloat(key, fallback); }
// Login days that the game could not split read as their default. A pack or a rotation that the catalogue cannot use
// leaves the whole catalogue as it was stored (PromotionConfig::DataSave).
std::string Remote(const char* key, const std::string& fallback) {
  std::string text = RemoteSettings::GetString(key, fallback);
  if (key == std::string_view(Key::special_offer_day_login) && !IsDayList(text)) return fallback;
  return text;
}

}  // namespace

void RemoteConfigController::OnCreated() { PublishOrDestroy(Instance, *this); }

void RemoteConfigController::Initialize() {
  ForEachRemoteValue([this](const char* key, const auto& value) { defaults[key] = value; });
  SetValueDesign();
}

void RemoteConfigController::SetValueDesign() {
  ForEachRemoteValue(
      [this]<class T>(const char* key, T& value) { value = Remote(key, std::get<T>(defaults.at(key))); });
  PromotionConfig::Instance->DataSave(true);
}

}  // namespace vellora
