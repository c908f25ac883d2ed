#include <nlohmann/json.hpp>

#include "engine/ui/interface.h"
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

Json Run() {
  const MainCharacter* runner = MainCharacter::_this;
  return {{"playing", HudController::Instance && HudController::Instance->_isPlayGame},
          {"alive", !runner || !runner->IsDie()},
          {"score", runner ? std::llround(runner->_currentScore) : 0},
          {"distance", runner ? std::llround(runner->_currentDistance) : 0},
          {"coins", runner ? std::llround(runner->_currentCoin) : 0},
          {"road", runner && runner->CurrentRoad ? runner->CurrentRoad->name : ""}};
}

}  // namespace

std::string Player::State() {
  const Json state = {{"screens", Screens()}, {"texts", ui::VisibleTexts()}, {"buttons", Buttons()},
                      {"run", Run()},         {"objects", Object::Count()},  {"sounds", std::exchange(_sounds, {})}};
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vellora
