#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/localisation/components/localized_tmp_text.h"
#include "languages_fixture.h"

namespace vellora::test {
namespace {

using enum TaskResult;
using ::testing::ElementsAre;

class LanguageTables : public LanguagesFixture {
 protected:
  Manager::Callback Note() {
    return [this](TaskResult result) { results.push_back(result); };
  }

  std::vector<TaskResult> results;
};

TEST_F(LanguageTables, BothFormsCarryTheSameTables) {
  EXPECT_EQ(Manager::GetText("HELLO"), "HELLO");
  for (const bool json : {false, true}) {
    Manager::LoadMetaAsync({}, true, json);
    Manager::LoadLanguageAsync("fr", {}, true, json);
    Manager::Wait();
    EXPECT_EQ(Manager::languageIndex(), 1);
    EXPECT_EQ(Manager::GetLanguageAttribute("fr", "LanguageName"), "Français");
    EXPECT_EQ(Manager::GetLanguageAttribute(1, "Flag"), std::nullopt);
    EXPECT_EQ(Manager::GetTextAttribute("Dialogue0.0"), "VELA");
    EXPECT_EQ(Manager::GetText("HELLO"), "Salut");
    EXPECT_EQ(Manager::GetText("Dialogue0.1"), "Dialogue0.1") << "past the end of the language";
  }
}

TEST_F(LanguageTables, RepeatsAreCancelledAndNewerLoadsWin) {
  Switch("en-US");
  Manager::LoadMetaAsync(Note());
  Manager::LoadLanguageAsync("en-US", Note());
  Manager::LoadLanguageAsync("fr", Note());
  Manager::LoadLanguageAsync("fr", Note());
  Settle();
  EXPECT_THAT(results, ElementsAre(Cancel, Cancel, Success, Cancel));

  results.clear();
  Manager::LoadLanguageAsync("en-US", Note());
  player->Frame();  // its read is now on the way
  Manager::LoadMetaAsync(Note(), true);
  Settle();
  EXPECT_THAT(results, ElementsAre(Cancel, Success));
  EXPECT_EQ(Manager::languageType(), "");
}

TEST_F(LanguageTables, ABadLoadLeavesTheLanguageAlone) {
  Switch("fr");
  Files::Write(content / "Localization/de", Files::Read(content / "Localization/en-US"));
  Files::Write(content / "Localization/en-US", "\xff\xff\xff\x7f");
  for (const char* language : {"de", "en-US", "missing"}) {
    Manager::LoadLanguageAsync(language, Note());
    Settle();
    EXPECT_EQ(Manager::GetText("HELLO"), "Salut");
  }
  EXPECT_THAT(results, ElementsAre(Success, Failure, Failure));
}

TEST_F(LanguageTables, ALanguageNeedsAMetaTableAndANewMetaTableDropsTheLanguage) {
  std::vector<std::string> errors;
  const int listener = Log::AddListener([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) errors.emplace_back(text);
  });
  Manager::LoadLanguageAsync("fr", Note());
  Settle();
  EXPECT_FALSE(Manager::isMetaLoaded());
  EXPECT_EQ(Manager::GetText("HELLO"), "HELLO");
  EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) { return line.starts_with("Submit: "); }));
  Log::RemoveListener(listener);

  Switch("fr");
  const ui::Text& label = Spawn(R"(<Text component="LocalizedTMPTextUI" textName="HELLO"/>)")
                              .GetInChildren<LocalizedTMPText>()
                              ->Owner()
                              .Require<ui::Text>();
  EXPECT_EQ(label.GetText(), "Salut");
  Manager::LoadMetaAsync(Note(), true);
  Settle();
  EXPECT_EQ(Manager::languageIndex(), -1);
  EXPECT_EQ(Manager::GetText("HELLO"), "HELLO");
  EXPECT_EQ(label.GetText(), "Salut") << "a text keeps what it shows until a language comes";
  EXPECT_THAT(results, ElementsAre(Success, Success));
}

TEST_F(LanguageTables, FaultyJsonIsInstalledAsFarAsItWasRead) {
  Files::Write(
      data / "Localization/json/meta",
      R"({"language_attributes": [], "attributes_name": ["A", "B", "C"], "attribute": ["a"], "language": []})");
  Manager::LoadMetaAsync(Note(), false, true);
  Settle();
  EXPECT_THAT(results, ElementsAre(Success));
  EXPECT_EQ(Manager::GetTextAttribute("A"), "a");
  EXPECT_EQ(Manager::GetTextAttribute("B"), std::nullopt);
  EXPECT_FALSE(Manager::HasText("C"));
}

}  // namespace
}  // namespace vellora::test
