// Rows of the sheets that shape a run: boosts, scoring, worlds and road chests.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

struct SingleUseRow {
  std::string name;
  std::string desc;
  int coin_price = 0;  // paid in stars, despite the name
  VELLORA_MEMBERS(name, desc, coin_price)
};

/// Row n is level n.
struct PowerUpLevelRow {
  int Lv = 0;
  int coin_price = 0;  // of reaching this level
  float value = 0;     // seconds, or a radius for the star magnet
  VELLORA_MEMBERS(Lv, coin_price, value)
};

struct HeadStartLevelRow {
  int Lv = 0;
  int coin_price = 0;
  int value = 0;      // metres credited
  int road_pass = 0;  // roads flown over
  VELLORA_MEMBERS(Lv, coin_price, value, road_pass)
};

/// Row n applies at speed 20 + n.
struct ScoreBySpeedRow {
  int speed = 0;
  float multiply_score = 0;
  VELLORA_MEMBERS(speed, multiply_score)
};

struct DifficultyRow {
  int difficult = 0;
  int point_to_reach_next_level = 0;  // the score that unlocks this row's difficulty
  VELLORA_MEMBERS(difficult, point_to_reach_next_level)
};

struct AreaRow {
  std::string Area;  // key
  std::string Name;
  int Segment_ID = 0;  // the segment at which it is reached
  std::string Notify;  // shown on reaching it
  VELLORA_MEMBERS(Area, Name, Segment_ID, Notify)
};

struct WorldRow {
  int num = 0;
  std::string world;
  std::string Area_to_unlock;  // an area of the first world
  int star = 0;                // price of unlocking it early
  VELLORA_MEMBERS(num, world, Area_to_unlock, star)
};

struct ChestParamRow {
  int play_time_to_spawn_chest = 0;  // runs between road chests
  VELLORA_MEMBERS(play_time_to_spawn_chest)
};

/// Row n applies on chest day n.
struct ChestPlaceRow {
  int day = 0;
  int seg = 0;
  VELLORA_MEMBERS(day, seg)
};

/// There are as many chests in a day as there are rows.
struct ChestOfDayRow {
  int number = 0;
  int chest_id = 0;
  VELLORA_MEMBERS(number, chest_id)
};

}  // namespace vellora::design
