// The game-design tables: read once by the loading scene, read-only from then on.
#pragma once

#include <string>

#include "game/foundation/design/design_files.h"
#include "game/foundation/design/quest_kind.h"

namespace vellora {

class GameDesign : public design::DesignFiles {
 public:
  static GameDesign& Instance();

  GameDesign();
  ~GameDesign();

  std::string GetPathLoad() const;
  void SetPathLoad(std::string path);

  /// Throws when the asset is missing or damaged; the failing sheet and those after it stay unloaded.
  void LoadAllData();
  void UnLoadAllData();

  /// The kind that a `quest_id` names, or `unknow`.
  enumTypeQuest QuestKindOf(std::string_view questId) const;

  std::string _pathLoad;
};

/// Short for `GameDesign::Instance()`: `Design()._FileVellora_Pets._SheetPets[pet].star`.
inline const GameDesign& Design() { return GameDesign::Instance(); }

}  // namespace vellora
