// Rows of the sale, offer and promotion sheets.
#pragma once

#include <string>

#include "engine/io/members.h"

namespace vellora::design {

struct SaleOffRow {
  int coin_sale_off = 0;
  VELLORA_MEMBERS(coin_sale_off)
};

/// A sale runs for six days from its date.
struct SaleWeekRow {
  int day = 0;
  int month = 0;
  int year = 0;
  int character_id = 0;
  VELLORA_MEMBERS(day, month, year, character_id)
};

struct OfferParamRow {
  int time_active = 0;
  int session_pop_up = 0;
  int pop_up_max_time = 0;
  std::string apple_id;
  std::string google_id;
  VELLORA_MEMBERS(time_active, session_pop_up, pop_up_max_time, apple_id, google_id)
};

struct OfferContentsRow {
  int coin = 0;
  int star = 0;
  int slo_mo = 0;
  VELLORA_MEMBERS(coin, star, slo_mo)
};

/// Row n is the pack of promotion type n.
struct PackRow {
  std::string name;
  int Duration = 0;
  std::string Store_ID;
  std::string Apple_ID;
  std::string Google_ID;
  std::string Price;
  std::string Worth;
  int Off = 0;  // discount in percent
  VELLORA_MEMBERS(name, Duration, Store_ID, Apple_ID, Google_ID, Price, Worth, Off)
};

/// Item kinds and their amounts; row n belongs to pack n.
struct PackContentsRow {
  std::string name;
  int main_Item_1 = 0;
  int m_value_1 = 0;
  int main_Item_2 = 0;
  int m_value_2 = 0;
  int main_Item_3 = 0;
  int m_value_3 = 0;
  int bonus_1 = 0;
  int b_value_1 = 0;
  int bonus_2 = 0;
  int b_value_2 = 0;
  int bonus_3 = 0;
  int b_value_3 = 0;
  int bonus_4 = 0;
  int b_value_4 = 0;
  int bonus_5 = 0;
  int b_value_5 = 0;
  VELLORA_MEMBERS(name, main_Item_1, m_value_1, main_Item_2, m_value_2, main_Item_3, m_value_3, bonus_1, b_value_1,
                  bonus_2, b_value_2, bonus_3, b_value_3, bonus_4, b_value_4, bonus_5, b_value_5)
};

/// Row n describes item kind n.
struct PackItemRow {
  int id = 0;
  std::string desc;
  std::string Uses;
  VELLORA_MEMBERS(id, desc, Uses)
};

/// One day of an offer rotation.
struct FlowRow {
  std::string Pack;
  VELLORA_MEMBERS(Pack)
};

}  // namespace vellora::design
