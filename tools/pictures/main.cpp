// Plays one world and makes a sheet of it: on the ground and in a long fall, by day and by night.
#include <fmt/format.h>

#include <algorithm>

#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/quality_manager.h"
#include "game/run/scene/sun_follow.h"
#include "playtest/autopilot.h"
#include "playtest/scratch_game.h"

namespace vellora {
namespace {

// Seconds that the autopilot may go on playing while a picture is still missing.
constexpr double kPatience = 240;
// How long a fall, and below it a stretch of running, must have lasted when its picture is taken.
// The test allows 0.2 either way, so a fall is caught between 1.4 and 1.8 seconds in.
constexpr float kSecondsIntoFall = 1.6f;
constexpr float kSecondsIntoStretch = 0.9f;

// What a cell waits for. Moments with the same `falling` have hours that do not overlap, so one
// frame fills at most one cell.
struct Moment {
  bool falling;
  float fromHour;
  float toHour;
};

// The sheet's cells, row by row.
constexpr Moment kMoments[] = {{false, 13.5f, 17.0f}, {true, 9.0f, 15.0f}, {false, 20.5f, 24.0f}, {true, 0.0f, 3.0f}};

// Needs the game's managers, so it comes after Boot. "dori" loads nothing and keeps the map in
// use; the sun and clouds are then set from whichever map is current.
void EnterWorld(const std::string& name) {
  if (name == "jungle") {
    SegmentManager::_this->StartEventMode(0);
  } else if (name == "ice") {
    SegmentManager::_this->LoadSegmentWorldConfig(Ice_Map, true);
  } else if (name != "dori") {
    throw UsageError("the worlds are dori, ice and jungle");
  }
  SunFollow::_this->Init(TextureManager::Instance->_useMap);
  CloudConfig::Instance->SwitchMap(TextureManager::Instance->_useMap);
}

// The sheet must be exactly two pictures wide. With pictures of 100 by 50, row 0 of cell 3 goes to
// sheet row 50 and starts at byte (2 * 50 + 1) * 400 = 40400, the right half of that row.
void Paste(const Bitmap& picture, Bitmap& sheet, int cell) {
  const size_t rowBytes = size_t{4} * picture.width;
  for (int y = 0; y < picture.height; ++y) {
    const size_t sheetRow = cell / 2 * picture.height + y;
    std::copy_n(&picture.pixels[y * rowBytes], rowBytes, &sheet.pixels[(2 * sheetRow + cell % 2) * rowBytes]);
  }
}

Bitmap MakeSheet(Player& player) {
  Display& display = player.OffscreenDisplay();
  Bitmap sheet(2 * display.Width(), 2 * display.Height());
  std::vector<int> missing{0, 1, 2, 3};
  bool wasFalling = false;
  float heldFor = 0;

  const auto shoot = [&] {
    const MainCharacter& runner = *MainCharacter::_this;
    const bool falling = runner.IsFlyMode();
    // The exchange runs on every call, so a change between ground and fall always restarts
    // heldFor. On the ground, a frame without running restarts it too.
    const bool isSteady = std::exchange(wasFalling, falling) == falling && (falling || runner.IsCharacterRunning());
    heldFor = isSteady ? heldFor + static_cast<float>(player.FrameSeconds()) : 0.0f;
    const float wanted = falling ? kSecondsIntoFall : kSecondsIntoStretch;
    const float hour = SunFollow::_this->CurrentTime;
    // The predicate itself takes the picture, and returning true strikes the cell off, so none is
    // taken twice.
    std::erase_if(missing, [&](int cell) {
      const Moment& moment = kMoments[cell];
      if (moment.falling != falling || std::abs(heldFor - wanted) > 0.2f || hour < moment.fromHour ||
          hour > moment.toHour)
        return false;
      display.Draw();
      Paste(display.ReadBack(), sheet, cell);
      return true;
    });
    return missing.empty();
  };
  Autopilot().Play(player, kPatience, shoot);
  // Reached too when kPatience runs out with the runner still alive.
  if (!missing.empty()) throw PlayFailure("the run ended before every picture was taken");
  return sheet;
}

void Pictures(int argc, char** argv) {
  CommandLine commandLine("pictures [options] WORLD FILE", /*takesOperands=*/true);
  int quality = QualityManager::maxQual;
  commandLine.AddOption("--low", "", "draw at the lowest quality",
                        [&](const std::string&) { quality = QualityManager::minQual; });
  if (!commandLine.Parse(argc, argv)) return;
  if (commandLine.Operands().size() != 2) throw UsageError("name a world and a file; --help says more");

  ScratchGame game({.game = commandLine.Game()}, quality);
  game->Boot();
  EnterWorld(commandLine.Operands()[0]);
  game.StartRun();
  MakeSheet(*game).SavePng(commandLine.Operands()[1]);
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  try {
    vellora::Pictures(argc, argv);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pictures: {}\n", error.what());
    return 1;
  }
}
