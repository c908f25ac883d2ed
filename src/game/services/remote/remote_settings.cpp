/*
 * Reads remote values through one constant table that fixes the type, the range and the source of
 * the default for each key. A getter first finds the row and checks that the call fits it, then
 * asks the store, and falls back to the default if the value is missing, of the wrong kind or out
 * of range. A wrong call thus throws, while a bad remote number only yields the default. Nothing
 * is cached, so two reads of a key can differ if the store changes between them.
 */
#include "game/services/remote/remote_settings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/text.h"
#include "platform/remote_store.h"
#include "platform/services.h"

namespace vellora {
namespace {

using Key = RemoteConfigConstant;
using Type = RemoteSettings::Type;
using Setting = RemoteSettings::Setting;

// 86400, the upper bound for waits that may last up to a day.
constexpr double kDaySeconds = 24 * 60 * 60;

// Both bounds are allowed values. They must lie within the range of int, because ReadInt casts
// without a further check.
constexpr Setting Int(std::string_view key, double least, double most, double fallback) {
  return {key, Type::Int, least, most, fallback};
}
// The final true says that the reader brings the default. The 0 before it is a filler that no
// getter returns, since Expect refuses such a row to the getters without a fallback.
constexpr Setting TunedInt(std::string_view key, double least, double most) {
  return {key, Type::Int, least, most, 0, {}, true};
}
// A default is returned without a range check, so the row itself has to name one that makes sense.
constexpr Setting Float(std::string_view key, double least, double most, double fallback) {
  return {key, Type::Float, least, most, fallback};
}
// The default is kept as 1.0 or 0.0, which GetBool compares with 0. The bounds are not consulted,
// because ReadBool does not go through InRange.
constexpr Setting Flag(std::string_view key, bool fallback) { return {key, Type::Bool, 0, 1, fallback ? 1.0 : 0.0}; }
// Texts have no bounds and are handed on as they arrive, so a reader that needs a certain form
// must check it, as RemoteConfigController does for the login days.
constexpr Setting Text(std::string_view key, std::string_view fallback) { return {key, Type::Text, 0, 0, 0, fallback}; }
constexpr Setting TunedText(std::string_view key) { return {key, Type::Text, 0, 0, 0, {}, true}; }

// Every setting that the game reads. The keys that no reader asks for have no line.
constexpr Setting kSettings[] = {
    // Tuning values, whose defaults are the values in force.
    TunedInt(Key::special_offer_session_pp, 0, 100),
    TunedInt(Key::special_offer_max_pp, 0, 100),
    TunedText(Key::special_offer_day_login),
    TunedInt(Key::vip_max_coin, 0, 1'000'000),
    TunedInt(Key::vip_max_star, 0, 100'000),
    TunedInt(Key::vip_max_day, 0, 365),
    TunedInt(Key::daily_reward_time_reset, 0, 23),
    // A revive never costs more than 30 stars, however it is priced.
    TunedInt(Key::star_revive_start, 0, 30),
    TunedInt(Key::star_revive_increase, 0, 30),
    {Key::android_time_show_ads, Type::Float, 0, kDaySeconds, 0, {}, true},

    // The promotion catalogue's texts, whose defaults are the stored ones.
    TunedText(Key::vqx_Head_Start_Pack),
    TunedText(Key::vqx_Double_Head_Start_Pack),
    TunedText(Key::vqx_Coin_Magnet_Pack),
    TunedText(Key::vqx_Double_Coin_Magnet_Pack),
    TunedText(Key::vqx_Slo_Mo_Pack),
    TunedText(Key::vqx_Double_Slo_Mo_Pack),
    TunedText(Key::vqx_Score_Doubler_Pack),
    TunedText(Key::vqx_Double_Score_Doubler_Pack),
    TunedText(Key::vqx_Best_Price_Pack),
    TunedText(Key::vqx_Double_Best_Price_Pack),
    TunedText(Key::vqx_Best_Seller_Pack),
    TunedText(Key::vqx_Coin_Tripler_Pack),
    TunedText(Key::vqx_Star_Doubler_Pack),
    TunedText(Key::vqx_Remove_Ads_Pack),
    TunedText(Key::vqx_Collector_Pack),
    TunedText(Key::vqx_daily_flow),
    TunedText(Key::vqx_retention_flow),

    // Cross-promotion: the shipped lists are the settings'.
    TunedText(Key::key_store_url_android),
    TunedText(Key::key_image_url_android),
    TunedText(Key::key_icon_url_android),
    Flag(Key::key_show_bool_android, true),

    Int(Key::count_run_show_rating, 0, 1000, 2),
    Float(Key::distance_run_show_rating, 0, 1e6, 2000),
    Flag(Key::show_popup_rating, true),
    Int(Key::MAX_ADS_IN_DAY, 0, 1000, 30),
    Int(Key::COUNT_PLAY_SHOW_PROMO_1, 0, 10'000, 4),
    Int(Key::COUNT_PLAY_SHOW_PROMO_2, 0, 10'000, 8),
    Flag(Key::enable_chest_click, false),
    // Too short a wait closes every video before it can open.
    Float(Key::ads_timeout, 0.5, 60, 3),
    // An address that is no web address opens the shipped page.
    Text(Key::url_term_of_service, ""),
    Text(Key::url_policy, ""),
    Flag(Key::enable_auto_login, true),
    // Road pieces kept ahead on low quality: 1 on Android, 2 on iOS. High quality keeps 5.
    TunedInt(Key::road_cached_low_quality, 1, 5),
    Text(Key::special_event_config_new, ""),
    Int(Key::time_run_enable_event, 0, 10'000, 8),

    // The road chests: seconds of play before the first and between the later ones, and how many a day brings; for
    // the players in no group and for those in the group.
    Float("min_init_time_chest", 0, kDaySeconds, 10),
    Float("max_init_time_chest", 0, kDaySeconds, 10),
    Float("min_respawn_time_chest", 0, kDaySeconds, 50),
    Float("max_respawn_time_chest", 0, kDaySeconds, 50),
    Int("min_road_chest_per_day", 0, 100, 10),
    Int("max_road_chest_per_day", 0, 100, 10),
    Float("min_init_time_chest_PU", 0, kDaySeconds, 10),
    Float("max_init_time_chest_PU", 0, kDaySeconds, 10),
    Float("min_respawn_time_chest_PU", 0, kDaySeconds, 50),
    Float("max_respawn_time_chest_PU", 0, kDaySeconds, 50),
    Int("min_road_chest_per_day_pu", 0, 100, 5),
    Int("max_road_chest_per_day_pu", 0, 100, 5),
};

// Without services the caller gets a default Value and no exception.
platform::RemoteStore::Value Read(std::string_view key) {
  platform::Services* services = platform::Services::Find();
  return services ? services->Remote().Find(key) : platform::RemoteStore::Value{};
}

// A remote-config service delivers every value as text, and its client turns "4" into 4 where a number is wanted.
std::optional<double> ReadNumber(std::string_view key) {
  // Takes a number as it is, or a text that is a number from end to end once trimmed: " 4 " gives
  // 4, while "4x" and an empty text give nothing.
  const platform::RemoteStore::Value value = Read(key);
  if (const double* number = std::get_if<double>(&value)) return *number;
  const std::string* text = std::get_if<std::string>(&value);
  if (!text) return std::nullopt;
  const std::string_view digits = Trim(*text);
  double number = 0;
  // from_chars reports no error when it stops early: for "4x" it yields 4 with the end at the x.
  // Hence the comparison with the end of the text.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? std::optional(number)
                                                                                         : std::nullopt;
}

// Finds mistakes in the calling code before the store is asked. GetFloat on a row made by Int
// throws std::logic_error, and so does GetInt without a fallback on one made by TunedInt. An
// unknown key throws std::out_of_range from Find.
const Setting& Expect(std::string_view key, Type type, bool readerDefault) {
  const Setting& setting = RemoteSettings::Find(key);
  if (setting.type != type || setting.readerDefault != readerDefault) {
    throw std::logic_error("The remote setting " + std::string(key) + " is read as what it is not, or with a default " +
                           (readerDefault ? "that it does not take" : "of its own"));
  }
  return setting;
}

// NaN falls outside every range.
std::optional<double> InRange(const Setting& setting) {
  const std::optional<double> number = ReadNumber(setting.key);
  // The whole test is negated because comparisons with NaN are false; asking for "less or greater"
  // would let NaN through. A value outside is dropped, not clamped: an ads_timeout of 0.2 gives
  // the default 3, not 0.5.
  if (!number || !(*number >= setting.least && *number <= setting.most)) return std::nullopt;
  // A fraction is refused, not rounded: 2.5 gives the default, while "4.0" counts as 4.
  if (setting.type == Type::Int && *number != std::trunc(*number)) return std::nullopt;
  return number;
}

// InRange has already shown the number to be whole and within the row's bounds, so the cast loses
// nothing.
int ReadInt(const Setting& setting, int fallback) {
  const std::optional<double> number = InRange(setting);
  return number ? static_cast<int>(*number) : fallback;
}

// The range is checked on the double, before it is narrowed.
float ReadFloat(const Setting& setting, float fallback) {
  const std::optional<double> number = InRange(setting);
  return number ? static_cast<float>(*number) : fallback;
}

// Only a value held as a bool counts; the text "true" or the number 1 gives the fallback.
bool ReadBool(const Setting& setting, bool fallback) {
  const platform::RemoteStore::Value value = Read(setting.key);
  const bool* flag = std::get_if<bool>(&value);
  return flag ? *flag : fallback;
}

// An empty text in the store is still a value and does not bring the fallback.
std::string ReadText(const Setting& setting, std::string_view fallback) {
  const platform::RemoteStore::Value value = Read(setting.key);
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : std::string(fallback);
}

}  // namespace

// The table has static lifetime, so this span and the references from Find stay valid for the
// whole run.
std::span<const Setting> RemoteSettings::Table() { return kSettings; }

// Compares the exact text, case included. If two rows had the same key, the first would win.
const Setting& RemoteSettings::Find(std::string_view key) {
  for (const Setting& setting : kSettings) {
    if (setting.key == key) return setting;
  }
  throw std::out_of_range("No remote setting is called " + std::string(key));
}

// The getters without a fallback serve the rows whose default stands in the table.
int RemoteSettings::GetInt(std::string_view key) {
  const Setting& setting = Expect(key, Type::Int, false);
  return ReadInt(setting, static_cast<int>(setting.number));
}

float RemoteSettings::GetFloat(std::string_view key) {
  const Setting& setting = Expect(key, Type::Float, false);
  return ReadFloat(setting, static_cast<float>(setting.number));
}

bool RemoteSettings::GetBool(std::string_view key) {
  const Setting& setting = Expect(key, Type::Bool, false);
  return ReadBool(setting, setting.number != 0);
}

std::string RemoteSettings::GetString(std::string_view key) {
  const Setting& setting = Expect(key, Type::Text, false);
  return ReadText(setting, setting.text);
}

// The getters with a fallback serve the rows whose default the reader brings.
// RemoteConfigController passes the value it saved in Initialize, so a setting that has vanished
// returns to the original and not to the last remote value.
int RemoteSettings::GetInt(std::string_view key, int fallback) {
  return ReadInt(Expect(key, Type::Int, true), fallback);
}

// android_time_show_ads is the one row of this kind. It is written out in full in the table, as
// the Tuned helpers make only whole numbers and texts.
float RemoteSettings::GetFloat(std::string_view key, float fallback) {
  return ReadFloat(Expect(key, Type::Float, true), fallback);
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) {
  return ReadBool(Expect(key, Type::Bool, true), fallback);
}

// The fallback is copied into the result, so its characters need to last only for the call.
std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) {
  return ReadText(Expect(key, Type::Text, true), fallback);
}

}  // namespace vellora
