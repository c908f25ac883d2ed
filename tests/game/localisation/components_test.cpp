#include "engine/ui/image.h"
#include "game/localisation/components/localized_tmp_text.h"
#include "game/localisation/components/typewriter_controller.h"
#include "languages_fixture.h"

namespace vellora::test {
namespace {

using ::testing::ElementsAre;
using LocalisedComponents = LanguagesFixture;

TEST_F(LocalisedComponents, FollowTheLanguageEachWithItsOwnFlags) {
  Files::Write(content / "profile.xml", R"(<Profile fontSize="30"><Language type="fr" fontSize="20"/></Profile>)");
  Object& root = Spawn(R"(
      <Text name="led" text="?" component="LocalizedTMPTextUI" textName="HELLO" profile="profile" overrides="fontSize"/>
      <Text name="free" fontSize="50" component="LocalizedTMPTextUI" profile="profile"/>
      <Image name="flag" sprite="icons/coin" component="LocalizedImage"><Sprite language="fr" sprite="icons/star"/></Image>)");
  const auto& led = root.At("led").Require<ui::Text>();
  const auto& free = root.At("free").Require<ui::Text>();
  const auto& flag = root.At("flag").Require<ui::Image>();
  root.At("free").Require<LocalizedTMPText>().SetText("fixed");
  EXPECT_EQ(led.GetText(), "?");

  Switch("en-US");
  EXPECT_EQ(led.GetText(), "Hi you");
  EXPECT_EQ(led.FontSize(), 30);
  EXPECT_EQ(flag.SpriteName(), "icons/coin");

  Switch("fr");
  EXPECT_EQ(led.GetText(), "Salut");
  EXPECT_EQ(led.FontSize(), 20);
  EXPECT_EQ(free.GetText(), "fixed");
  EXPECT_EQ(free.FontSize(), 50);
  EXPECT_EQ(flag.SpriteName(), "icons/star");

  root.SetActive(false);
  Switch("en-US");
  EXPECT_EQ(led.GetText(), "Salut");
  root.SetActive(true);
  EXPECT_EQ(led.GetText(), "Hi you");
  root.Destroy();
  Switch("fr");
}

TEST_F(LocalisedComponents, AProfileSpacesParagraphsAlwaysAndWordsOnlyWhereItMay) {
  Files::Write(content / "wide.xml", R"(<Profile wordSpacing="50" paragraphSpacing="100"/>)");
  Object& root = Spawn(R"(
      <Text name="plain" fontSize="20" component="LocalizedTMPTextUI"/>
      <Text name="free" fontSize="20" component="LocalizedTMPTextUI" profile="wide"/>
      <Text name="led" fontSize="20" component="LocalizedTMPTextUI" profile="wide" overrides="wordSpacing"/>)");
  const auto size = [&](const char* name) {
    return ui::SetTextBlock("a b\nc", root.At(name).Require<ui::Text>().Style(), {}).size;
  };
  EXPECT_NEAR(size("free").y - size("plain").y, 20, 0.01);
  EXPECT_NEAR(size("free").x - size("plain").x, 0, 0.01);
  EXPECT_NEAR(size("led").x - size("plain").x, 10, 0.01);
}

TEST_F(LocalisedComponents, TheTypewriterCountsOnlyVisibleCharacters) {
  Switch("en-US");
  auto& typewriter =
      *Spawn(R"(<LocalizedText textName="HELLO" size="400 50" typewriter="true" component="TypewriterController"/>)")
           .GetInChildren<TypewriterController>();
  const LocalizedText& text = typewriter.targetText();
  const auto sharedMaterial = text.material;
  std::vector<int> typed;
  typewriter.onType.Connect([&](int count) { typed.push_back(count); });

  typewriter.Play();
  player->Wait(0.5);
  EXPECT_THAT(typed, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_FALSE(typewriter.isPlaying());
  EXPECT_EQ(text.material->at("_CharacterCount"), 10'000'000);
  EXPECT_TRUE(sharedMaterial->empty());

  const auto y = text.Vertices().end() - 3 * 4;
  EXPECT_THAT((std::array{y[0].z, y[1].z, y[2].z, y[3].z}), ElementsAre(2, 2.5, 2.5, 2));
}

TEST_F(LocalisedComponents, TheDialogueSamplePlays) {
  setenv("LANG", "C", 1);
  Templates::Spawn("developer/dialogue_sample");
  Play(R"(until "Amber Dunes"
          wait 1.2
          absent @nextIcon
          tap @next
          expect @nextIcon
          tap @next
          expect "Go!"
          wait 1
          tap @next
          tap "English"
          until "Plus de route"
          expect "Français")");
}

TEST_F(LocalisedComponents, TheDialogueSampleStopsWithoutLines) {
  Files::Write(content / "Localization/meta", std::string(12, '\0'));
  Templates::Spawn("developer/dialogue_sample");
  Play("wait 1\ntap @next\nabsent @nextIcon");
}

}  // namespace
}  // namespace vellora::test
