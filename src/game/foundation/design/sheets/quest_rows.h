// Rows of the quest and achievement sheets.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

/// Three rows in a row make a challenge group.
struct QuestRow {
  int challenge = 0;
  float score_multiplier = 0;  // read from a group's first row
  std::string quest_id;        // a row of quest_type
  int value = 0;               // the goal
  int value_2 = 0;             // minutes allowed, for trophy_06
  VELLORA_MEMBERS(challenge, score_multiplier, quest_id, value, value_2)
};

/// A kind of quest or achievement; its position is its number.
struct QuestTypeRow {
  std::string quest_id;
  std::string quest_description;  // {0} is the goal
  VELLORA_MEMBERS(quest_id, quest_description)
};

struct AchievementRow {
  std::string quest_ios_id;
  std::string quest_android_id;  // its id with the game service
  std::string quest_ios_type;    // a row of quest_achievement_type
  int quest_ios_value = 0;       // the goal
  int quest_ios_points = 0;
  VELLORA_MEMBERS(quest_ios_id, quest_android_id, quest_ios_type, quest_ios_value, quest_ios_points)
};

struct OldQuestRow {
  int challenge = 0;
  std::string quest_id;
  int value = 0;
  int value_2 = 0;
  VELLORA_MEMBERS(challenge, quest_id, value, value_2)
};

/// The goals, in metres, of one five-day ladder.
struct DailyQuestRow {
  int group = 0;
  int day_1 = 0;
  int day_2 = 0;
  int day_3 = 0;
  int day_4 = 0;
  int day_5 = 0;
  VELLORA_MEMBERS(group, day_1, day_2, day_3, day_4, day_5)
};

struct DailyDescriptionRow {
  std::string day_1;
  std::string day_2;
  std::string day_3;
  std::string day_4;
  std::string day_5;
  VELLORA_MEMBERS(day_1, day_2, day_3, day_4, day_5)
};

}  // namespace vellora::design
