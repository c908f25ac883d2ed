/*
 * Sends the labelled analytics events straight to the platform's event log. Each public method
 * fixes one event name, packs its arguments into labelled parameters and calls Send, which is the
 * single way out of this code. Nothing is stored between calls, so the methods can be called in
 * any order. Where several ids belong together, some methods also join them into one text.
 */
#include "game/services/analytics/engine_analytics_lumo_helper.h"

#include <fmt/format.h>

#include "platform/analytics.h"
#include "platform/services.h"

namespace vellora {
namespace {

// Without platform services the event is dropped, not queued, so callers need no check of their
// own. The parameters default to none, for events whose name says everything.
void Send(const char* event, const platform::Analytics::Parameters& parameters = {}) {
  if (platform::Services* services = platform::Services::Find()) services->Events().Log(event, parameters);
}

}  // namespace

void EngineAnalyticsLumoHelper::AnalyticUserBuyCharacter(int id) {
  // The label is sent exactly as written, colon and trailing space included, so editing it changes
  // the parameter name in the reports. The same holds for the labels below.
  Send("User_Buy_Character", {{"CharacterID: ", id}});
}

void EngineAnalyticsLumoHelper::AnalyticUserRate() { Send("User_Rating"); }

void EngineAnalyticsLumoHelper::AnalyticUserReviveWithGold(int gold) {
  Send("User_Revive_With_Gold", {{"Revive Gold: ", gold}});
}

void EngineAnalyticsLumoHelper::AnalyticUserReviveWithAds() { Send("User_Revive_With_Ads"); }

void EngineAnalyticsLumoHelper::AnalyticUserBuyTresureChest(int id) {
  Send("User_Buy_Treasure_Chest", {{"Tresure Chest: ", id}});
}

void EngineAnalyticsLumoHelper::AnalyticUserCompleteDailyQuest() { Send("User_Complete_Daily_Quest"); }

void EngineAnalyticsLumoHelper::AnalyticUserInDailyQuestGroup(int group) {
  Send("User_Quest_Group", {{"Daily QUest Group ID: ", group}});
}

void EngineAnalyticsLumoHelper::AnalyticUserOpenShop(double gold) { Send("User_Open_Shop", {{"Total Gold: ", gold}}); }

void EngineAnalyticsLumoHelper::AnalyticUserBuySomething(const std::string& product) {
  Send("User_Buy_Something", {{"Name Product: ", product}});
}

// The ids go out separately and also as one text, so that a report can count pairs: quest 3 in
// group 2 adds "Quest ID: 3 Group ID: 2".
void EngineAnalyticsLumoHelper::AnalyticUserSkipQuest(int quest, int group) {
  Send("User_Skip_Quest", {{"Skipped Quest ID: ", quest},
                           {"Skipped QUest Challenge: ", group},
                           {"Skipped Quest ID + Group ID: ", fmt::format("Quest ID: {} Group ID: {}", quest, group)}});
}

void EngineAnalyticsLumoHelper::AnalyticUserBestScore(double score) {
  Send("User_Best_Score", {{"Best Score: ", score}});
}

void EngineAnalyticsLumoHelper::AnalyticUserBestDistance(double distance) {
  Send("User_Best_Distance", {{"Best Distance: ", distance}});
}

void EngineAnalyticsLumoHelper::AnalyticUserCompleteAchievementQuest(int id) {
  Send("User_Complete_Achievement_Quest", {{"Achievement Quest ID: ", id}});
}

void EngineAnalyticsLumoHelper::AnalyticUserCompleteGroupQuest(int id) {
  Send("User_Complete_Group_Quest", {{"Conplete Group Quest ID: ", id}});
}

void EngineAnalyticsLumoHelper::AnalyticUserDieAtRoad(int road) { Send("User_Die_At_Road", {{"Die RoadID: ", road}}); }

// The id is sent as a number and again inside the joined text. Id 4, name "Rex" and skin 1 give
// "Character ID: 4 Character Name: Rex Character Skin ID: 1".
void EngineAnalyticsLumoHelper::AnalyticUserPlayingCharacter(int id, const std::string& name, int skin) {
  Send("User_Playing_Character",
       {{"Playing Character ID: ", id},
        {"Playing Character ID + Character Name + Character Skin ID: ",
         fmt::format("Character ID: {} Character Name: {} Character Skin ID: {}", id, name, skin)}});
}

void EngineAnalyticsLumoHelper::AnalyticUserCompleteDailyQuestNew(int id) {
  Send("User_Complete_Daily_Quest_New", {{"Complete Daily Quest ID New: ", id}});
}

// The id is sent as text here, while AnalyticUserOpenBoxBonus sends it as a number under another
// event name.
void EngineAnalyticsLumoHelper::AnalyticUserOpenBonusBox(int id) {
  Send("User_Open_Bonus_Box", {{"ID Bonus Box: ", std::to_string(id)}, {"ID Bonus Box Test: ", "TEST"}});
}

void EngineAnalyticsLumoHelper::AnalyticUserCompleteDailyQuest10Day(int id) {
  Send("User_Complete_Daily_Quest_10_Day", {{"Complete Daily Quest 10 Day: ", id}});
}

void EngineAnalyticsLumoHelper::AnalyticUserOpenBoxBonus(int id) {
  Send("User_Open_Box_Bonus", {{"ID Box Bonus: ", id}});
}

// Both numbers travel in a single text parameter: level 2 and quest 5 give "Skipped Challenge: 2,
// Quest ID: 5".
void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_SKIP_QUEST(int level, int quest) {
  Send("Android_User_Skip_Quest",
       {{"Skipped Quest: ", fmt::format("Skipped Challenge: {}, Quest ID: {}", level, quest)}});
}

void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_PLAYING_CHARACTER(const std::string& name, int skin) {
  Send("Android_User_Playing_Character", {{"Playing Character: ", fmt::format("Name: {}, Skin ID: {}", name, skin)}});
}

// Uses the same label as AnalyticUserDieAtRoad; the event name alone tells the two apart.
void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_DIE_AT_ROAD(int road) {
  Send("Android_User_Die_At_Road", {{"Die RoadID: ", road}});
}

// The segment number is part of the event name, so there is no parameter to carry it. Reporting a
// further segment this way takes a new method and a new event.
void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_DIE_AT_SEGMENT_01() { Send("Android_User_Die_At_Segment_01"); }

void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_TOTAL_PLAY() { Send("Android_User_Total_Play"); }

void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_COMPLETE_QUEST(int level) {
  Send("Android_User_Complete_Quest", {{"Complete RoadID: ", level}});
}

void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_01() { Send("Android_User_Pass_Segment_01"); }

void EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_02() { Send("Android_User_Pass_Segment_02"); }

}  // namespace vellora
