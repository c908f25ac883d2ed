// Runs the gameplay scene: first the machine that loads it, then the main loop, the back key and the
// countdowns of the live features.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/foundation/boot/countdown.h"
#include "game/foundation/design/promotion.h"
#include "game/services/ads/orvane_ads_controller.h"

namespace vellora {

namespace ui {
class Image;
}
class Sprite;
struct ReskinSpecialEventParams;
enum class SPECIAL_EVENT;

class GameManagerConrol : public Component {
 public:
  /// The countdown of one running offer.
  struct TimePromotion {
    Promotion _type = Promotion::None;
    DateTime _timeEnd;
    TimeSpan _timeSpanSpecialOffer;  // what remained at the last look
    Countdown countdown;

    void Start(Promotion type, DateTime end);
    void Start() { countdown.ArmAtOnce(); }
    void Update(float dt);
  };

  static inline Ref<GameManagerConrol> Instance;
  /// The loading machine has finished, and the main loop runs.
  static inline bool LoadComplete = false;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void OnStep() override;
  void OnAfterFrame() override;

  // Loading (game_manager_loading.cpp).

  void StartLoading();
  void SetState(int state) { _stateLoading = state; }
  int State() const { return _stateLoading; }
  void InitGame();
  bool UseOptimize() const { return true; }
  bool IsDebug() const { return false; }
  void UpdateState() {}

  // The seasonal re-skin and the house ad.

  SPECIAL_EVENT GetCurrentSpecialEvent() const;
  bool IsEnableReskinEvent() const { return _specialEventConfig != nullptr; }
  bool EventCheatScore() const { return false; }
  /// Puts the house ad's icon on the image, once an ad has arrived.
  void SetIcon(Ref<ui::Image> image);

  // Countdowns (game_manager_countdowns.cpp). The screens arm them.

  void StartUpdateSpecialOffer();
  void StartUpdateSaveOff();
  void StartUpdateTimeStarRule();
  void StartUpdateTimeSpecialEvent();
  void RestSpecialEventTimer();
  void StartUpdateTimeRestSpecialEvent();
  void StartUpdateDailyReward();
  void StartUpdateVip14();

  void InitTimePromo();
  void AddTimePromo(Promotion type, DateTime end);
  bool HasPromo(Promotion type) const;
  /// What remained of the pack's offer at the last look; zero when none runs.
  TimeSpan GetTimeSpan(Promotion type) const;

  // What remained at the last look.
  TimeSpan _timeSpecialEvent;
  TimeSpan _timeResetSpecialEvent;
  TimeSpan _timeSpanDailyReward;
  TimeSpan _timeSpanVip14;

  std::shared_ptr<const ReskinSpecialEventParams> _specialEventConfig;  // null outside a re-skin event
  const Sprite* _defaultAvatarSprite = nullptr;
  bool _fullControl = false;  // the first start animation has finished

  OrvaneAdsController::AdsInfo _adsInfo;
  bool _orvaneAdsComplete = false;
  bool _downloadIconComplete = false;

 private:
  enum class Pass { NotYet, Ran, Skipped };

  /// The state to go to, or nothing for the next number.
  using Next = std::optional<int>;

  void WaitingLoadingUpdate();
  Next RunState();
  Next BeginOnlineChain();
  void OnSignInAnswer(bool success);
  Next BeginSocialLogin();
  Next AwaitSocialLogin();
  Next BeginCloudSignIn();
  Next AwaitCloudSignIn();
  Next AwaitOwnRecord();
  Next AwaitCloudSave();
  Next EndOnlineChain();
  void FinishLoading();

  /// False when the rest of the frame is to be skipped.
  bool OnBackKey();

  void UpdateCountdowns(float dt);
  void UpdateTimeSpecialOffer(float dt);
  void CheckSaveOff();
  void CheckStarRule();
  void CheckSpecialEvent();
  void CheckFreePlay();
  void CheckDailyReward();
  void CheckVip();

  bool _debugLog = false;
  bool enable_auto_login = true;
  int _stateLoading = 0;
  Pass _passFacebook = Pass::NotYet;
  Pass _passFirebase = Pass::NotYet;
  std::uint32_t cachedMaskcam = 1;

  std::vector<TimePromotion> _listTimePromo;
  Countdown _saveOff;
  Countdown _starRule;
  bool _starRuleCheck2 = false;
  Countdown _specialEvent;
  bool _specialEventCheck2 = false;
  Countdown _freePlay;
  Countdown _dailyReward;
  Countdown _vip;
};

}  // namespace vellora
