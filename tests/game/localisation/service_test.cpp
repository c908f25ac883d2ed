#include "game/localisation/service/game_localization_service.h"
#include "game/localisation/service/localized_helper.h"
#include "game/localisation/service/text_name.h"
#include "game/localisation/service/tracking_name_by_id.h"
#include "languages_fixture.h"

namespace vellora::test {
namespace {

using LocalisationService = GameTest;
using ServiceWithoutFiles = LanguagesFixture;

void StartUp(Player& player, GameLocalizationService& service) {
  service.Initialize();
  EXPECT_FALSE(service.IsInited());
  ASSERT_TRUE(player.WaitFor([&] { return service.IsInited(); }, 1));
  EXPECT_EQ(LocalizedHelper::GetTranslatedTextByKey(TextName::TXT_TRICK_SHOT_3), "Precise Jump ");
  EXPECT_EQ(LocalizedHelper::GetTranslatedTextByKey("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(LocalisationService, RefreshesItsCopiesAndLoadsEveryKey) {
  Files::Write(data / "Localization/json/en", "stale");
  GameLocalizationService service;
  EXPECT_TRUE(service.GetLanguageData().empty());
  StartUp(Stage(), service);
  ASSERT_EQ(service.GetLanguageData().size(), 1u);
  EXPECT_EQ(service.GetLanguageData("en")->name, "English");

#define KEY(name) TextName::name,
  const std::vector<std::string> keys = {VELLORA_TEXT_NAMES(KEY)};
#undef KEY
  EXPECT_EQ(JsonRecord::Decode<localisation::TextMeta>(Files::Read(data / "Localization/json/meta")).attributes_name,
            keys);
  for (const std::string& key : keys)
    EXPECT_EQ(LocalizationManager::GetText(key), TrackingNameByID::trackingName().at(key));

  EXPECT_EQ(GameLocalizationService::CountryCodesNamesMapping().size(), 249u);
  EXPECT_EQ(GameLocalizationService::CountryCodesNamesMapping().at("VN"), " Viet Nam");
  LocalizationManager::Reset();
}

TEST_F(ServiceWithoutFiles, BecomesReadyWhateverIsWrongWithThem) {
  const Files::Path meta = data / "Localization/json/meta";
  const std::function<void()> mishaps[] = {[&] { Files::Write(meta, "{"); }, [&] { Files::Remove(meta); },
                                           [&] { std::filesystem::create_directory(meta); },
                                           [&] {
                                             // The packaged copy cannot be written where it belongs.
                                             Files::Write(content / "Localization/json/meta", "{}");
                                             std::filesystem::remove_all(meta.parent_path());
                                             Files::Write(meta.parent_path(), "not a folder");
                                           }};
  for (const auto& mishap : mishaps) {
    mishap();
    GameLocalizationService service;
    StartUp(*player, service);
  }
}

}  // namespace
}  // namespace vellora::test
