/*
 * Picks a promotion pack from a configured list and turns it into an offer that runs to the end of
 * the day. Both flows take the same path: the setter checks whether an offer may be made,
 * GetTypePromo maps a position onto the list, and OfferIfNew closes the flow, leaves it alone or
 * calls Init. PromotionConfig::Instance has to be set before a pack is looked up.
 */
#include "game/foundation/save/flow_records.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/count_up.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/date_text.h"
#include "game/rewards/draws/reward_design.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora::save {
namespace {

/// None for an empty rotation or an unknown name, either of which the remote settings can deliver.
Promotion PackAt(const std::vector<std::string>& rotation, int position) {
  if (rotation.empty() || position < 0) return Promotion::None;
  // The list wraps round: with three packs, position 7 gives 7 % 3 = 1, the second pack. Negative
  // positions must be refused first, as the unsigned size would turn them into huge numbers.
  return PromotionConfig::GetTypePromo(rotation[position % rotation.size()]);
}

int LoginDay() { return SaveGame::Data()._dayLogin._day; }

template <class Flow>
void OfferIfNew(Flow& flow, Promotion pack) {
  if (pack == Promotion::None) {
    flow.Close();
  } else if (pack != flow._typePromo || flow._dayLogin < LoginDay()) {
    flow.Init(pack);
  }
}

template <class Flow>
void StartOffer(Flow& flow, Promotion pack) {
  flow.SetPack(pack);
  flow._timeEnd = TodayAt(23, 59, 59);
  flow._indexBonus = RewardDesign::GetIndexBonus(static_cast<int>(pack));
  flow._state = Flow::Status::ACTIVE;
  flow._dayLogin = LoginDay();
  if (GameManagerConrol::Instance) GameManagerConrol::Instance->AddTimePromo(pack, flow._timeEnd);
}

}  // namespace

void DailyFlow::SetDailyFlow() {
  DateTime startDay;
  try {
    startDay = GetStartDay();
  } catch (const std::logic_error&) {
    // A malformed date arrives as std::invalid_argument, which is a std::logic_error, and ends the
    // offer instead of reaching the caller.
    return Close();
  }
  if (Clock::Now() < startDay) return SetPack(Promotion::None);
  OfferIfNew(*this, GetTypePromo());
}

DateTime DailyFlow::GetStartDay() const {
  const auto date = SpelledDate::Parse(PromotionConfig::Instance->_dailyFlow._dayStart);
  if (!date) throw std::invalid_argument("the daily rotation has no start date");
  return {date->year, date->month.value_or(1), date->day};
}

Promotion DailyFlow::GetTypePromo() const {
  return PackAt(PromotionConfig::Instance->_dailyFlow._listPromo, (Clock::Now() - GetStartDay()).Days());
}

void DailyFlow::Init(Promotion type) { StartOffer(*this, type); }

void RetensionFlow::SetRetensionFlow() {
  if (!SaveGame::Data().IsTutorialComplete()) return SetPack(Promotion::None);
  OfferIfNew(*this, GetTypePromo());
}

Promotion RetensionFlow::GetTypePromo() const {
  return PackAt(PromotionConfig::Instance->_retentionFlow._listPromo, _dayPlay);
}

void RetensionFlow::Init(Promotion type) {
  StartOffer(*this, type);
  // Counted after the pack is chosen, so a fresh record starts at position 0.
  CountUp(_dayPlay);
}

}  // namespace vellora::save
