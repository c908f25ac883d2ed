// A stage whose content has two small languages, in both file forms.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/templates.h"
#include "engine/io/byte_stream.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "game/localisation/tables/localization_manager.h"
#include "game/localisation/tables/table_forms.h"
#include "support/game_test.h"

namespace vellora::test {

class LanguagesFixture : public GameTest {
 protected:
  using Manager = LocalizationManager;
  using Texts = std::vector<std::string>;

  LanguagesFixture() {
    LinkContentInto(content.Path());
    std::filesystem::remove_all(content / "Localization");
    options.game.contentDir = content.Path();

    WriteMeta({.language_attributes = {"LanguageName"},
               .attributes_name = {"HELLO", "VELA", "DUNES", "Dialogue0.Location", "Dialogue0.0", "Dialogue0.1"},
               .attribute = {"", "", "", "DUNES", "VELA", "VELA"},
               .language = {{"en-US", {"English"}}, {"fr", {"Français"}}}});
    WriteLanguage(
        "en-US",
        {"Hi you", "Vela", "Amber Dunes", "",
         "The road is <color=#ffd166>gone</color>, so we shall have to <size=44>jump</size> for it. Ready?", "Go!"});
    WriteLanguage("fr", {"Salut", "Véla", "Dunes d'ambre", "", "Plus de route !"});
    Stage();
  }
  ~LanguagesFixture() override { Manager::Reset(); }

  void Switch(const std::string& language) {
    Manager::LoadMetaAsync();
    Manager::LoadLanguageAsync(language);
    Settle();
  }

  void Settle() {
    ASSERT_TRUE(player->WaitFor([] { return !Manager::hasTask(); }, 1));
  }

  static Object& Spawn(const std::string& xml) {
    return Templates::Spawn(Markup::Parse("<Canvas>" + xml + "</Canvas>", "test"));
  }

  TemporaryFolder content;

 private:
  void WriteMeta(const localisation::TextMeta& meta) {
    ByteWriter out;
    out.Write(1);
    out.WriteText(meta.language_attributes[0]);
    out.Write(static_cast<int>(meta.attribute.size()));
    for (std::size_t i = 0; i < meta.attribute.size(); ++i) {
      out.WriteText(meta.attributes_name[i]);
      out.WriteText(meta.attribute[i]);
    }
    out.Write(static_cast<int>(meta.language.size()));
    for (const auto& language : meta.language) {
      out.WriteText(language.Type);
      out.WriteText(language.listText[0]);
    }
    WriteBothForms("meta", out.bytes, JsonRecord::Encode(meta));
  }

  void WriteLanguage(const std::string& type, const Texts& texts) {
    ByteWriter out;
    out.Write(static_cast<int>(texts.size()));
    for (const std::string& text : texts) out.WriteText(text);
    WriteBothForms(type, out.bytes, JsonRecord::Encode(localisation::TextLanguage{type, texts}));
  }

  void WriteBothForms(const std::string& name, const std::string& binary, const std::string& json) {
    Files::Write(content / "Localization" / name, binary);
    Files::Write(data / "Localization/json" / name, json);
  }
};

}  // namespace vellora::test
