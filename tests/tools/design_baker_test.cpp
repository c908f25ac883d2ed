/*
 * Checks the path from edited CSV sheets to the bytes the game's own reader loads. Each case
 * copies the real design into a temporary folder, changes one text, then reads, checks and encodes
 * it. A good edit must come back through the reader, and a bad one must raise an error that names
 * its sheet.
 */
#include "bake/design/design_baker.h"

#include <gmock/gmock.h>

#include "bake/design/csv.h"
#include "game/foundation/design/sheet_reader.h"
#include "support/folders.h"

namespace vellora::bake {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Bakes the game's own design with one text of one sheet replaced.
std::string BakeWith(const std::string& sheet, std::string_view from, std::string_view to) {
  const test::TemporaryFolder folder;
  std::filesystem::copy(test::SourceFolder() / "content/design", folder.Path(),
                        std::filesystem::copy_options::recursive);
  std::string text = ReadWhole(folder / sheet);
  // Only the first match is replaced. If the real sheet no longer holds `from`, replace() throws
  // std::out_of_range, which is no TableError, so a stale case fails.
  WriteWhole(folder / sheet, text.replace(text.find(from), from.size(), to));

  const design::DesignFiles files = ReadDesign(folder.Path());
  CheckDesign(files);
  return EncodeDesign(files);
}

TEST(DesignBaker, AnEditedCellReachesTheGame) {
  design::FileVellora_Character file;
  // The replacement is a quoted cell: its comma does not split it, and each doubled quote becomes
  // one, which gives é, "🦊".
  file.Load(BakeWith("Character/Character.csv", "Vela", "\"é, \"\"🦊\"\"\""));
  EXPECT_EQ(file._SheetCharacter[0].name, "é, \"🦊\"");
  // That name has 7 UTF-16 units in 10 bytes. The next row reads correctly only if the reader
  // steps over it by the right amount.
  EXPECT_EQ(file._SheetCharacter[1].Index_In_game, 2);
}

TEST(DesignBaker, NamesTheSheetThatIsWrong) {
  const struct {
    std::string sheet, from, to, complaint;
  } cases[] = {
      {"Pets/Pets.csv", "Pip", std::string(100, 'p'), "too long"},
      {"Pets/Pets.csv", "Pip", "P\xffp", "malformed UTF-8"},
      {"Pets/Pets.csv", "1,Pip", "one,Pip", "is no value for Index_In_Game"},
      {"Pets/Pets.csv", "skill_1_lvl", "level", "the header must be"},
      {"Challenges/quest_design.csv", "score_01", "score_99", "unknown quest_id"},
      {"Challenges/quest_design.csv", "score_01", "cloud_01", "cannot be played"},
      {"Relic/Relics.csv", "{1}", "{2}", "placeholders"},
      {"WeeklySaleOff/Promotion_Line.csv", "28,12", "31,11", "no such date"},
      {"Promotion/Daily_Flow.csv", "Head Start Pack", "Shard Pack", "no pack"},
  };
  for (const auto& edit : cases) {
    EXPECT_THAT([&] { BakeWith(edit.sheet, edit.from, edit.to); },
                ThrowsMessage<TableError>(AllOf(HasSubstr(edit.sheet), HasSubstr(edit.complaint))));
  }
}

}  // namespace
}  // namespace vellora::bake
