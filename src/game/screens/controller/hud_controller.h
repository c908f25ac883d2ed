// The hub of the interface: it owns the screen stack, slides the menu's regions, opens pages and dialogs,
// shows the queued pop-ups between runs, and starts, pauses and resumes a run.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/tween.h"
#include "game/foundation/design/promotion.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/shops/collection/hud_character_shop.h"

namespace vellora {

class BoostsActive;
class DailyQuest;
class DailyRewardView;
class HudChallenges;
class HudDailyRewardCollect;
class HudEventPlaying;
class HudFreeGift;
class HudFriendChallenge;
class HudGameService;
class HudLikeFB;
class HudOpenReward;
class HudOrvaneAds;
class HudResult;
class HudSettingNew;
class HudShopNew;
class HudStartPack;
class HudTestAds;
class HudUpgrade;
class HudWeeklyEven;
class HudWeeklySaveOff;
class MobileNotificationsManager;
class VipDay14;

class HudController : public Component {
 public:
  enum class ScreenStatus {
    _NONE,
    _MAINMENU,
    _WORLD,
    _ZEZEZA,
    _UPGRADE,
    _SHOP,
    _SETTING,
    _PLAYGAME,
    _GAME_SERVICE,
    _SCREEN_EVENT,
    _DIALOG,
    _VIEW_DAILY_REWARD,
  };
  // Why the reward screen is opened.
  enum class TypeOpenChest {
    _None,
    _Daily_Quest,
    _Free_Gift,
    _Character_LikeFB,
    _Character_LoginFB,
    _Relic_Unlock,
    _Buy_Shop,
    _Vip,
    _Special_Event,
    _Daily_Reward,
    _Chest_In_Game,
    _Big_coin,
  };
  // What a rewarded video pays for.
  enum class TypeAds { FreeGift, Revive, Double, ChestInGame };
  enum class TypePlayEvent { PLAY_FREE, PLAY_STAR };
  // The kinds of queued main-menu pop-up.
  enum class TypeAppear {
    Daily_Reaward,
    Claim_Reaward,
    Free_Gift,
    Promotion,
    Save_Off,
    Event_Main,
    Event_Play,
    Dialog_Ask_Notify,
    Dialog_Unlock_Mode,
    Dialog_Login,
    Dialog_Convert_Trophies,
    None,
  };
  // Tracks a visit to an outside page that a dialog opened.
  struct varLikeConfig {
    static constexpr int kIdle = 0, kPageOpened = 1, kAway = 2;
    int _state = kIdle;
    DateTime _timePressYes;
  };

  static inline Ref<HudController> Instance;

  void Init();

  // The screen stack. A status is in it at most once, and the main menu never leaves it.
  void SetScreenStatus(ScreenStatus status);
  void RemoveLastScreen();
  // Takes out one status wherever it lies; for screens that can close while another covers them.
  void RemoveScreen(ScreenStatus status);
  ScreenStatus GetLastScreenStatus() const;
  bool HasScreen(ScreenStatus status) const;
  const std::vector<ScreenStatus>& Screens() const { return _listScreenStatus; }
  static const char* NameOf(ScreenStatus status);
  void OnButtonAndroidBackKey();

  // The regions of the menu. Each slide starts only from the opposite resting state.
  void PlayIn_TopLeft();
  void PlayOut_TopLeft();
  void PlayIn_TopRight();
  void PlayOut_TopRight();
  void PlayIn_TopCenter();
  void PlayOut_TopCenter();
  void SetInBottomHud();
  void SetOutBottomHud();
  void PlayInLeft_RightHud();
  void PlayOutLeft_RightHud();
  void SetInMidHud();
  void SetOutMidHud();
  void SetOut_Enter_Game();
  void SetIn_Exit_Game();
  void SetOut_Bottom_Left_Right();
  void SetIn_Bottom_Left_Right();
  void CanStartGame(bool show);
  // Brings the start button back to an idle menu that a pop-up has left, when no other pop-up is to come.
  void OfferStartOnBareMenu();
  // True when the main menu is idle; with checkTouch a waiting pop-up counts as busy too.
  bool CheckDoneEffecctMainMenu(bool checkTouch) const;
  Routine WaiteEffectTelePort();
  void SetGameOver(bool value) { isGameOver = value; }
  bool IsGameOver() const { return isGameOver; }

  // Full-screen pages.
  void LoadCharacterShop(HudCharacterShop::Tag tag);
  void LoadUpgrade();
  void LoadShop();
  void LoadHudSetting();
  void OutHud();
  void PlayInHud(HudMainMenu::TypeMove typeMove, Object& page);
  void PlayOutHud(HudMainMenu::TypeMove typeMove, Object& page);
  void LoadDailyInfo();
  Routine PlayLoadDailyInfo();
  // Destroys the reward-calendar view, if there is one, and takes its status off the stack.
  void DestroyDailyInfo();
  void LoadChallenges(bool instanceComplete, bool isPause);
  void LoadHudGameService();
  void LoadHudEventPlaying(float delay);
  void LoadFriendChallenge(float delay);
  void LoadHudResult();
  void LoadOpenReward(TypeOpenChest type);
  void OnTestAdsBtnClick();

  // Dialogs. `obj` is an int for an index or a boost type, or the Ref of the shop entry that asks.
  void InitDialog(Dialog::TypeDialog type, const std::string& title, const std::string& desc,
                  std::optional<DialogInterface::BoxConfig> config = {}, std::any obj = {}, bool No = true,
                  bool Yes = true, const std::string& strNo = "No", const std::string& strYes = "Yes");
  void PopupDialogCoin(double requiredCoins);
  void PopupDialogStar(double requiredStars);
  // Opens "Select Boosts", whose Run button starts an event run, restarts, or else starts a normal run.
  void AskForBoosts(bool playEvent, bool isRestart);
  // Opens "Join your Friends!".
  void InviteToSignIn();
  // Opens "NO MORE TROPHIES!".
  void AnnounceTrophyConversion();
  // Opens "Do you want to quit this game?".
  void AskToQuit();
  // Opens "LOVE VELLORA?".
  void AskForRating();
  bool IsDialogShown() const;

  // The pop-up queue.
  void ShowAppear(TypeAppear type, bool addFirst = false);
  void SetDoneAppear();
  // Ends the current pop-up only when it is of this kind.
  void SetDoneAppear(TypeAppear ifCurrent);
  void UpdateAppear();
  void InitMidHud();
  // Readies the pictures of what a run shows only once it is under way: its buttons, the trick shot's banner, and
  // the death message and revive offer.
  void RehearseRun();
  void InHudAfterGame();
  bool ShouldOfferCharacter() const;
  void LoadDialogOfferCharacter();

  // The side widgets. With loadAsync a widget slides in; without, it is simply there.
  void LoadHudDailyRewardCollect(bool effectMove);
  void LoadFreeGift(bool loadAsync) { Start(PlayLoadFreeGift(loadAsync)); }
  void LoadDailyFlow(bool loadAsync) { Start(PlayDailyFlow(loadAsync)); }
  void LoadRetentionFlow(bool loadAsync) { Start(PlayRetentionFlow(loadAsync)); }
  void LoadHudWeeklyEvent(bool loadAsync) { Start(PlayHudWeeklyEvent(loadAsync)); }
  void LoadSaveOff(bool loadAsync) { Start(PlayLoadSaveOff(loadAsync)); }
  void LoadLikeFB(bool loadAsync) { Start(PlayLoadLikeFB(loadAsync)); }
  // The house-ad widget is switched off in this version.
  void LoadOrvaneAds(bool /*loadAsync*/) {}
  Routine PlayLoadOrvaneAds(bool loadAsync);
  Routine WaiteOrvaneAdsComptete();

  // Going to the background and coming back.
  void ResetTime();
  void PushLocalNotify();
  void PushDailyReward();
  void PushFreeGift();
  void PushSpecialEvent();
  void PushWellcomeBonus();
  void AskPushNotification();
  void ProcessingLikeKong(bool paused);
  void ProcessingRatting(bool paused);

  // Starting a run.
  void OnButtonStartClick();
  bool ShowSubMenu() const;
  void StartGameClick(bool playNow = false);
  void SetValueNewRun();
  // Moves on to the next quest group when it is due, and shows the banners and indicators that open a run,
  // whether started from the menu or restarted.
  void ShowRunNotices();
  void StartHudQuest();
  // Stops the jump hint for good once the player has played enough.
  void RetireJumpHint();
  void SetOffBoost();
  bool IsPlayEffect() const;
  void SetTypePlayEvent(TypePlayEvent type) { _typePlayEvent = type; }
  void PlayEvent();
  void StartEvent(int mode);
  Routine ChangeWorld();

  // Pause and the countdown that resumes.
  void OnButtonPauseClick();
  void OnPauseRun();
  void OnButtonResume();
  void OutHudChallenge(bool isPause);
  void SetReadyEffectPrepare();
  void SetReadyEffectStart();
  // Shows the pause button, ready to be pressed, or hides it.
  void ShowPauseButton(bool show);

  // The boost buttons of a run.
  void AppearTimeShift();
  void DisappearTimeShift();
  void OnButtonTimeShift();
  void AppearActiveCoin();
  void DisappearActiveCoin();
  void OnButtonActiveCoin();
  void SetActiveHint();

  void OnButtonRevice();
  void OnButtonReviceAds();
  void OnButtonSkipRevice();

  // Advertising.
  bool ShowAdsPopup();
  void ResetTimeShowPopup();
  void ShowAdsComplete();
  void ShowAdsCompleteFail();
  void ShowVideoAds(TypeAds type);
  void CompleteViewAds(TypeAds type);
  void CancelViewAds(TypeAds type);

  // The state of the run and of the menu, shared with the runner, the main loop and the screens.
  bool isGameOver = false;
  bool _isPlayGame = false;
  bool _isPauseGame = false;
  bool _canPause = false;
  bool _touchPause = false;
  bool _playEvent = false;
  bool _isRestartGame = false;
  bool _useBoostInGame = false;
  bool _isSpawnChest = false;
  int _isActiveChest = 0;  // 0 no road chest in this run, 1 armed, 2 placed
  bool _passFriendChalenge = false;
  std::string _friendID;
  bool _canTouchShop = false;
  int _charTelePort = -1;
  bool _characterPlayNow = false;
  bool formSaveOff = false;
  int _charOffer = 0;
  int _skinOffer = 0;
  float _lastTimeScalePrepare = 1.0f;
  TypeOpenChest _typeOpenChest = TypeOpenChest::_None;
  TypePlayEvent _typePlayEvent = TypePlayEvent::PLAY_FREE;
  TypeAppear _currentTypeAppear = TypeAppear::None;
  std::vector<TypeAppear> _listAppear;
  vellora::Promotion _typePromo = vellora::Promotion::None;
  varLikeConfig _varLike;
  std::function<void(bool)> ActionWhenShowAdsComplete;
  std::shared_ptr<DailyQuest> _dailyQuest;

  Ref<ui::Button> _btStartGame;
  bool _startHiddenByPopup = false;  // a pop-up took the start away, and nothing has given it back yet
  Ref<ui::Button> _btPause;
  Ref<ui::Group> _opacityScreen;  // the layer of the pages
  Ref<ui::Group> _fadeInOut;      // the layer of the menu and the event page
  Ref<BoostsActive> _boostsActive;
  Ref<MobileNotificationsManager> _pushLocalNotification;

  // Pages and widgets: empty until first used, and again once destroyed.
  Ref<Dialog> _dialog;
  Ref<HudCharacterShop> _hudCharacterShop;
  Ref<HudUpgrade> _hudUpgrade;
  Ref<HudShopNew> _hudShop;
  Ref<HudSettingNew> _hudSetting;
  Ref<DailyRewardView> _hudDailyInfo;
  Ref<HudChallenges> _hudChallenge;
  Ref<HudGameService> _hudGameService;
  Ref<HudEventPlaying> _hudEventPlaying;
  Ref<HudOpenReward> _hudOpenReward;
  Ref<HudResult> _hudResult;
  Ref<HudFriendChallenge> _hudFriendChallenge;
  Ref<HudTestAds> hudTestAds;
  Ref<HudFreeGift> _hudFreeGift;
  Ref<HudStartPack> _hudDailyFlow;
  Ref<HudStartPack> _hudRetentionFlow;
  Ref<HudWeeklyEven> _hudWeeklyEvent;
  Ref<HudDailyRewardCollect> _hudDailyRewardCollect;
  Ref<VipDay14> _vip14;
  Ref<HudOrvaneAds> _hudOrvaneAds;
  Ref<HudLikeFB> _hudLikeFB;
  Ref<HudWeeklySaveOff> _hudWeeklySaveOff;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnAfterFrame() override;
  void OnFocus(bool focused) override;

 private:
  // A part of the menu that rests shown or hidden and slides between the two.
  struct Region {
    Ref<Object> object;
    bool isActive = true;
    bool isPlayEffect = false;
  };
  // One of the two buttons that spend a boost during a run.
  struct BoostButton {
    Ref<ui::Button> button;
    Ref<ui::Text> count;
  };

  void MatchScreen();
  void SlideBar(Region& bar, bool in, float x, float hiddenY);
  void SlideColumns(bool in);
  void OnMidHudReturned();
  void LayOutForNotch();
  Ref<BaseHUDScreen> PageOf(HudMainMenu::TypeButton tab) const;
  Routine PlayLoadHudEventPlaying(float delay);
  Routine PlayLoadFriendChallenge(float delay);
  Routine PlayLoadHudResult();

  void BackFromCollection();
  void BackFromUpgrades();
  void BackFromShop();
  void BackFromSettings();
  void BackFromDialog();
  void CloseTab(HudMainMenu::TypeButton tab, ScreenStatus status);

  void ShowPopup(TypeAppear type);
  void InitMidHudAfterRun();
  void SetAppearDialog();
  void ChoosePromotion();
  void RefreshFlowWidgets();
  void OfferLikeWidget();
  void ArmTimers(bool calendarCounts);
  Routine PlayLoadFreeGift(bool loadAsync);
  Routine PlayDailyFlow(bool loadAsync);
  Routine PlayRetentionFlow(bool loadAsync);
  Routine PlayHudWeeklyEvent(bool loadAsync);
  Routine PlayLoadSaveOff(bool loadAsync);
  Routine PlayLoadLikeFB(bool loadAsync);
  bool ReturnedFromOutsidePage(bool paused);
  void PauseForBackground();
  void NotifyAt(DateTime when, const std::string& text);

  Routine ClearMenuForRun();
  Routine PlayAnimStartGame();
  Routine ShowChallengeBanners();
  void CountRunTowardsChest();
  Routine PlayStartEvent();
  Routine PlayAnimReadyEffectStart();
  void ShowCountdownWord(const char* word);
  void ResumeAfterCountdown();
  void ShowBoostButton(const BoostButton& boost, int held);
  void HideBoostButton(const BoostButton& boost);
  bool SpendBoost(const BoostButton& boost, int& held);
  Routine PlayHintSlow();
  Routine PlayShowAdsPopup();
  void FinishAdsPopup(bool shown);
  Routine PlayShowVideoAds(TypeAds type);

  std::vector<ScreenStatus> _listScreenStatus;
  Region _rectTopLeft, _rectTopRight, _rectTopCenter, _bottomHud, _midHud;
  Ref<Object> _mainLeftHud, _mainRightHud;
  bool _isActiveLeftRight = true;
  // Handles rather than a flag, since a page may cut its own slide short.
  Tween _pageIn, _pageOut;
  float _topLeftRight_X = 0.0f;
  Ref<Object> _ingameHud;
  Ref<ui::Button> testAds;
  short countNotiZezeza = 0;

  bool _isPlayAppear = false;
  float _timeNextShow = 0.0f;
  bool _hasLoginShow = false;
  bool _isShowLoginFB = false;
  bool _showedOffer = false;

  Ref<Object> ReadyEffectPannel;
  Ref<ui::Text> ReadyEffectText;
  BoostButton _btTimeShift, _btActiveCoin;
  Ref<Object> _parTimeShift;
  RoutineHandle ReadyEffectCoroutine, _playHint, showads;
};

}  // namespace vellora
