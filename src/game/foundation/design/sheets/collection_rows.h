// Rows of the character, pet and relic sheets. The position of a row is the id of what it describes.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

struct CharacterRow {
  int Index_In_game = 0;  // the number in its model and avatar names
  std::string name;
  int type = 0;  // 0 plain, 4 hidden until owned, 5 road shards, 6 road and chest shards
  int coin_price = 0;
  int skin_1 = 0;  // price in stars; 0 when there is no such skin
  int skin_2 = 0;
  int skin_3 = 0;
  VELLORA_MEMBERS(Index_In_game, name, type, coin_price, skin_1, skin_2, skin_3)
};

struct CharacterTextRow {
  std::string name;
  std::string description;
  VELLORA_MEMBERS(name, description)
};

struct ShardRow {
  int id = 0;
  std::string name;
  std::string rarity;
  int shard = 0;           // how many unlock the character
  int coin_per_shard = 0;  // 0 when missing shards are sold for stars
  int star_per_shard = 0;
  VELLORA_MEMBERS(id, name, rarity, shard, coin_per_shard, star_per_shard)
};

struct PetRow {
  int Index_In_Game = 0;
  std::string name;
  int type = 0;         // 0 always listed; otherwise only once owned
  int star = 0;         // price
  int skill_1 = 0;      // 0 coins, 1 stars, 2 lure; negative for none
  int skill_1_lvl = 0;  // row of the skill's level sheet
  int skill_2 = 0;
  int skill_2_lvl = 0;
  int skill_3 = 0;
  int skill_3_lvl = 0;
  VELLORA_MEMBERS(Index_In_Game, name, type, star, skill_1, skill_1_lvl, skill_2, skill_2_lvl, skill_3, skill_3_lvl)
};

struct CoinBoosterLevelRow {
  int Lv = 0;
  int star_price = 0;
  float value = 0;  // added to the coin multiplier
  VELLORA_MEMBERS(Lv, star_price, value)
};

struct PetSkillLevelRow {
  int Lv = 0;
  int star_price = 0;
  int value = 0;  // chance in percent
  VELLORA_MEMBERS(Lv, star_price, value)
};

struct RelicOwnerRow {
  int character_id = 0;
  int relic_id = 0;
  VELLORA_MEMBERS(character_id, relic_id)
};

struct RelicRow {
  int id = 0;
  std::string relic;  // its name
  std::string desc;   // {0} is multiply_score
  float multiply_score = 0;
  std::string quest;  // {0} is the goal, {1} the character's name
  int value = 0;      // the goal
  int old_value = 0;  // the goal before it last changed
  VELLORA_MEMBERS(id, relic, desc, multiply_score, quest, value, old_value)
};

}  // namespace vellora::design
