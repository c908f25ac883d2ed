// bake_text <content folder> <baked folder>
//
// Writes the English texts twice: as the built-in table, and as the localisation files. They come from text/en.csv and,
// so that the two never disagree, from the design sheets of the quests and the characters.
#include <algorithm>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/design/csv.h"
#include "bake/design/design_baker.h"

namespace {

using namespace vellora;
using Json = nlohmann::ordered_json;

constexpr int kCharactersWithKeys = 15;

// Collects the texts in an ordered object, so that the keys keep the order in which they were
// added: the table, the quests, then the characters' names and descriptions.
Json GatherTexts(const std::filesystem::path& content) {
  Json texts;
  const auto add = [&](std::string key, const std::string& text) {
    // Keys are put in capitals before the check for duplicates, so "Title" and "TITLE" clash. The
    // letter is unsigned because toupper must not be given a negative value.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    if (!texts.emplace(key, text).second) throw bake::TableError("text/en.csv: the key " + key + " occurs twice");
  };
  for (const bake::CsvLine& line : bake::ReadCsv(content / "text/en.csv", {"key", "text"}))
    add(line.cells[0], line.cells[1]);

  const design::DesignFiles files = bake::ReadDesign(content / "design");
  for (const auto& kind : files._FileVellora_Challenges._Sheetquest_type) add(kind.quest_id, kind.quest_description);
  const auto& playTime = files._FileVellora_Challenges._Sheetquest_achievement_type[0];
  add(playTime.quest_id, playTime.quest_description);

  const auto& characters = files._FileVellora_Character._SheetCharacter_Des;
  // The row number becomes part of the key, so moving a row in the sheet changes which key its
  // text gets. The sheet needs at least kCharactersWithKeys rows.
  for (int i = 0; i < kCharactersWithKeys; ++i) add(fmt::format("CHARACTER_{}_NAME", i), characters[i].name);
  for (int i = 0; i < kCharactersWithKeys; ++i) add(fmt::format("CHARACTER_{}_DESC", i), characters[i].description);
  return texts;
}

void WriteTables(const Json& texts, const std::filesystem::path& baked) {
  Json meta = {{"language_attributes", {"LanguageName"}}};
  Json english = {{"Type", "en"}};
  // The localisation files pair keys and texts by position, so each round must add exactly one
  // entry to all three lists.
  for (const auto& [key, text] : texts.items()) {
    meta["attributes_name"].push_back(key);
    meta["attribute"].push_back("");
    english["listText"].push_back(text);
  }
  meta["language"].push_back({{"Type", "en"}, {"listText", {"English"}}});

  bake::WriteWhole(baked / "text/built_in.json", texts.dump());
  bake::WriteWhole(baked / "Localization/json/meta", meta.dump());
  bake::WriteWhole(baked / "Localization/json/en", english.dump());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::invalid_argument("usage: bake_text <content folder> <baked folder>");
    // The texts are gathered in full before anything is written, so a duplicate key stops the bake
    // with the old files untouched.
    WriteTables(GatherTexts(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
