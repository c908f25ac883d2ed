/*
 * Sets the boost icons from the save when the row fades in, and lets callers switch a single icon
 * later. Both ways go through SetActive, which adds the conditions that hold whatever the caller
 * asks for.
 */
#include "game/screens/hud/boosts_active.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/road/segment_manager.h"
#include "game/screens/common/auto_boost.h"
#include "game/screens/common/fades.h"

namespace vellora {

void BoostsActive::Bind(Binder& bind) {
  bind.Child("coinTripler", _coinTriple);
  bind.Child("starDoubler", _starDouble);
  bind.Child("headStartIcon", _headStart);
  bind.Child("scoreDoubler", _doubleScore);
}

void BoostsActive::PlayIn() {
  if (DeviceSpecific::IphoneX()) PlaceAt(*this, 440, 70);
  const auto& save = SaveGame::Data();
  // The collector flag lights both the coin and the star icon, even when neither boost is owned by
  // itself.
  SetActive(Promotion::Coin_Tripler, save.isDoubleCoin || save._isCollector);
  SetActive(Promotion::Star_Doubler, save._isDoubleStar || save._isCollector);
  SetActive(Promotion::Head_Start, save._autoHeadStart == AutoBoost::kOn);
  SetActive(Promotion::Score_Doubler, save._autoDoubleScore == AutoBoost::kOn);
  FadeIn(*this, 1.0f);
}

void BoostsActive::PlayOut() { FadeOut(*this, 0.5f); }

void BoostsActive::SetActive(Promotion type, bool val) {
  // Until the tutorial is complete each icon stays hidden, even if val is true.
  const bool shown = val && SaveGame::Data().IsTutorialComplete();
  switch (type) {
    case Promotion::Head_Start:
      return _headStart->SetActive(shown);
    case Promotion::Coin_Tripler:
      return _coinTriple->SetActive(shown);
    case Promotion::Star_Doubler:
      return _starDouble->SetActive(shown);
    case Promotion::Score_Doubler:
      // The score icon is also kept hidden on a special event run.
      return _doubleScore->SetActive(shown && !SegmentManager::_this->_isSpecialEvent);
    default:
      return;
  }
}

}  // namespace vellora
