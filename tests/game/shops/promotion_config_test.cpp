/*
 * Checks how the promotion catalogue is written to promotion.json, read back, rebuilt when the
 * file is unsound, and updated from remote texts. The file nests JSON inside JSON strings, which
 * is why the searched texts contain escaped quotes. The fixture keeps the first file written as
 * the reference for later comparisons.
 */
#include "game/shops/promotions/promotion_config.h"

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

class PromotionConfigTest : public test::EngineTest {
 protected:
  // The design data has to be loaded before the catalogue, whose first load writes the file that
  // is kept in fresh.
  PromotionConfigTest() {
    GameDesign::Instance().SetPathLoad("Design/");
    GameDesign::Instance().LoadAllData();
    catalogue.DataLoad();
    fresh = Stored();
  }

  std::string Stored() const { return Files::Read(data / "promotion.json"); }

  void LoadFrom(const std::string& text) {
    Files::Write(data / "promotion.json", text);
    catalogue.DataLoad();
  }

  PromotionConfig& catalogue = Object::Create("promotions").Add<PromotionConfig>();
  std::string fresh;
};

TEST_F(PromotionConfigTest, TheFirstStartWritesTheFileAndEditsToItShow) {
  EXPECT_TRUE(fresh.starts_with(R"({"_strJsonDailyFlow":"{\"_dayStart\":\"5-Jun-2018\",\"_listPromo\":[\")"));
  EXPECT_NE(fresh.find(R"({"_type":1,"_strJson":"{\"_type\":1,\"_isActive\":true,\"_name\":\"Double Head)"),
            fresh.npos);
  for (const std::string& name : catalogue._dailyFlow._listPromo) {
    EXPECT_EQ(catalogue.Pack(PromotionConfig::GetTypePromo(name))._name, name);
  }
  EXPECT_EQ(PromotionConfig::GetTypePromo("remove ads"), Promotion::None);

  LoadFrom(ReplaceAll(fresh, "Coin Tripler Pack", "Mine"));
  EXPECT_EQ(catalogue.Pack(Promotion::Coin_Tripler)._name, "Mine");
}

TEST_F(PromotionConfigTest, AnUnsoundFileIsRebuilt) {
  // The third text is still valid JSON but its list stops before type 14, and the last one is
  // broken just inside a nested string, so checking the outer syntax would not be enough.
  const std::string unsound[] = {
      "null",
      fresh.substr(0, fresh.size() / 2),
      fresh.substr(0, fresh.find(R"(,{"_type":14)")) + "]}",
      ReplaceAll(fresh, "5-Jun-2018", "soon"),
      ReplaceAll(fresh, R"(\"_listPromo\")", R"(\"other\")"),
      ReplaceAll(fresh, R"(\"_isActive\":true)", R"(\"_isActive\":)"),
  };
  for (const std::string& text : unsound) {
    LoadFrom(text);
    EXPECT_EQ(Stored(), fresh) << text.substr(0, 80);
  }
}

TEST_F(PromotionConfigTest, RemoteTextsAreTakenWholeOrNotAtAll) {
  // The first pack gets a good text and the last one the text under test, so a bad ending shows
  // whether the earlier change was held back as well. With "{" the old name stays; with "{}" the
  // new one is taken.
  const auto replace = [this](const std::string& lastPack) {
    catalogue._promtion._listPromotion.front()._strJson = R"({"_name":"New"})";
    catalogue._promtion._listPromotion.back()._strJson = lastPack;
    catalogue.DataSave(true);
    return catalogue.Pack(Promotion::Head_Start)._name;
  };
  EXPECT_EQ(replace("{"), "Head Start Pack");
  catalogue.DataSave(false);
  EXPECT_EQ(Stored(), fresh);
  EXPECT_EQ(replace("{}"), "New");
  EXPECT_NE(Stored(), fresh);
}

}  // namespace
}  // namespace vellora
