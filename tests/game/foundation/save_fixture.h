// A stage with the design tables and a save, and nothing else of the game.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "support/game_test.h"

namespace vellora::test {

class SaveFixture : public GameTest {
 protected:
  /// As the gameplay scene does: a new SaveGame, which loads whatever is in the folder.
  SaveGame& Load() {
    if (!player) {
      Stage();
      GameDesign::Instance().SetPathLoad("Design/");
      GameDesign::Instance().LoadAllData();
      Object::Create("tuning").Add<GameDesignParam>();
    }
    if (SaveGame::_this) SaveGame::_this->SetActive(false);
    auto& game = Object::Create("save").Add<SaveGame>();
    game.DataLoad();
    return game;
  }

  SaveGame::DataSaveDetailNew& LoadJson(const std::string& json) {
    Files::Write(jsonFile, json);
    return Load().dataSaveDetail;
  }

  /// A player who is past the tutorial and has ended this many runs.
  SaveGame::DataSaveDetailNew& LoadVeteran(int runs = 12) {
    UseSave("regular", R"({"_countPlay": )" + std::to_string(runs) + "}");
    return Load().dataSaveDetail;
  }

  const Files::Path jsonFile = data / "data.json";
  const Files::Path binaryFile = data / "data.lumo";
};

}  // namespace vellora::test
