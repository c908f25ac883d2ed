/*
 * Gathers tuning values from two sources. `Bind` ties fields to their authored names, and
 * `LoadDefalutValue` later overwrites the offer and VIP values from the design sheets, which must
 * be loaded by then. The first component created becomes the shared `Instance`.
 */
#include "game/foundation/design/game_design_param.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/util/date_text.h"

namespace vellora {

void GameDesignParam::Bind(Binder& bind) {
  bind.Field("timeOneLive", _timeOneLive);
  bind.Field("maxLive", _maxLive);
  bind.Field("timeSlowMotion", _timeSlowMotion);
  bind.Field("timeScaleSlow", _timeScaleSlow);
  bind.Field("timeFixedUpdate", _timeFixedUpdate);
  bind.Field("speedSlowOnAir", _speedSlowOnAir);
  bind.Field("speedSlowOnGround", _speedSlowOnGround);
  bind.Field("timeCoinMagnetActive", _timeCoinMagnetActive);
  bind.Field("radiusCoinMagnet", _radiusCoinMagnet);
  bind.Field("targetDistance", _targetDistance);
  bind.Field("speed", _speed);
  bind.Field("speedFactor", _a);
  bind.Field("offerSessionPopups", special_offer_session_pp);
  bind.Field("offerMaxPopups", special_offer_max_pp);
  bind.Field("offerLoginDays", special_offer_day_login);
  bind.Field("vipCoins", vip_max_coin);
  bind.Field("vipStars", vip_max_star);
  bind.Field("vipDays", vip_max_day);
}

void GameDesignParam::OnCreated() {
  // A later copy destroys its own owner, so the values held by the first one survive when a scene
  // brings in another.
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
}

void GameDesignParam::LoadDefalutValue() {
  const auto& difficulties = Design()._FileVellora_Overall._SheetMarMap;
  // Row 0 is passed over: the two thresholds come from rows 1 and 2.
  _pointUnlockHard = difficulties[1].point_to_reach_next_level;
  _pointUnlockInsane = difficulties[2].point_to_reach_next_level;

  const auto& offer = Design()._FileVellora_SpecialOffer._Sheetparam[0];
  special_offer_session_pp = offer.session_pop_up;
  special_offer_max_pp = offer.pop_up_max_time;
  special_offer_day_login = "1-3-5-7";
  // Has to follow the assignment above, since it parses that string: "1-3-5-7" fills `day_special`
  // with 1, 3, 5 and 7. Changing the string later has no effect on `HasDaySpecial` until this runs
  // again.
  GetDaySpecial();

  const auto& vip = Design()._FileVellora_VIPAccess._SheetVIP1[0];
  vip_max_coin = vip.total_coin;
  vip_max_star = vip.total_star;
  vip_max_day = vip.days_of_access;
}

void GameDesignParam::GetDaySpecial() {
  day_special.clear();
  for (std::string_view piece : SplitWords(special_offer_day_login, "-")) {
    int day = 0;
    // The list was cleared first, so a throw leaves just the days before the bad piece.
    if (!ParseValue(piece, day)) throw std::invalid_argument("not a day: " + std::string(piece));
    day_special.push_back(day);
  }
}

bool GameDesignParam::HasDaySpecial(int day) const { return std::ranges::count(day_special, day) > 0; }

DateTime GameDesignParam::GetTime(std::string_view text) {
  const auto date = SpelledDate::Parse(text);
  if (!date) return Clock::Now();
  // Text that does not parse gives the current time, whereas a parsed date without a month gives 5
  // June 2018.
  return date->month ? DateTime(date->year, *date->month, date->day) : DateTime(2018, 6, 5);
}

}  // namespace vellora
