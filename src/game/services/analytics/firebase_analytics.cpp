/*
 * Turns moments of the game into analytics events with at most one parameter. A facade method
 * makes a text of its argument and passes it to a constant Topic, which joins an event name to a
 * parameter name and calls FirebaseLogEvent, where availability is checked and the event is sent.
 * Analytics_Promotion_Performance skips the topics, because its parameter name depends on the
 * promotion. Small tables and the design sheets turn indices into readable names on the way.
 */
#include "game/services/analytics/firebase_analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "game/foundation/design/game_design.h"
#include "game/services/analytics/analytics_names.h"
#include "platform/services.h"

namespace vellora {
namespace {

using N = AnalyticsNames;

// An event with the one parameter that it carries.
struct Topic {
  // The pointers are borrowed, so they must point to text that outlives the topic, as string
  // literals and the AnalyticsNames constants do.
  const char* event;
  const char* parameter;

  // Lets a topic be called like a function: kTutorialStep("3") logs the event "Step_Tutorial" with
  // the parameter "Step" set to "3". It is const because the topics are constexpr.
  void operator()(const std::string& value) const { Firebase_Analytics::FirebaseLogEvent(event, parameter, value); }
};

// In each topic the event comes first and the parameter second. Both are plain character pointers,
// so a swapped pair would still compile.
constexpr Topic kInitState{N::Init_Game_State, N::State};
constexpr Topic kTutorialStep{N::Tutorial_State, N::Step};
constexpr Topic kSegmentDie{N::Tutorial_Segment_Die, N::Segment};
constexpr Topic kRoadDie{N::Tutorial_Road_Die, N::Road};
constexpr Topic kHunt{N::new_event_log, N::new_event_log_info};
constexpr Topic kRuns{N::world_run_numbers, N::world_run_number_event};
constexpr Topic kSocial{N::Facebook, N::State};
// The four cloud topics share one event and differ in the parameter, which keeps the steps of each
// service apart.
constexpr Topic kCloudAuth{N::Firebase_Log, "Firebase_Auth"};
constexpr Topic kCloudOwnRecord{N::Firebase_Log, "Firebase_Data_Get_Me"};
constexpr Topic kCloudFriends{N::Firebase_Log, "Firebase_Data_Get_Friend"};
constexpr Topic kCloudStorage{N::Firebase_Log, "Firebase_Storage"};
constexpr Topic kFreeGiftAd{N::video_ads_free_gift, N::status};
constexpr Topic kReviveWorld{N::revive_world, N::status};
constexpr Topic kReviveEvent{N::revive_Event, N::status};
constexpr Topic kDoubleAd{N::video_ads_double_event, N::status};
constexpr Topic kOffer{N::special_offer, N::status};
// The same event as kOffer under another parameter, so the number of plays does not mix with the
// "init" and "click" values.
constexpr Topic kOfferBought{N::special_offer, "buy_in_times_play"};
constexpr Topic kRating{N::Rating, "Star"};
constexpr Topic kReview{N::Rating, "Review"};
constexpr Topic kSpendCoins{N::spend_currency, N::coin};
constexpr Topic kSpendStars{N::spend_currency, N::star};
constexpr Topic kAdsNormal{N::ads_performance, N::Normal_Mode};
constexpr Topic kAdsEvent{N::ads_performance, N::Event_Mode};
constexpr Topic kAdsChest{N::ads_performance, N::Chest_In_Game};
constexpr Topic kPlayEvent{N::Play_Performance, N::Event_Mode};
constexpr Topic kPlayNormal{N::Play_Performance, N::Normal_Mode};
// The running speeds share one event, with one parameter for each mode.
constexpr Topic kSpeedEvent{N::Running_State, N::Event_Mode};
constexpr Topic kSpeedNormal{N::Running_State, "Mode_Basic_Normal"};
constexpr Topic kSpeedHard{N::Running_State, "Mode_Basic_Hard"};
constexpr Topic kSpeedInsane{N::Running_State, "Mode_Basic_Insane"};
constexpr Topic kCoins{N::Coin_Tracking, "coins"};
constexpr Topic kGifts{N::Gift_Tracking, "free_gift"};
constexpr Topic kBoosts{"Boosts_Performance", "Used"};
constexpr Topic kUnlockHard{"Unlock_Hard_Mode", "Day"};

// The position in a table is the index that callers pass, so moving an entry would rename what is
// reported for existing indices.
constexpr const char* kPowerUps[] = {"Coin Magnet", "Star Magnet", "Slo-Mo", "Double Score", "Head Start"};
// The empty entry holds the place of index 1 and keeps "Ice" at index 2.
constexpr const char* kWorlds[] = {"Dori", "", "Ice"};
// These names become parameter names, not values; see Analytics_Promotion_Performance.
constexpr const char* kPromotions[] = {"Head_Start",   "Double_Head_Start", "Coin_Magnet",   "Double_Coin_Magnet",
                                       "Slo_Mo",       "Double_Slo_Mo",     "Score_Doubler", "Double_Score_Doubler",
                                       "Best_Price",   "Double_Best_Price", "Best_Seller",   "Coin_Tripler",
                                       "Star_Doubler", "Remove_Ads",        "Collector"};
// Coin totals are reported as the lower edge of a bracket this wide, which keeps the number of
// different values small.
constexpr double kCoinBracket = 50;

// An index outside the table gives an empty name instead of reading past the end. For kPowerUps, 4
// gives "Head Start", while 5 and -1 give "". std::ssize is signed, so the comparison with an int
// is a signed one.
std::string NameIn(std::span<const char* const> names, int index) {
  return index >= 0 && index < std::ssize(names) ? names[index] : "";
}

// Works with any sheet that has totalData, an index operator and rows with a name. A row outside
// the sheet gives an empty name.
std::string NameInSheet(const auto& sheet, int row) { return row >= 0 && row < sheet.totalData ? sheet[row].name : ""; }

// The prefix stays even when the row is not found, so the value is then just "character - ".
std::string Character(int index) {
  return "character - " + NameInSheet(Design()._FileVellora_Character._SheetCharacter, index);
}

std::string Pet(int index) { return "pet - " + NameInSheet(Design()._FileVellora_Pets._SheetPets_des, index); }

// Puts the count into the value itself: "Star_Revive" with 2 tries becomes
// "Star_Revive_with_try_2", a value distinct from that of 3 tries.
std::string Try(const char* what, int tries) { return fmt::format("{}_with_try_{}", what, FormatN0(tries)); }

}  // namespace

void Firebase_Analytics::FirebaseLogEvent(const std::string& event, const std::string& parameter,
                                          const platform::Analytics::Value& value) {
  platform::Services* services = platform::Services::Find();
  // Both conditions are needed: the flag may still be false although the services exist, and the
  // services may be absent. An event stopped here is lost, since nothing stores it for later.
  if (!FirebaseAvailable || !services) return;
  platform::Analytics::Parameters parameters;
  // With an empty parameter name the event still goes out, but bare, and the value is discarded.
  if (!parameter.empty()) parameters.emplace_back(parameter, value);
  services->Events().Log(event, parameters);
}

// Reports state 1 and does nothing else; FirebaseAvailable must already be true for the event to
// leave.
void Firebase_Analytics::Init() { Analytics_Init_Game_State(1); }
void Firebase_Analytics::Analytics_Init_Game_State(int state) { kInitState(std::to_string(state)); }
void Firebase_Analytics::Analytics_Tutorial_Step(int step) { kTutorialStep(std::to_string(step)); }
void Firebase_Analytics::Analytics_Tutorial_Segment_Die(const std::string& segment) { kSegmentDie(segment); }
void Firebase_Analytics::Analytics_Tutorial_Road_Die(const std::string& road) { kRoadDie(road); }

// The hunt's moments share one event and one parameter, so a report tells them apart by the value.
void Firebase_Analytics::Analytics_free_start() { kHunt(N::free_start); }
void Firebase_Analytics::Analytics_star_start() { kHunt(N::star_start); }
void Firebase_Analytics::Analytics_chest_1() { kHunt(N::chest_1); }
void Firebase_Analytics::Analytics_chest_2() { kHunt(N::chest_2); }
void Firebase_Analytics::Analytics_chest_3() { kHunt(N::chest_3); }
void Firebase_Analytics::Analytics_revive_1() { kHunt(N::revive_1); }
void Firebase_Analytics::Analytics_revive_2() { kHunt(N::revive_2); }
void Firebase_Analytics::Analytics_revive_3() { kHunt(N::revive_3); }
void Firebase_Analytics::Analytics_normal_price() { kHunt(N::normal_price); }
void Firebase_Analytics::Analytics_jackpot_price() { kHunt(N::jackpot_price); }
void Firebase_Analytics::Analytics_run_finish() { kHunt(N::run_finish); }

void Firebase_Analytics::Analytics_Normal_Run() { kRuns(N::normal_run); }
void Firebase_Analytics::Analytics_Normal_Run_Retry() { kRuns(N::normal_run_retry); }
void Firebase_Analytics::Analytics_Normal_Run_Complete() { kRuns(N::normal_run_complete); }
void Firebase_Analytics::Analytics_Hard_Run() { kRuns(N::hard_run); }
void Firebase_Analytics::Analytics_Hard_Run_Retry() { kRuns(N::hard_run_retry); }
void Firebase_Analytics::Analytics_Hard_Run_Complete() { kRuns(N::hard_run_complete); }
void Firebase_Analytics::Analytics_Insane_Run() { kRuns(N::insane_run); }
void Firebase_Analytics::Analytics_Insane_Run_Retry() { kRuns(N::insane_run_retry); }
void Firebase_Analytics::Analytics_Insane_Run_Complete() { kRuns(N::insane_run_complete); }
void Firebase_Analytics::Analytics_1rd_Renive() { kRuns(N::_1st_revive); }
void Firebase_Analytics::Analytics_2rd_Renive() { kRuns(N::_2nd_revive); }
void Firebase_Analytics::Analytics_3rd_Revive() { kRuns(N::_3rd_revive); }
void Firebase_Analytics::Analytics_Star_Collected() { kRuns(N::star_collected); }
void Firebase_Analytics::Analytics_Magnet_Collected() { kRuns(N::magnet_collected); }
void Firebase_Analytics::Analytics_Slow_Mo_Triggered() { kRuns(N::slow_mo_triggered); }
void Firebase_Analytics::Analytics_Video_Recorded() { kRuns(N::video_recorded); }
void Firebase_Analytics::Analytics_Play_Performance_Event(bool paidWithStars) {
  kPlayEvent(paidWithStars ? "Play By Star" : "Play Free");
}
void Firebase_Analytics::Analytics_Play_Performance_Normal(int world) {
  // World 0 gives "Map - Dori" and world 2 gives "Map - Ice"; world 1 or an unknown index leaves
  // "Map - " alone.
  kPlayNormal("Map - " + NameIn(kWorlds, world));
}
void Firebase_Analytics::Analytics_Running_State_Event(float speed) { kSpeedEvent(FormatN0(speed)); }
void Firebase_Analytics::Analytics_Running_State_Mode_Basic_Normal(float speed) { kSpeedNormal(FormatN0(speed)); }
void Firebase_Analytics::Analytics_Running_State_Mode_Basic_Hard(float speed) { kSpeedHard(FormatN0(speed)); }
void Firebase_Analytics::Analytics_Running_State_Mode_Basic_Insane(float speed) { kSpeedInsane(FormatN0(speed)); }
void Firebase_Analytics::Analytics_Coin_Tracking(double coinsOfRun) {
  // Rounds down to a multiple of 50: 137 / 50 is 2.74, the floor is 2, and 100 is reported. 49
  // gives 0 and 50 gives 50.
  kCoins(FormatN0(std::floor(coinsOfRun / kCoinBracket) * kCoinBracket));
}
// An unknown power-up is still logged, with an empty value.
void Firebase_Analytics::Analytics_Using_Boosts(int powerUp) { kBoosts(NameIn(kPowerUps, powerUp)); }
void Firebase_Analytics::Analytics_Unlock_Hard(int loginDay) { kUnlockHard(std::to_string(loginDay)); }

void Firebase_Analytics::Analytics_Facebook(const std::string& step) { kSocial(step); }
void Firebase_Analytics::Analytics_Firebase_Authentication(const std::string& step) { kCloudAuth(step); }
void Firebase_Analytics::Analytics_Firebase_Database_GetME(const std::string& step) { kCloudOwnRecord(step); }
void Firebase_Analytics::Analytics_Firebase_Database_Get_Friend(const std::string& step) { kCloudFriends(step); }
void Firebase_Analytics::Analytics_Firebase_Storage(const std::string& step) { kCloudStorage(step); }

// The "init" and "click" values share a parameter, so a report can set one count against the
// other.
void Firebase_Analytics::Analytics_video_ads_free_gift_init() { kFreeGiftAd("ads_init"); }
void Firebase_Analytics::Analytics_video_ads_free_gift_click() { kFreeGiftAd("ads_click"); }
void Firebase_Analytics::Analytics_revive_world_init() { kReviveWorld("Init"); }
void Firebase_Analytics::Analytics_revive_world_star() { kReviveWorld("Star"); }
void Firebase_Analytics::Analytics_revive_world_Ads() { kReviveWorld("Video Ads"); }
void Firebase_Analytics::Analytics_revive_event_init() { kReviveEvent("Init"); }
void Firebase_Analytics::Analytics_revive_event_star() { kReviveEvent("Star"); }
void Firebase_Analytics::Analytics_revive_event_Ads() { kReviveEvent("Video Ads"); }
void Firebase_Analytics::Analytics_video_ads_double_event_init() { kDoubleAd("ads_init"); }
void Firebase_Analytics::Analytics_video_ads_double_event_click() { kDoubleAd("ads_click"); }
// Star and video revives go to the same parameter as No_Revive, so its values show how players of
// this mode answered.
void Firebase_Analytics::Analytics_Ads_Normal_revive_star(int tries) { kAdsNormal(Try("Star_Revive", tries)); }
void Firebase_Analytics::Analytics_Ads_Normal_revive_Ads(int tries) { kAdsNormal(Try("Ads_Revive", tries)); }
void Firebase_Analytics::Analytics_Ads_Normal_NoRevive() { kAdsNormal("No_Revive"); }
void Firebase_Analytics::Analytics_Ads_Event_revive_star(int tries) { kAdsEvent(Try("Star_Revive", tries)); }
void Firebase_Analytics::Analytics_Ads_Event_revive_Ads(int tries) { kAdsEvent(Try("Ads_Revive", tries)); }
void Firebase_Analytics::Analytics_Ads_Event_NoRevive() { kAdsEvent("No_Revive"); }
void Firebase_Analytics::Analytics_Ads_Chest_In_Game_Ads(int tries) { kAdsChest(Try("Open_Chest", tries)); }
void Firebase_Analytics::Analytics_Ads_Chest_In_Game_Skip() { kAdsChest("No_Open"); }

void Firebase_Analytics::Analytics_special_offer_init() { kOffer("init"); }
void Firebase_Analytics::Analytics_special_offer_click() { kOffer("click"); }
void Firebase_Analytics::Analytics_special_offer_buy_in_times_run(int plays) { kOfferBought(FormatN0(plays)); }
void Firebase_Analytics::Analytics_Promotion_Performance(int promotion, const std::string& answer) {
  // The promotion picks the parameter name and the answer is its value: promotion 0 with "yes"
  // logs "Head_Start" set to "yes". An index outside the table gives an empty name, and
  // FirebaseLogEvent then sends the event without the answer.
  FirebaseLogEvent(N::Promotion_Performance, NameIn(kPromotions, promotion), answer);
}
void Firebase_Analytics::Analytics_Gift_Tracking(int giftsOpened) { kGifts(FormatN0(giftsOpened)); }
void Firebase_Analytics::Analytics_game_ratingit(int stars) { kRating(std::to_string(stars)); }
// White space around the review is cut off first, and the result is made a std::string, which the
// topic takes.
void Firebase_Analytics::Analytics_game_review(const std::string& review) { kReview(std::string(Trim(review))); }

void Firebase_Analytics::Analytics_spend_coin_character(int character) { kSpendCoins(Character(character)); }
void Firebase_Analytics::Analytics_spend_coin_multi_shard_character(int character, int shards) {
  // For a character named "Rex" and 10 shards the value is "character - Rex _ number - 10".
  kSpendCoins(Character(character) + " _ number - " + FormatN0(shards));
}
void Firebase_Analytics::Analytics_spend_coin_upgrade_power_up(int powerUp) {
  // The prefix differs from that of Analytics_spend_Star_buy_power_up, so upgrades and purchases
  // stay distinct even without the currency.
  kSpendCoins("upgrade power - " + NameIn(kPowerUps, powerUp));
}
void Firebase_Analytics::Analytics_spend_Star_buy_power_up(int powerUp) {
  kSpendStars("power up - " + NameIn(kPowerUps, powerUp));
}
void Firebase_Analytics::Analytics_spend_star_character_skin(int character, int skin) {
  // Skins are counted from zero in the code and from one in the reports: skin 0 is sent as "Skin
  // 1".
  kSpendStars(Character(character) + " - Skin " + std::to_string(skin + 1));
}
void Firebase_Analytics::Analytics_spend_star_pet(int pet) { kSpendStars(Pet(pet)); }
// Reads the same table as Analytics_Play_Performance_Normal, so world 1 has no name here either.
void Firebase_Analytics::Analytics_spend_star_world(int world) { kSpendStars("world - " + NameIn(kWorlds, world)); }
void Firebase_Analytics::Analytics_spend_star_revive() { kSpendStars("revive"); }
void Firebase_Analytics::Analytics_spend_star_skip_event() { kSpendStars("skip event"); }

}  // namespace vellora
