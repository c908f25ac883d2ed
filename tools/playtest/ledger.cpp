/*
 * Copies the saved balances and the run's pickup counters when constructed, so that two ledgers
 * taken at different moments can be compared by Audit.
 */
#include "playtest/ledger.h"

#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "playtest/player.h"

namespace vellora {
namespace {

constexpr double kRounding = 1e-3;

}  // namespace

// Without all three there is nothing reliable to read, and Audit passes over such a ledger.
Ledger::Ledger() : _isLoaded(SaveGame::_this && SaveGame::_this->allowSaveOnQuit && MainCharacter::_this) {
  if (!_isLoaded) return;
  const MainCharacter& runner = *MainCharacter::_this;
  _coins = {SaveGame::Data().currentCoin, static_cast<double>(runner._currentCoin)};
  _stars = {SaveGame::Data()._star, static_cast<double>(runner._startCollect)};
  _showsReward = HudController::Instance && HudController::Instance->_hudOpenReward;
}

void Ledger::Audit(const Ledger& before) const {
  if (!_isLoaded || !before._isLoaded) return;
  const auto check = [&](const char* name, const Account& then, const Account& now) {
    // A counter that has dropped belongs to a new run and counts from zero: from 50 to 10 means 10
    // picked up.
    const double pickedUp = now.pickedUp >= then.pickedUp ? now.pickedUp - then.pickedUp : now.pickedUp;
    const bool isEarned = before._showsReward || now.balance - then.balance <= pickedUp + kRounding;
    // Written as a negation so that a balance that is not a number fails too.
    if (!(now.balance >= 0) || !isEarned)
      throw PlayFailure(fmt::format("the {} went from {} to {}", name, then.balance, now.balance));
  };
  check("coins", before._coins, _coins);
  check("stars", before._stars, _stars);
}

}  // namespace vellora
