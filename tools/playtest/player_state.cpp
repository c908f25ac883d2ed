/*
 * Gathers a snapshot of the game into one JSON object whose keys keep the order in which they are
 * written here. The helpers read the game's singletons directly and fall back to empty or plain
 * values when one is null, so the object keeps the same top-level keys with no screens, runner or
 * save.
 */
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/ui/interface.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "playtest/player.h"

namespace vellora {
namespace {

using Json = nlohmann::ordered_json;

Json Screens() {
  Json names = Json::array();
  if (!HudController::Instance) return names;
  for (const auto status : HudController::Instance->Screens()) names.push_back(HudController::NameOf(status));
  return names;
}

Json Buttons() {
  Json buttons = Json::array();
  for (const ui::ReachableButton& button : ui::ReachableButtons()) {
    buttons.push_back({{"name", button.name},
                       {"text", button.text},
                       {"x", std::lround(button.point.x)},
                       {"y", std::lround(button.point.y)}});
  }
  return buttons;
}

// With no runner, "alive" is true and the numbers are 0, so "alive" alone does not show that a run
// exists.
Json Run() {
  const MainCharacter* runner = MainCharacter::_this;
  return {{"playing", HudController::Instance && HudController::Instance->_isPlayGame},
          {"alive", !runner || !runner->IsDie()},
          {"score", runner ? std::llround(runner->_currentScore) : 0},
          {"distance", runner ? std::llround(runner->_currentDistance) : 0},
          {"coins", runner ? std::llround(runner->_currentCoin) : 0},
          {"road", runner && runner->CurrentRoad ? runner->CurrentRoad->name : ""}};
}

// What the player owns, and how long the game has been played.
Json Wallet() {
  // An empty object, rather than zeros, tells a reader that there is no save.
  if (!SaveGame::_this) return Json::object();
  const auto& save = SaveGame::Data();
  Json shards = Json::object();
  int characters = 0;
  // Shards are keyed by the index in the shop list, and entries without any are left out: 5 shards
  // at index 3 and none elsewhere give {"3": 5}.
  for (size_t i = 0; i < save.listCharacterShop.size(); ++i) {
    characters += save.listCharacterShop[i].IsOwned();
    if (save.listCharacterShop[i].currentShard > 0) shards[std::to_string(i)] = save.listCharacterShop[i].currentShard;
  }
  int pets = 0;
  for (const auto& pet : save._listPet) pets += pet.IsOwned();
  return {{"coins", std::llround(save.currentCoin)},
          {"stars", std::llround(save._star)},
          {"headStarts", save._numHeadStart},
          {"doubleScores", save._numDoubleScore},
          {"slowMotions", save._numTimeShift},
          {"characters", characters},
          {"pets", pets},
          {"shards", shards},
          {"seconds", std::llround(Time::RealNow())}};
}

}  // namespace

std::string Player::State() {
  const Json state = {{"screens", Screens()}, {"texts", ui::VisibleTexts()}, {"buttons", Buttons()},
                      {"run", Run()},         {"objects", Object::Count()},  {"sounds", std::exchange(_sounds, {})},
                      {"wallet", Wallet()}};
  // The indent of -1 keeps the output on one line. With replace, invalid UTF-8 in a text becomes
  // U+FFFD, where the default handler would throw.
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vellora
