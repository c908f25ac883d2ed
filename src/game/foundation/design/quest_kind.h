// The kinds of challenge quest. A kind's value is its row in the quest_type sheet.
#pragma once

// clang-format off
#define VELLORA_QUEST_KINDS(KIND) \
  KIND(land_01) KIND(land_02) KIND(land_03) KIND(land_04) \
  KIND(score_01) KIND(score_02) KIND(score_03) KIND(jump_01) \
  KIND(jump_02) KIND(jump_03) KIND(jump_04) KIND(jump_05) \
  KIND(jump_06) KIND(landtrick_01) KIND(landtrick_02) KIND(landtrick_03) \
  KIND(landtrick_04) KIND(landtrick_05) KIND(landtrick_06) KIND(landtrick_07) \
  KIND(landtrick_08) KIND(landtrick_09) KIND(landtrick_10) KIND(landtrick_11) \
  KIND(landtrick_12) KIND(coin_01) KIND(coin_02) KIND(coin_03) \
  KIND(coin_04) KIND(coin_05) KIND(coin_06) KIND(coin_07) \
  KIND(coinspent_01) KIND(coinspent_02) KIND(chasm_01) KIND(chasm_02) \
  KIND(chasm_03) KIND(survice_01) KIND(survice_02) KIND(cloud_01) \
  KIND(cloud_02) KIND(cloud_03) KIND(trophy_01) KIND(trophy_02) \
  KIND(trophy_03) KIND(trophy_04) KIND(trophy_05) KIND(combo_land_jump_01) \
  KIND(combo_land_jump_02) KIND(combo_land_jump_03) KIND(moment_land_jump_01) KIND(moment_land_jump_02) \
  KIND(moment_land_jump_03) KIND(moment_land_jump_04) KIND(moment_land_jump_05) KIND(moment_land_jump_06) \
  KIND(ziczac_01) KIND(ziczac_02) KIND(ziczac_03) KIND(combo_charm_land_01) \
  KIND(combo_charm_land_02) KIND(combo_charm_land_03) KIND(land_05) KIND(land_06) \
  KIND(jump_07) KIND(hit_sandfall_1) KIND(hit_sandfall_2) KIND(hit_sandfall_3) \
  KIND(hit_sandfall_4) KIND(bonus_score_01) KIND(bonus_score_02) KIND(treasure_box_01) \
  KIND(treasure_box_02) KIND(coin_08) KIND(trophy_06) KIND(run_not_touch_01) \
  KIND(single_touch_01) KIND(single_touch_02) KIND(single_touch_03) KIND(single_touch_04) \
  KIND(single_touch_05) KIND(single_touch_06) KIND(double_jump_01) KIND(double_jump_02) \
  KIND(double_jump_03) KIND(double_jump_04) KIND(double_jump_05) KIND(double_jump_06) \
  KIND(triple_jump_01) KIND(triple_jump_02) KIND(triple_jump_03) KIND(triple_jump_04) \
  KIND(triple_jump_05) KIND(triple_jump_06)
// clang-format on

namespace vellora {

// The list macro writes the enumerators in order, so each takes the next number from 0: `land_01`
// is 0 and `score_01` is 4. `GameDesign::QuestKindOf` casts a sheet row straight to this type, so
// the list must keep the order of the rows. Sorting it by name would break that, as `land_05` is
// 62 and not 4. Inserting a kind in the middle shifts all those after it; a new one goes at the
// end, along with its row.
enum class enumTypeQuest {
  // Lies outside the row numbers, and makes the first listed kind 0, since enumerators count on
  // from the one before.
  unknow = -1,
#define VELLORA_ENUMERATOR(id) id,
  // Each `KIND(id)` in the list expands to `id,`.
  VELLORA_QUEST_KINDS(VELLORA_ENUMERATOR)
#undef VELLORA_ENUMERATOR
};

}  // namespace vellora
