// The older analytics events, which carry labelled sets of parameters and need no cloud platform.
#pragma once

#include <string>

namespace vellora {

// The class holds no state and its methods are static, so no instance is needed. A call returns
// nothing, and the caller cannot learn whether the event was sent.
class EngineAnalyticsLumoHelper {
 public:
  static void AnalyticUserBuyCharacter(int id);
  static void AnalyticUserRate();
  static void AnalyticUserReviveWithGold(int gold);
  static void AnalyticUserReviveWithAds();
  static void AnalyticUserBuyTresureChest(int id);
  static void AnalyticUserCompleteDailyQuest();
  static void AnalyticUserInDailyQuestGroup(int group);
  static void AnalyticUserOpenShop(double gold);
  static void AnalyticUserBuySomething(const std::string& product);
  // The quest comes before the group here, whereas ANALYTIC_ANDROID_USER_SKIP_QUEST takes the
  // quest last. The arguments are plain ints, so the compiler accepts them swapped.
  static void AnalyticUserSkipQuest(int quest, int group);
  static void AnalyticUserBestScore(double score);
  static void AnalyticUserBestDistance(double distance);
  static void AnalyticUserCompleteAchievementQuest(int id);
  static void AnalyticUserCompleteGroupQuest(int id);
  static void AnalyticUserDieAtRoad(int road);
  static void AnalyticUserPlayingCharacter(int id, const std::string& name, int skin);
  // Reports its own event and does not also trigger AnalyticUserCompleteDailyQuest.
  static void AnalyticUserCompleteDailyQuestNew(int id);
  // Differs from AnalyticUserOpenBoxBonus only in word order, yet the two report different events.
  static void AnalyticUserOpenBonusBox(int id);
  static void AnalyticUserCompleteDailyQuest10Day(int id);
  static void AnalyticUserOpenBoxBonus(int id);
  static void ANALYTIC_ANDROID_USER_SKIP_QUEST(int level, int quest);
  static void ANALYTIC_ANDROID_USER_PLAYING_CHARACTER(const std::string& name, int skin);
  static void ANALYTIC_ANDROID_USER_DIE_AT_ROAD(int road);
  static void ANALYTIC_ANDROID_USER_DIE_AT_SEGMENT_01();
  static void ANALYTIC_ANDROID_USER_TOTAL_PLAY();
  static void ANALYTIC_ANDROID_USER_COMPLETE_QUEST(int level);
  static void ANALYTIC_ANDROID_USER_PASS_SEGMENT_01();
  static void ANALYTIC_ANDROID_USER_PASS_SEGMENT_02();
};

}  // namespace vellora
