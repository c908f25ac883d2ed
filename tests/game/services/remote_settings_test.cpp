/*
 * Writes remote settings to disk, starts the services or the whole game on them, and checks which
 * values get through. The table tests loop over RemoteSettings::Table(), so a new row is covered
 * without a new test; they get each number through Read and compare a refused one with DefaultOf.
 * For them a RemoteStart in scope is enough, while the Remote tests boot the game and look where
 * the values end up: revive prices, promotion packs and the catalogue file.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "game/foundation/design/game_design_param.h"
#include "game/run/runner/main_character.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/remote/remote_settings.h"
#include "game/shops/promotions/promotion_config.h"
#include "platform/json_file.h"
#include "platform/services.h"
#include "services_test.h"
#include "support/folders.h"

namespace vellora::test {
namespace {

using Setting = RemoteSettings::Setting;
using Type = RemoteSettings::Type;
using platform::Json;

// What a reader passes for a setting whose default is its own: no value of any range.
constexpr int kOwnDefault = -12345;

// The services of a start whose remote-settings.json holds `settings`.
struct RemoteStart {
  // The write is run for its effect, and the comma then yields true, so that it can sit in a
  // member's initializer.
  explicit RemoteStart(const Json& settings)
      : written((Files::Write(folder / "services" / "remote-settings.json", settings.dump()), true)) {}

  TemporaryFolder folder;
  // Members are built in the order of declaration: the folder first, then the file in it, then the
  // services that start on it. Moving this line below the services would start them before the
  // file exists.
  bool written;
  platform::Services services{{.dataDir = folder / "profile", .servicesDir = folder / "services", .desktop = false}};
};

// Brings every type but text to a double, so that one comparison serves the whole table; a flag
// becomes 0 or 1. A setting marked readerDefault has to be read with a fallback, because the
// getter without one throws for it.
double Read(const Setting& setting) {
  const bool own = setting.readerDefault;
  switch (setting.type) {
    case Type::Int:
      return own ? RemoteSettings::GetInt(setting.key, kOwnDefault) : RemoteSettings::GetInt(setting.key);
    case Type::Float:
      return own ? RemoteSettings::GetFloat(setting.key, kOwnDefault) : RemoteSettings::GetFloat(setting.key);
    case Type::Bool:
      // The fallback is false and not kOwnDefault, which as a bool would turn into true.
      return own ? RemoteSettings::GetBool(setting.key, false) : RemoteSettings::GetBool(setting.key);
    case Type::Text:
      break;
  }
  throw std::logic_error("a text is no number");
}

// For a flag with a default of its reader's this gives kOwnDefault too, although Read passes
// false; the flag test turns it into 0.
double DefaultOf(const Setting& setting) { return setting.readerDefault ? kOwnDefault : setting.number; }

bool IsNumber(const Setting& setting) { return setting.type == Type::Int || setting.type == Type::Float; }

TEST(RemoteSettingsTable, EveryDefaultLiesInItsRangeAndEveryKeyIsThereOnce) {
  std::set<std::string_view> keys;
  for (const Setting& setting : RemoteSettings::Table()) {
    SCOPED_TRACE(setting.key);
    // insert reports false in second when the key was there already, so a duplicate row fails
    // here.
    EXPECT_TRUE(keys.insert(setting.key).second);
    EXPECT_LE(setting.least, setting.most);
    // With readerDefault the default comes from the caller, so the row's own number is not held to
    // the range.
    if (IsNumber(setting) && !setting.readerDefault) {
      EXPECT_GE(setting.number, setting.least);
      EXPECT_LE(setting.number, setting.most);
    }
  }
  EXPECT_THROW(RemoteSettings::Find("no_such_setting"), std::out_of_range);
  EXPECT_THROW(RemoteSettings::GetInt(RemoteConfigConstant::star_revive_start), std::logic_error)
      << "its default is the tuning value in force";
  EXPECT_THROW(RemoteSettings::GetFloat(RemoteConfigConstant::MAX_ADS_IN_DAY), std::logic_error);
}

// Each case gives every number of the table a value made from its range, and says what reads back.
TEST(RemoteSettingsTable, ANumberOutsideItsRangeOrOfTheWrongKindReadsAsTheDefault) {
  // The lambdas capture nothing, so they convert to plain function pointers, and DefaultOf fits in
  // the same place.
  struct Case {
    const char* name;
    Json (*value)(const Setting&);
    double (*expected)(const Setting&);
  };
  // Both ends of a range belong to it: for 0 to 30, the values 0 and 30 read back and -1 and 31
  // give the default. The far values do not fit an int at all, so they must be refused before any
  // conversion. Half a step above the least is kept by a Float but refused, not rounded, by an
  // Int.
  const Case cases[] = {
      {"the least", [](const Setting& s) { return Json(s.least); }, [](const Setting& s) { return s.least; }},
      {"the most", [](const Setting& s) { return Json(s.most); }, [](const Setting& s) { return s.most; }},
      {"the most as text", [](const Setting& s) { return Json(" " + std::to_string(s.most) + " "); },
       [](const Setting& s) { return s.most; }},
      {"below", [](const Setting& s) { return Json(s.least - 1); }, DefaultOf},
      {"above", [](const Setting& s) { return Json(s.most + 1); }, DefaultOf},
      {"far above", [](const Setting&) { return Json(2147483647.0 * 4); }, DefaultOf},
      {"far below", [](const Setting&) { return Json(-1e308); }, DefaultOf},
      {"not a number", [](const Setting&) { return Json("nan"); }, DefaultOf},
      {"infinite", [](const Setting&) { return Json("inf"); }, DefaultOf},
      {"a flag", [](const Setting&) { return Json(true); }, DefaultOf},
      {"between two whole numbers", [](const Setting& s) { return Json(s.least + 0.5); },
       [](const Setting& s) { return s.type == Type::Int ? DefaultOf(s) : s.least + 0.5; }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Json settings = Json::object();
    for (const Setting& setting : RemoteSettings::Table()) {
      if (IsNumber(setting)) settings[std::string(setting.key)] = test.value(setting);
    }
    // Built anew for each case and gone at the end of its round, so no case reads the file of the
    // one before.
    const RemoteStart start(settings);
    for (const Setting& setting : RemoteSettings::Table()) {
      if (!IsNumber(setting)) continue;
      SCOPED_TRACE(setting.key);
      // Compared at float precision, so that a limit which has been through a float still matches.
      EXPECT_FLOAT_EQ(Read(setting), test.expected(setting));
    }
  }
}

TEST(RemoteSettingsTable, AFlagIsOnlyAFlagAndATextOnlyAText) {
  Json settings = Json::object();
  for (const Setting& setting : RemoteSettings::Table()) {
    // Each setting gets the wrong kind of value: a text gets the number 7, and the others get the
    // word true as text.
    settings[std::string(setting.key)] = setting.type == Type::Text ? Json(7) : Json("true");
  }
  const RemoteStart start(settings);
  for (const Setting& setting : RemoteSettings::Table()) {
    SCOPED_TRACE(setting.key);
    if (setting.type == Type::Bool) EXPECT_EQ(Read(setting), DefaultOf(setting) == kOwnDefault ? 0 : setting.number);
    if (setting.type == Type::Text && !setting.readerDefault) {
      EXPECT_EQ(RemoteSettings::GetString(setting.key), setting.text);
    }
    if (setting.type == Type::Text && setting.readerDefault) {
      EXPECT_EQ(RemoteSettings::GetString(setting.key, "shipped"), "shipped");
    }
  }
}

using Remote = ServicesTest;

// A revive whose price overflowed an int, or went below nothing, added stars instead of taking them.
TEST_F(Remote, RevivePricesOutsideTheirRangeKeepTheDefaultsAndNoPriceLeavesZeroToThirty) {
  UseRemoteSettings(R"({"star_revive_start": -5, "star_revive_increase": 2147483647})");
  BootRegular();
  GameDesignParam& tuning = *GameDesignParam::Instance;
  EXPECT_EQ(tuning.star_revive_start, 1);
  EXPECT_EQ(tuning.star_revive_increase, 2);

  MainCharacter& runner = *MainCharacter::_this;
  const int most = std::numeric_limits<int>::max();
  const int least = std::numeric_limits<int>::min();
  // The price is start + revives x increase, held between 0 and 30. So 5 + 1 x 2 is 7, 5 + 20 x 2
  // = 45 becomes 30, and -5 becomes 0. The rows with most and least give sums that an int cannot
  // hold, and must still end at the nearer bound.
  const struct {
    int start, increase, revives, price;
  } prices[] = {{1, 2, 0, 1},     {5, 2, 1, 7},           {5, 2, 20, 30},   {-5, 0, 0, 0},
                {1, most, 3, 30}, {most, most, most, 30}, {least, 1, 0, 0}, {0, least, 2, 0}};
  for (const auto& price : prices) {
    // Set directly, past the range check of the remote settings, so getStarRevive has to keep the
    // bounds by itself.
    tuning.star_revive_start = price.start;
    tuning.star_revive_increase = price.increase;
    runner._reviveTimes = price.revives;
    EXPECT_EQ(HudManager::_this->getStarRevive(), price.price)
        << price.start << " + " << price.revives << " x " << price.increase;
  }
}

// A discount below nothing was shown as "-500% OFF".
TEST_F(Remote, APackWithValuesTheGameCannotUseLeavesTheCatalogueAsStored) {
  UseRemoteSettings(R"({"vqx_Head_Start_Pack": {"_name": "Changed"},
                        "vqx_Remove_Ads_Pack": {"_name": "Odd", "_percentOFF": -500}})");
  BootRegular();
  const PromotionConfig& catalogue = *PromotionConfig::Instance;
  EXPECT_NE(catalogue.Pack(Promotion::Head_Start)._name, "Changed");
  EXPECT_GE(catalogue.Pack(Promotion::Remove_Ads)._percentOFF, 0);
  // The file is checked as well as the memory, since a bad value stored here would come back at a
  // later start.
  EXPECT_THAT(Files::Read(data / "promotion.json"), testing::Not(testing::HasSubstr("-500")));

  // Several of these lie one step past a limit: 101 percent, a bonus of 1000001, and 38 of main
  // item 1. The pack below sits on those limits with 100, 1000000 and 37, and is usable.
  for (const char* pack :
       {R"({"_percentOFF": -500})", R"({"_percentOFF": 101})", R"({"_main_item_1": 2, "_main_value_1": -100})",
        R"({"_bonus_3": 77, "_bonus_value_3": 1})", R"({"_bonus_2": 3, "_bonus_value_2": 1000001})",
        R"({"_main_item_1": 1, "_main_value_1": 38})", R"({"_main_item_2": -1})"}) {
    EXPECT_FALSE(PromotionConfig::IsUsable(JsonRecord::Decode<PromotionConfig::PromotionDetail>(pack))) << pack;
  }
  EXPECT_TRUE(PromotionConfig::IsUsable(JsonRecord::Decode<PromotionConfig::PromotionDetail>(
      R"({"_percentOFF": 100, "_main_item_1": 1, "_main_value_1": 37, "_bonus_1": 9, "_bonus_value_1": 1000000})")));
}

// The stored catalogue is outside input too: one with a pack that the game cannot use is built again.
TEST_F(Remote, AStoredCatalogueWithAnUnusablePackIsBuiltAgain) {
  BootRegular();
  std::string stored = Files::Read(data / "promotion.json");
  // The backslashes are part of the searched text: the file holds the packs as JSON inside a JSON
  // string, with their quotes escaped.
  const std::string off = R"(\"_percentOFF\":)";
  ASSERT_NE(stored.find(off), std::string::npos);
  // Put in front of the digits already there, so a discount of 30 becomes -530; whatever the
  // number was, it is now below nothing.
  stored.insert(stored.find(off) + off.size(), "-5");
  Files::Write(data / "promotion.json", stored);
  PromotionConfig::Instance->DataLoad();
  for (const auto& pack : PromotionConfig::Instance->_promotionDetail) EXPECT_GE(pack._percentOFF, 0);
  // A minus right after the key would be a negative discount in any pack, so this shows that the
  // file was written again too.
  EXPECT_EQ(Files::Read(data / "promotion.json").find(off + "-"), std::string::npos);
}

}  // namespace
}  // namespace vellora::test
