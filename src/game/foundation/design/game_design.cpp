/*
 * Fills one shared store of design tables from a single asset and answers quest lookups from it.
 * The asset is read once, and the same text is handed to every table file in turn.
 */
#include "game/foundation/design/game_design.h"

#include <fmt/format.h>

#include "engine/io/assets.h"
#include "game/foundation/design/sheet_reader.h"

namespace vellora {

GameDesign& GameDesign::Instance() {
  static GameDesign store;
  return store;
}

GameDesign::GameDesign() = default;
GameDesign::~GameDesign() = default;

std::string GameDesign::GetPathLoad() const { return _pathLoad + "GameDesign"; }

void GameDesign::SetPathLoad(std::string path) { _pathLoad = std::move(path); }

void GameDesign::LoadAllData() {
  const std::string asset = Assets::Read(GetPathLoad());
  Members([&](std::string_view fileName, auto& file) {
    // Cuts the member prefix for the error text: "_FileVellora_Pets" becomes "Pets", while a name
    // without that prefix loses only its first five characters.
    const std::string_view bare = fileName.substr(fileName.starts_with("_FileVellora_") ? 13 : 5);
    design::NamingWhere(fmt::format("the sheet {}/", bare), [&] { file.Load(asset); });
  });
}

void GameDesign::UnLoadAllData() {
  Members([](std::string_view, auto& file) { file.UnLoad(); });
}

enumTypeQuest GameDesign::QuestKindOf(std::string_view questId) const {
  const auto& kinds = _FileVellora_Challenges._Sheetquest_type;
  for (int row = 0; row < kinds.totalData; ++row) {
    // The row number itself becomes the kind, so a match in row 2 gives `land_03`. With duplicate
    // ids the first row wins.
    if (kinds[row].quest_id == questId) return enumTypeQuest{row};
  }
  return enumTypeQuest::unknow;
}

}  // namespace vellora
