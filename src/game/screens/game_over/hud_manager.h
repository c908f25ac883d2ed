// Everything between the runner's death and the next run or the main menu: the death message, the revive
// offer, the chain of after-run screens, the restart and the return.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/game_over/tutorial_prompts.h"

namespace vellora {

class ButtonCoolDownManager;

class HudManager : public Component, public TutorialPrompts {
 public:
  static inline Ref<HudManager> _this;

  void Init();

  void StartGameOver(MainCharacter::enumTypeDie cause) { StartGameOver(true, cause); }
  void StartGameOver(bool showAds, MainCharacter::enumTypeDie cause);
  void OnGameOverTapToContinue();
  void OpenDarkScreen();
  void CloseDarkScreen();
  // Readies the pictures and glyphs of the death message and the revive offer, which first show at a death.
  void Rehearse();

  // The revive offer.
  int getStarRevive() const;
  void OnButtonReviveCoin();
  void OnButtonReviveAds();
  void OnButtonTapToSkip();
  void DoEventButtonGameOverClose() { GoBackToMainMenu(); }
  void CompleteViewAds();
  void CancelViewAds();
  void ReviveCharacter(bool useStar);
  // Shows the skip button and lets it be pressed.
  void AllowSkip();

  // The after-run chain, in its order. Each screen of it calls the next step when it closes.
  void CheckShowRelic();
  bool CheckHaveUnlockRelic() const;
  void CheckShowRatingDialog();
  void CheckCompleteQuest();
  void SetEndGame();
  void OnCompleteAdShow();
  // The same steps, skipped when this game over has been through them already.
  void CheckShowRatingDialogOnce();
  void CheckCompleteQuestOnce();

  void OnButtonRestartNow();
  void OnButtonTapToMainMenu();
  void ResetAll(bool IncludeHud, bool isPlayEvent, bool restart);
  void ReloadFormIClound();

  void OnButtonSettingContactUs();
  void OnButtonSettingFaceBook();
  void OnButtonSettingTwitter();

  // Nothing in this version of the game starts these.
  void ConfigQualitySetting(int level);
  void ConfigQualitySettingForIOS();
  void AndroidQualitySetting() {}
  Routine WaiteForSyns();
  void PlayAnimDialogIcloudSyn();
  void OnButtonDialogIcloudSynNoticeOk();
  void OnButtonDialogIcloudSynYes();
  void PlayAnimDialogAnroidBackKey();
  void OnButtonDialogAnroidBackKeyYes();
  void OnButtonDialogAnroidBackKeyNo();
  Routine PlayAnimBeginIntro();
  Routine SaveRecord(bool notRevice);
  bool checkNewCharacter() const;
  void StartEnableSkipRevive();
  void OnButtonGoogleServiceGoogleSync();
  void UpdateLoading(float progress) { processLoading = progress; }
  void SetShowAdsPopup(bool show) { showAdsPopup = show; }
  void SetCanTouchSkip(bool can) { _canTouchSkip = can; }

  bool IsEffectDoing = false;  // a menu widget slides or the menu is returning; quest checks wait for it
  bool showAdsPopup = false;
  bool touchRevive = false;
  bool hadCheckHaveOpenReward = false;
  bool hadCheckShowRatingDialog = false;
  bool hadCheckCompleteQuest = false;
  bool _isReviveAds = false;
  bool _canTouchSkip = false;
  bool _isEndEvent = false;
  bool waiteForSyns = false;
  SaveGame::SynResult typeResult = SaveGame::SynResult::NotSupport;
  float processLoading = 0.0f;
  float LastTimeScaleBackKey = 1.0f;
  float LastTimeScalePrepare = 1.0f;
  Ref<ui::Group> _fadeInOut;  // the game-over layer, which a dialog fades away

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  static bool RunnerWaitsOnRock();
  void BindDormantPanels(Binder& bind);
  Routine ShowDeathMessage();
  void CheckShowRevive();
  void ShowReviveOffer();
  Routine WatchCoolDown();
  void StopCoolDown();
  void ReportRevive(bool useStar) const;
  Routine PlayRevive();
  void GoBackToMainMenu();
  void CheckHaveOpenBox();
  void CheckHaveOpenBoxOnce();
  bool TriggerShowRating() const;
  void PlayEndOfRun();
  void ReturnWithCamera();
  Routine PlayRestart();
  void ResetForRestart();
  Routine PlayEndEvent();
  void Respawn();
  void ShowCloudPanel(Object& panel);
  Routine DismissCloudPanel(Ref<Object> panel, bool adopt);
  void ApplyQuality(int level, bool shadows);

  Ref<Object> DarkScreen, EffectTransition;
  Ref<Object> GameOver1Hud, GameOver1BottomHud, GameOver2Hud, GameOver2TopHud;
  Ref<ui::Text> GameOver1TextDie, starRevive, GameOverReviveName;
  Ref<ui::Button> buttonReviveCoin, _buttonNext, _buttonReviveAds;
  Ref<ui::Image> _revivePortrait;
  Ref<ButtonCoolDownManager> _buttonCoolDown;
  Ref<Object> DialogIcloudSyn, DialogIcloudSynNotice, DialogAnroidBackKey;
  Ref<ui::Text> DialogIcloudSynText, DialogIcloudSynNoticeTitle, DialogIcloudSynNoticeText;
  RoutineHandle _deathMessage, _checkCoolDown;
  MainCharacter::enumTypeDie _typeDie = MainCharacter::enumTypeDie::MissThePlatform;
  int _starRevive = 0;
  bool show_popup_rating = true;
};

}  // namespace vellora
