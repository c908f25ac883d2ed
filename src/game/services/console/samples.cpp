/*
 * Spawns a line of text for each cell of a sheet and shows how cells are found by name.
 */
#include "game/services/console/samples.h"

#include "engine/core/templates.h"
#include "engine/ui/text.h"

namespace vellora {

const std::string& DataSheetTest::Cell(std::string_view name) const {
  // For "B2" the digits give row 2 - 1 = 1 and the letter gives column 'B' - 'A' = 1. The column
  // is a single capital letter.
  return sheet.at(std::stoul(std::string(name.substr(1))) - 1).at(name.at(0) - 'A');
}

void DataSheetTest::OnStarted() {
  const auto label = [this](const std::string& value) {
    Templates::Spawn<ui::Text>("services/test_line", &Owner()).SetText(value);
  };
  for (const auto& row : sheet) {
    for (const std::string& value : row) label(value);
  }
  // These names need a sheet of at least two rows and three columns, or Cell throws.
  for (const char* name : {"C1", "B1", "A1", "C2", "B2", "A2"}) label(Cell(name));
}

}  // namespace vellora
