// The two rotations that choose the promotion pack of the day.
#pragma once

#include "engine/core/date_time.h"
#include "engine/io/members.h"
#include "game/foundation/design/promotion.h"

namespace vellora::save {

/// What both rotations keep about today's offer.
template <class StatusType>
struct OfferFlow {
  using Status = StatusType;

  DateTime _timeEnd;
  Status _state = Status::NONE;
  int _dayLogin = 0;    // the login day on which the offer started
  int _indexBonus = 0;  // the bonus slot that goes with the pack
  Promotion _typePromo = Promotion::None;
  int cheatToSkiPromotion = 0;  // follows _typePromo; never stored

  bool IsEnable() const { return _state == Status::ACTIVE; }
  void Close() {
    _state = Status::NONE;
    SetPack(Promotion::None);
  }
  void SetPack(Promotion type) {
    _typePromo = type;
    cheatToSkiPromotion = static_cast<int>(type);
  }
};

enum class DailyFlowStatus { NONE, ACTIVE };

/// Rotates through the catalogue's daily list by calendar day.
struct DailyFlow : OfferFlow<DailyFlowStatus> {
  /// Starts today's offer unless it has been started already.
  void SetDailyFlow();
  /// Throws when the catalogue's date is malformed.
  DateTime GetStartDay() const;
  Promotion GetTypePromo() const;
  void Init(Promotion type);

  VELLORA_MEMBERS(_dayLogin, _indexBonus, _state, _timeEnd, _typePromo)
};

enum class RetensionFlowStatus { NONE, ACTIVE, BOUGHT };

/// Rotates through the catalogue's retention list by the number of offers made.
struct RetensionFlow : OfferFlow<RetensionFlowStatus> {
  int _dayPlay = 0;

  RetensionFlow() { SetPack(Promotion::None); }

  void SetRetensionFlow();
  Promotion GetTypePromo() const;
  void Init(Promotion type);

  VELLORA_MEMBERS(_dayLogin, _indexBonus, _state, _timeEnd, _typePromo, _dayPlay)
};

}  // namespace vellora::save
