// Rows of the reward sheets. A `percent` column is a weight in a draw; the weights need not add up to 100.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

struct BonusBoxRow {
  int coin = 0;
  int coin_no_character = 0;
  int star = 0;
  int time = 0;  // hours between boxes
  VELLORA_MEMBERS(coin, coin_no_character, star, time)
};

struct BonusCharacterRow {
  int character_index = 0;
  int skin_index = 0;
  int percent = 0;
  VELLORA_MEMBERS(character_index, skin_index, percent)
};

struct DailyRewardRow {
  int type = 0;  // 0 coins, else stars
  int value = 0;
  float percent = 0;
  VELLORA_MEMBERS(type, value, percent)
};

struct DailyRewardTimeRow {
  int time = 0;
  int percent_receive_character = 0;
  VELLORA_MEMBERS(time, percent_receive_character)
};

struct FreeGiftStepRow {
  int minutes = 0;      // the wait before this gift
  int reward_type = 0;  // 0 coins, else stars
  int value = 0;
  VELLORA_MEMBERS(minutes, reward_type, value)
};

struct NamedRewardRow {
  int type = 0;
  std::string name;
  int value = 0;
  float percent = 0;
  VELLORA_MEMBERS(type, name, value, percent)
};

struct CalendarDayRow {
  int day = 0;
  int type = 0;   // 0 coins, 1 stars, 2 shards, 3 a pet, 4 slow motion
  int value = 0;  // the amount, or the character or pet
  int shard = 0;
  VELLORA_MEMBERS(day, type, value, shard)
};

struct CalendarKindRow {
  int type = 0;
  std::string desc;
  VELLORA_MEMBERS(type, desc)
};

struct VipRow {
  int total_coin = 0;
  int total_star = 0;
  int multiply = 0;
  int days_of_access = 0;
  VELLORA_MEMBERS(total_coin, total_star, multiply, days_of_access)
};

struct ChestKindRow {
  int id = 0;
  std::string desc;
  VELLORA_MEMBERS(id, desc)
};

struct ChestRewardRow {
  int reward_id = 0;  // 0 coins, 1 stars, 2 slow motion, 3 magnet, 4 head start, 5 double score, 6 jackpot
  int value = 0;
  int percent = 0;
  VELLORA_MEMBERS(reward_id, value, percent)
};

struct EventChestRow {
  int box = 0;
  int distance_percent = 0;  // along the event road
  int free_time_in_a_day = 0;
  int star_price = 0;  // of a play; read from the first row
  int character_percent = 0;
  int min_shard = 0;
  int max_shard = 0;
  VELLORA_MEMBERS(box, distance_percent, free_time_in_a_day, star_price, character_percent, min_shard, max_shard)
};

struct SmallChestRow {
  int box = 0;
  int distance_percent = 0;
  int reward = 0;
  int value = 0;
  VELLORA_MEMBERS(box, distance_percent, reward, value)
};

struct EventWeekRow {
  int week = 0;
  int character_id = 0;  // -1 when the prize is a pet
  int pet_id = 0;
  VELLORA_MEMBERS(week, character_id, pet_id)
};

}  // namespace vellora::design
