// What the game takes for granted about the design sheets.
#include <algorithm>
#include <chrono>
#include <regex>

#include <fmt/format.h>

#include "bake/design/csv.h"
#include "bake/design/design_baker.h"
#include "game/foundation/design/quest_kind.h"

namespace vellora::bake {
namespace {

using namespace design;

// Ties several sheets together: Character, its two companion sheets and both relic sheets must
// have this many rows, and columns that point at a character must stay below it. Adding a
// character means changing all of these at once.
constexpr int kCharacterCount = 38;  // as many as there are relics with an effect
// Rows of each booster and power-up level sheet. The highest level a pet skill may have is one
// less, 9.
constexpr int kLevelCount = 10;
// Stands for "no real upper limit" where InRange still has to refuse negative numbers: it lets 0
// to 1048575 through.
constexpr int kAny = 1 << 20;

// Quotes each id and adds a comma, so the list in quest_kind.h becomes an array of names in the
// same order. CheckQuests compares that order with the sheet row by row.
#define VELLORA_NAME(id) #id,
constexpr std::string_view kQuestKinds[] = {VELLORA_QUEST_KINDS(VELLORA_NAME)};
#undef VELLORA_NAME
// The order counts: row i of quest_achievement_type must carry entry i.
constexpr std::string_view kAchievementKinds[] = {"time_01", "score_01", "score_02", "jump_01",
                                                  "land_01", "coin_01",  "trophy_01"};
// Nothing in a run advances these, or they complete by themselves.
constexpr std::string_view kUnplayableKinds[] = {"jump_05", "jump_06",       "coinspent_01", "cloud_",
                                                 "ziczac_", "treasure_box_", "trophy_"};
// A rotation can name every pack but these two.
constexpr int kUnnamedPacks[] = {11, 12};

/// A sheet under its name, for the message when a rule is broken.
template <class Row>
class Checked {
 public:
  // Keeps a view of the name and a reference to the sheet, copying neither. A checker is therefore
  // used up within one statement: a name built by fmt::format, as for the chests, lives only until
  // that statement ends.
  Checked(std::string_view name, const Sheet<Row>& sheet) : _name(name), _sheet(sheet) {}

  // The other rules end up here. The first broken one throws and ends the bake, so a rule further
  // along a chain may rely on those before it, such as a row count that keeps an index in bounds.
  Checked Require(bool holds, std::string_view rule) const {
    if (!holds) throw TableError(fmt::format("{}.csv: {}", _name, rule));
    return *this;
  }

  Checked Exactly(int count) const {
    return Require(_sheet.totalData == count, fmt::format("needs exactly {} rows", count));
  }

  Checked AtLeast(int count) const {
    return Require(_sheet.totalData >= count, fmt::format("needs at least {} rows", count));
  }

  /// `test` takes a row, and its position if it likes.
  Checked Each(std::string_view rule, auto test) const {
    // An empty sheet passes, since there is no row to fail. Where rows are needed, the chain must
    // also have AtLeast, Exactly or Weighted.
    for (int i = 0; i < _sheet.totalData; ++i) {
      bool holds;
      // Chosen while compiling: a test that can be called with a row and a number gets both, and
      // the branch not taken is dropped, so a test with one parameter still compiles.
      if constexpr (requires { test(_sheet[i], i); }) {
        holds = test(_sheet[i], i);
      } else {
        holds = test(_sheet[i]);
      }
      // The row in the message counts from 0, like the position given to the test.
      Require(holds, fmt::format("row {}: {}", i, rule));
    }
    return *this;
  }

  // The bound itself is refused, and so are negative numbers: with a count of 7 the column may
  // hold 0 to 6.
  Checked Below(int Row::*column, int count, std::string_view rule) const {
    return Each(rule, [&](const Row& row) { return row.*column >= 0 && row.*column < count; });
  }

  /// The text has a placeholder for each of so many arguments, and no other braces.
  Checked Takes(std::string Row::*column, int count) const {
    // Two tests are needed. For a count of 2 the search wants "{0" and "{1" somewhere in the text,
    // which proves that both are used; HasOnlyPlaceholders then refuses unfinished ones, higher
    // numbers and stray braces.
    return Each(fmt::format("a text must have {} placeholders", count), [&](const Row& row) {
      bool hasAll = true;
      for (int i = 0; i < count; ++i) hasAll &= (row.*column).find(fmt::format("{{{}", i)) != std::string::npos;
      return hasAll && HasOnlyPlaceholders(row.*column, count);
    });
  }

  // An empty sheet adds up to 0 and fails, so no row count is needed beside this rule. The total
  // alone is not enough: weights of 5 and -1 add up to 4, and only the second rule refuses them.
  Checked Weighted() const {
    float total = 0;
    for (const Row& row : _sheet) total += static_cast<float>(row.percent);
    return Require(total > 0, "the weights must add up to more than 0").Each("negative weight", [](const Row& row) {
      return row.percent >= 0;
    });
  }

  // Removes the well-formed placeholders and looks for a brace in what remains. For a count of 2
  // the pattern is \{[0-1](:\w+)?\}, so "{0} of {1:N0}" passes, while "{2}" keeps its braces and
  // fails. The range is a single digit, so the count must be from 1 to 10. A text without
  // placeholders passes too.
  static bool HasOnlyPlaceholders(const std::string& text, int count) {
    const std::regex placeholder(fmt::format(R"(\{{[0-{}](:\w+)?\}})", count - 1));
    return std::regex_replace(text, placeholder, "").find_first_of("{}") == std::string::npos;
  }

 private:
  std::string_view _name;
  const Sheet<Row>& _sheet;
};

// The column is a projection: a member pointer for a sheet of rows, or std::identity for a plain
// array of names.
bool Holds(const auto& sheet, auto column, const auto& value) { return std::ranges::count(sheet, value, column) > 0; }

// The count itself is out of range: with 38, the indexes 0 to 37 pass.
bool InRange(int index, int count) { return index >= 0 && index < count; }

// Index 0 counts for every character, and each price other than 0 adds one. Prices of 500, 900 and
// 0 give 3, so skin indexes 0 to 2 exist. This works as a bound only because CheckCharacters
// refuses gaps between the prices.
int SkinCount(const CharacterRow& row) { return 1 + (row.skin_1 != 0) + (row.skin_2 != 0) + (row.skin_3 != 0); }

void CheckQuests(const DesignFiles& files) {
  const auto& file = files._FileVellora_Challenges;
  // Exactly has to come before the order rule, which reads kQuestKinds at the row's position and
  // would run past its end on a longer sheet.
  Checked("Challenges/quest_type", file._Sheetquest_type)
      .Exactly(std::size(kQuestKinds))
      .Each("out of the order of quest_kind.h", [](auto& row, int i) { return row.quest_id == kQuestKinds[i]; })
      .Each("an unknown placeholder", [](auto& row) {
        // Only trophy_06 may use {1} as well as {0}. The text need not contain either.
        return Checked<QuestTypeRow>::HasOnlyPlaceholders(row.quest_description, row.quest_id == "trophy_06" ? 2 : 1);
      });
  // AtLeast is not covered by the groups of three: an empty sheet has 0 rows, and 0 % 3 is 0.
  Checked("Challenges/quest_design", file._Sheetquest_design)
      .AtLeast(3)
      .Require(file._Sheetquest_design.totalData % 3 == 0, "the rows must make whole groups of three")
      .Each("unknown quest_id", [](auto& row) { return Holds(kQuestKinds, std::identity(), row.quest_id); })
      .Each("this kind cannot be played",
            [](auto& row) {
              // Compares beginnings, so "trophy_" shuts out a whole family, trophy_06 included,
              // while "jump_05" leaves the other jump kinds playable.
              return std::ranges::none_of(kUnplayableKinds, [&](auto kind) { return row.quest_id.starts_with(kind); });
            })
      .Each("the goal must be above 0", [](auto& row) { return row.value > 0; });
  // Achievements have their own list of kinds, apart from the quests: trophy_01 is fine here
  // although quest_design refuses it.
  Checked("Challenges/quest_achievement_type", file._Sheetquest_achievement_type)
      .Exactly(std::size(kAchievementKinds))
      .Each("out of order", [](auto& row, int i) { return row.quest_id == kAchievementKinds[i]; });
  Checked("Challenges/achievements", file._Sheetachievements).Each("unknown quest_ios_type", [](auto& row) {
    return Holds(kAchievementKinds, std::identity(), row.quest_ios_type);
  });
  Checked("DailyQuest/Daily_Quest", files._FileVellora_DailyQuest._SheetDaily_Quest).Exactly(5);
}

void CheckCharacters(const DesignFiles& files) {
  constexpr std::string_view kRarities[] = {"common", "rare", "legendary", "epic"};
  const auto& file = files._FileVellora_Character;
  // The rule on the first character looks at row 0 alone and lets the others through. Skin prices
  // must fill up from the left, 0 meaning no skin: 500, 900, 0 passes and 500, 0, 900 fails.
  // SkinCount depends on that.
  Checked("Character/Character", file._SheetCharacter)
      .Exactly(kCharacterCount)
      .Each("Index_In_game must be the row + 1", [](auto& row, int i) { return row.Index_In_game == i + 1; })
      .Each("the first character must be free",
            [](auto& row, int i) { return i > 0 || (row.type == 0 && row.coin_price == 0); })
      .Each("a gap in the skin prices",
            [](auto& row) { return (row.skin_1 || !row.skin_2) && (row.skin_2 || !row.skin_3); });
  Checked("Character/Character_Des", file._SheetCharacter_Des).Exactly(kCharacterCount);
  // Here the id counts from 0, unlike Index_In_game, which counts from 1. One of the two prices
  // may be 0, but not both.
  Checked("Character/Character_shard", file._SheetCharacter_shard)
      .Exactly(kCharacterCount)
      .Each("id must be the row", [](auto& row, int i) { return row.id == i; })
      .Each("unknown rarity", [&](auto& row) { return Holds(kRarities, std::identity(), row.rarity); })
      .Each("shards need a number and a price",
            [](auto& row) { return row.shard > 0 && (row.coin_per_shard > 0 || row.star_per_shard > 0); });

  // Both columns must equal the row, so one index serves for a character and its relic.
  Checked("Relic/Review", files._FileVellora_Relic._SheetReview)
      .Exactly(kCharacterCount)
      .Each("relic n belongs to character n",
            [](auto& row, int i) { return row.character_id == i && row.relic_id == i; });
  // desc must use {0}, and quest both {0} and {1}; a quest text with {0} alone is refused.
  Checked("Relic/Relics", files._FileVellora_Relic._SheetRelics)
      .Exactly(kCharacterCount)
      .Takes(&RelicRow::desc, 1)
      .Takes(&RelicRow::quest, 2)
      .Each("value must be above 0, and old_value equal to it",
            [](auto& row) { return row.value > 0 && row.old_value == row.value; });
}

// A negative kind is an empty slot, and its level is not looked at. Otherwise the level serves as
// two indexes into sheets of ten rows: level 9 reads rows 8 and 9, while level 0 would reach row
// -1 and level 10 row 10.
void CheckPets(const FileVellora_Pets& file) {
  // The shop shows level n - 1 and a run uses level n; the lure skill does nothing.
  const auto isSkill = [](int kind, int level) { return kind < 0 || (kind <= 1 && level >= 1 && level < kLevelCount); };
  Checked("Pets/Pets", file._SheetPets)
      .AtLeast(2)
      .Each("the first pet must be of type 0", [](auto& row, int i) { return i > 0 || row.type == 0; })
      .Each("a skill must be of kind 0 or 1, at level 1 to 9", [&](auto& row) {
        return isSkill(row.skill_1, row.skill_1_lvl) && isSkill(row.skill_2, row.skill_2_lvl) &&
               isSkill(row.skill_3, row.skill_3_lvl);
      });
  // Descriptions go with pets by row, so a new pet needs a row in both sheets.
  Checked("Pets/Pets_des", file._SheetPets_des).Exactly(file._SheetPets.totalData);
  Checked("Pets/Pets_Skill_Description", file._SheetPets_Skill_Description).Exactly(3);
  Checked("Pets/Coin_Booster", file._SheetCoin_Booster).Exactly(kLevelCount);
  Checked("Pets/Star_Booster", file._SheetStar_Booster).Exactly(kLevelCount);
  Checked("Pets/Lure_Master", file._SheetLure_Master).Exactly(kLevelCount);
}

void CheckShop(const FileVellora_Shop& file) {
  Checked("Shop/Single_Use", file._SheetSingle_Use).Exactly(6);
  Checked("Shop/Power_Up_Description", file._SheetPower_Up_Description).Exactly(4).Takes(&DescriptionRow::desc, 1);
  Checked("Shop/Coin_Magnet", file._SheetCoin_Magnet).Exactly(kLevelCount);
  Checked("Shop/Star_Magnet", file._SheetStar_Magnet).Exactly(kLevelCount);
  Checked("Shop/Timeshift", file._SheetTimeshift).Exactly(kLevelCount);
  Checked("Shop/Head_Start", file._SheetHead_Start).Exactly(kLevelCount);
}

void CheckRun(const DesignFiles& files) {
  const auto& file = files._FileVellora_Overall;
  Checked("Overall/ScoreBySpeed", file._SheetScoreBySpeed).AtLeast(1);
  Checked("Overall/MarMap", file._SheetMarMap).Exactly(3);
  Checked("Overall/Tip", file._SheetTip).AtLeast(1);
  // Both worlds' area sheets follow the same rules. The ids must rise strictly: 1, 4, 9 passes,
  // and 1, 4, 4 fails at row 2. Row 0 has nothing before it to be compared with.
  for (const auto& [name, areas] :
       {std::pair("Overall/Dori_Area", &file._SheetDori_Area), std::pair("Overall/Ice_Area", &file._SheetIce_Area)}) {
    Checked(name, *areas).AtLeast(1).Each("Segment_ID must rise", [areas](auto& row, int i) {
      return i == 0 || row.Segment_ID > (*areas)[i - 1].Segment_ID;
    });
  }
  // Row 0 is let through, whatever its Area_to_unlock says. Row 1 must name an area found in
  // Dori_Area.
  Checked("World/World", files._FileVellora_World._SheetWorld)
      .Exactly(2)
      .Each("Area_to_unlock is no area of the first world", [&](auto& row, int i) {
        return i == 0 || Holds(file._SheetDori_Area, &AreaRow::Area, row.Area_to_unlock);
      });

  const auto& chests = files._FileVellora_ChestInGame;
  Checked("ChestInGame/param", chests._Sheetparam).Exactly(1);
  Checked("ChestInGame/feet_spawn", chests._Sheetfeet_spawn).AtLeast(1);
  Checked("ChestInGame/spawn_list", chests._Sheetspawn_list).Exactly(3);
  // The list must stay in the order of the sheet names, because i only builds the name for the
  // message.
  for (int i = 0; const auto* rewards : {&chests._Sheetchest_0, &chests._Sheetchest_1, &chests._Sheetchest_2}) {
    Checked(fmt::format("ChestInGame/chest_{}", i++), *rewards)
        .Weighted()
        .Below(&ChestRewardRow::reward_id, 7, "unknown reward_id");
  }

  const auto& messages = files._FileDieMessage;
  Checked("DieMessage/Hit_Rock", messages._SheetHit_Rock).AtLeast(1);
  Checked("DieMessage/Miss_platform", messages._SheetMiss_platform).AtLeast(1);
  Checked("DieMessage/About_to_reach_highscore", messages._SheetAbout_to_reach_highscore).AtLeast(1);
}

void CheckRewards(const DesignFiles& files) {
  const auto& characters = files._FileVellora_Character._SheetCharacter;
  // Taken from the sheet and not fixed like the characters, so a new pet widens the bounds below
  // by itself.
  const int petCount = files._FileVellora_Pets._SheetPets.totalData;
  Checked("BonusBox/Bonus_Box", files._FileVellora_BonusBox._SheetBonus_Box).Exactly(1);
  // The order matters: the skin rule uses character_index to read the character sheet, so Below
  // must have refused a bad index first. CheckCharacters has by then made sure that the sheet has
  // all 38 rows.
  Checked("BonusBox/Bonus_Character", files._FileVellora_BonusBox._SheetBonus_Character)
      .Below(&BonusCharacterRow::character_index, kCharacterCount, "no such character")
      .Each("no such skin",
            [&](auto& row) { return InRange(row.skin_index, SkinCount(characters[row.character_index])); });
  Checked("DailyReward/Reward", files._FileVellora_DailyReward._SheetReward).Weighted();
  Checked("DailyReward/Large_Reward", files._FileVellora_DailyReward._SheetLarge_Reward).Weighted();
  Checked("FreeGift/Time", files._FileVellora_FreeGift._SheetTime).AtLeast(1);
  Checked("VIPAccess/VIP1", files._FileVellora_VIPAccess._SheetVIP1).Exactly(1);
  // The type decides what value means: for 2 it is a character, for 3 a pet, and for 0, 1 and 4 it
  // only has to be from 0 up to kAny.
  Checked("30DayReward/Day", files._FileVellora_30DayReward._SheetDay)
      .Exactly(28)
      .Below(&CalendarDayRow::type, 5, "unknown type")
      .Each("no such character or pet", [&](auto& row) {
        return InRange(row.value, row.type == 2 ? kCharacterCount : row.type == 3 ? petCount : kAny);
      });

  const auto& hunt = files._FileVellora_WeeklyTreasureHunt;
  Checked("WeeklyTreasureHunt/Parameter", hunt._SheetParameter).Exactly(3);
  // Starts at 1 because these sheets are numbered from 1, unlike the chests.
  for (int i = 1; const auto* rewards : {&hunt._SheetReward1, &hunt._SheetReward2, &hunt._SheetReward3}) {
    Checked(fmt::format("WeeklyTreasureHunt/Reward{}", i++), *rewards)
        .Weighted()
        .Below(&NamedRewardRow::type, 6, "unknown type");
  }
  Checked("WeeklyTreasureHunt/Event_Line", hunt._SheetEvent_Line)
      .AtLeast(1)
      .Each("no such character or pet", [&](auto& row) {
        // -1 in character_id says that the row is about a pet, and only then is pet_id checked.
        // Any other value must be a character from 0 to 37.
        return row.character_id == -1 ? InRange(row.pet_id, petCount) : InRange(row.character_id, kCharacterCount);
      });
}

void CheckOffers(const DesignFiles& files) {
  Checked("SpecialOffer/param", files._FileVellora_SpecialOffer._Sheetparam).Exactly(1);
  Checked("WeeklySaleOff/Promotion_Line", files._FileVellora_WeeklySaleOff._SheetPromotion_Line)
      .Below(&SaleWeekRow::character_id, kCharacterCount, "no such character")
      .Each("no such date", [](auto& row) {
        // The ranges are tested before the date is built, as chrono keeps a month and a day in a
        // byte, where 257 might pass for 1. ok() then refuses what is left: a month or day of 0,
        // and dates such as 30 February.
        return row.year >= 1 && row.year <= 9999 && InRange(row.month, 13) && InRange(row.day, 32) &&
               (std::chrono::year(row.year) / row.month / row.day).ok();
      });

  constexpr int kBestSeller = 10;
  const auto& file = files._FilePromotion;
  Checked("Promotion/General", file._SheetGeneral).AtLeast(15);
  Checked("Promotion/Item_list", file._SheetItem_list).Exactly(10);
  // Goes with General row by row, hence the equal counts. As General has at least 15 rows, row 10,
  // the best seller, is sure to exist, and its b_value_1 must be from 0 to 37.
  Checked("Promotion/Detail_item", file._SheetDetail_item)
      .Exactly(file._SheetGeneral.totalData)
      .Each("a pack needs a bonus",
            [](auto& row) { return row.bonus_1 || row.bonus_2 || row.bonus_3 || row.bonus_4 || row.bonus_5; })
      .Each("the best seller's first bonus is a character",
            [](auto& row, int i) { return i != kBestSeller || InRange(row.b_value_1, kCharacterCount); });

  const auto isPack = [&](const FlowRow& row) {
    // Finds the first pack of that name and turns it into its row. An unknown name gives the end
    // of the sheet, which the 15 rows demanded above put beyond row 14, so "number < 15" refuses
    // it together with the later packs.
    const auto* pack = std::ranges::find(file._SheetGeneral, row.Pack, &PackRow::name);
    const auto number = pack - file._SheetGeneral.begin();
    return number < 15 && !Holds(kUnnamedPacks, std::identity(), number);
  };
  Checked("Promotion/Daily_Flow", file._SheetDaily_Flow).AtLeast(1).Each("no pack that a rotation can offer", isPack);
  Checked("Promotion/Retention_Flow", file._SheetRetention_Flow)
      .AtLeast(1)
      .Each("no pack that a rotation can offer", isPack);
}

}  // namespace

// Stops at the first broken rule, so one run reports one problem. CheckCharacters must stay ahead
// of CheckRewards, which reads the character sheet by index and counts skins.
void CheckDesign(const DesignFiles& files) {
  CheckQuests(files);
  CheckCharacters(files);
  CheckPets(files._FileVellora_Pets);
  CheckShop(files._FileVellora_Shop);
  CheckRun(files);
  CheckRewards(files);
  CheckOffers(files);
  Checked("About/Position", files._FileVellora_About._SheetPosition).Exactly(10);
  // Equal bounds are refused as well: 5 and 5 fails.
  Checked("Friends/friend", files._FileVellora_Friends._Sheetfriend)
      .AtLeast(20)
      .Each("min must be below max", [](auto& row) { return row.min < row.max; });
}

}  // namespace vellora::bake
