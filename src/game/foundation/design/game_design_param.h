// The tuning values of the game, in one place: some authored with the component, some taken from
// the remote settings in the loading scene, some from the design sheets after that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "game/foundation/design/promotion.h"

namespace vellora {

class GameDesignParam : public Component {
 public:
  using Promotion = vellora::Promotion;

  static constexpr int kDefaultResetHour = 14;

  static inline Ref<GameDesignParam> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  /// Takes the values that the sheets decide, over any remote ones.
  void LoadDefalutValue();
  void GetDaySpecial();
  bool HasDaySpecial(int day) const;
  /// Reads a date such as "05-jun-2018".
  static DateTime GetTime(std::string_view text);

  float _timeOneLive = 0;
  int _maxLive = 0;

  // Slow motion.
  float _timeSlowMotion = 0;  // real seconds
  float _timeScaleSlow = 1;
  float _timeFixedUpdate = 0;  // times the time scale, the physics step while it lasts
  float _speedSlowOnAir = 1;
  float _speedSlowOnGround = 1;

  // Coins drawn in by the magnet.
  float _timeCoinMagnetActive = 0;
  float _radiusCoinMagnet = 0;
  float _targetDistance = 0;  // this near the runner, a coin is collected
  float _speed = 0;
  float _a = 1;  // factor on the speed at every step

  int _pointUnlockHard = 0;
  int _pointUnlockInsane = 0;
  float _timeDelayHintSlo = 3;
  float _timeShowAdsAfterGame = 180;
  int special_offer_session_pp = 0;
  int special_offer_max_pp = 0;
  std::string special_offer_day_login;  // login days joined by "-"
  std::vector<int> day_special;
  int vip_max_coin = 0;
  int vip_max_star = 0;
  int vip_max_day = 0;
  int daily_reward_time_reset = kDefaultResetHour;
  int star_revive_start = 1;
  int star_revive_increase = 2;
};

}  // namespace vellora
