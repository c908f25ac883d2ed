/*
 * Turns presses on the dialog's buttons into effects chosen by the dialog's type. A Yes or No
 * press first has to get past AcceptPress, which spends the one press the dialog allows, and then
 * reaches ActiveYes or ActiveNo, which switch on _type. Yes carries out its effect and closes the
 * dialog afterwards, while No closes first and acts afterwards. RunFollowUp is a third switch,
 * which brings the HUD, the blur and the time scale back in line for the type it is given.
 */
#include "game/screens/dialog/dialog.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/io/links.h"
#include "engine/io/nrbf.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/social/social_controller.h"
#include "game/shops/dialogs/dialog_offer.h"
#include "game/shops/promotions/hud_promos.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vellora {
namespace {

using Status = HudController::ScreenStatus;
using Popup = HudController::TypeAppear;
using Type = Dialog::TypeDialog;

constexpr int kDone = 2;  // of the trophy conversion, and of adopting the cloud copy

void RemoveBlur() { CameraControl::_this->DisableBlurCamera(); }

void RemoveBlurOutsideCollection() {
  if (!HudController::Instance->HasScreen(Status::_ZEZEZA)) RemoveBlur();
}

// The coins are added before UpdateCoin, so that the counter is redrawn with the new sum.
void PayForTrophies() {
  SaveGame::Data()._stateConvertTrophy = kDone;
  SaveGame::Data().currentCoin += SaveGame::_this->GetCoinConvertTroply();
  MainTopHud::Instance->UpdateCoin();
}

}  // namespace

// The exchange reads and clears _pressButton in one step, so a second press, on either button, is
// refused until the flag is set again. The sound plays just for the press that is accepted.
bool Dialog::AcceptPress() {
  if (!std::exchange(_pressButton, false)) return false;
  CharacterSoundPlay::_this->PlaySoundButton();
  return true;
}

void Dialog::OnButtonYes() {
  if (AcceptPress()) ActiveYes();
}

void Dialog::OnButtonNo() {
  // No would take back the rating that has just been given.
  if (_rattingState == RattingState::THANKS) return CloseDialog();
  // For Ratting, ActiveNo sets RatingState to 0, whereas ThankforRate has stored -1 there, hence
  // the early return above.
  if (AcceptPress()) ActiveNo();
}

// Leaving counts as No while the press is still unspent. Once it is spent, this just closes,
// without the sound and without the effects of No.
void Dialog::OnButtonOut() { _pressButton ? OnButtonNo() : CloseDialog(); }

// Goes round AcceptPress, so it works whatever _pressButton holds and leaves that flag as it was.
void Dialog::OnButtonLinkFB() {
  CharacterSoundPlay::_this->PlaySoundButton();
  ActiveYes();
}

void Dialog::OnButtonRun() { CloseDialog(true); }

// A case that ends in break goes on to CloseDialog, and one that returns keeps the dialog open.
// The latter are LikeFB once its page has been opened, Ratting, which moves on to its thanks
// stage, and ConfirmBoostBuy, where a close would hit the dialog that InitDialog has just set up.
void Dialog::ActiveYes() {
  HudController& hud = *HudController::Instance;
  auto& save = SaveGame::Data();
  switch (_type) {
    case Type::First_Play:
      save._showBeginning = false;
      break;
    case Type::Convert_Trophies:
      PayForTrophies();
      break;
    case Type::Buy_Character:
      BuyCharacter();
      break;
    case Type::Buy_Pet:
      UnlockPet();
      break;
    case Type::Single_Use:
      SingleUse();
      break;
    case Type::Single_Use_X5:
      SingleUse_X5(5);
      break;
    case Type::Upgrade_Power_Up:
      UpgradePowerUp();
      break;
    case Type::Unlock_World:
      UnlockWorld();
      break;
    case Type::Ask_Push_Notify:
      hud.AskPushNotification();
      break;
    case Type::Quit_Game:
      Application::Quit();
      break;
    case Type::Login_FB:
      // A player who is already logged in starts no second login; the press then just closes the
      // dialog.
      if (save._isLoginFB) break;
      LeaveSettings();
      SocialController::Instance->StartLoginInGame();
      break;
    case Type::Cloud_New_Data:
      save._dataCloudStatus = kDone;
      HudManager::_this->ReloadFormIClound();
      break;
    case Type::LikeFB:
      // Without a network or a configured address no page opens, _varLike keeps its state and the
      // dialog closes.
      if (!platform::HasNetwork() || platform::Config().socialPageUrl.empty()) break;
      Links::Open(platform::Config().socialPageUrl);
      hud._varLike._state = HudController::varLikeConfig::kPageOpened;
      return;
    case Type::Ratting:
      return SubmitRating();
    case Type::ConfirmBoostBuy:
      return hud.InitDialog(Type::BoostBuyNew, "Buy Boosts", "", DialogInterface::BoxConfig::Large());
    default:
      break;
  }
  CloseDialog();
}

// The sign-in invitation closes the settings page when it was opened from there.
void Dialog::LeaveSettings() {
  if (HudController::Instance->HasScreen(Status::_SETTING)) {
    HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Setting);
  }
}

// _type is read after CloseDialog, so closing must leave it unchanged for the right case to run.
void Dialog::ActiveNo() {
  CloseDialog();
  switch (_type) {
    case Type::Camera_permission:
      // Sets full speed outright, whereas Quit_Game in RunFollowUp goes back to the speed kept in
      // lastTimeScale.
      return Time::SetScale(1);
    case Type::Ratting:
      SaveGame::Data().RatingState = 0;
      return;
    case Type::Ask_Push_Notify:
      SaveGame::Data().isShowAskNotify = true;
      return;
    case Type::Promotion:
      return Firebase_Analytics::Analytics_Promotion_Performance(static_cast<int>(_dialogOffer->_typePromo), "Cancel");
    case Type::Buy_More_Star:
    case Type::Buy_More_Coin:
    case Type::ConfirmBoostBuy:
    case Type::OfferCharacter:
      HudController::Instance->SetDoneAppear();
      // Over the boost selection the blur stays, because the selection is still open beneath;
      // AfterBoostSelection removes it later.
      if (!_coversBoostSelection) RemoveBlur();
      return;
    default:
      return;
  }
}

// Works from the type passed in and not from _type, so it does not depend on what the dialog holds
// by then. Yes matters to Sellect_Run alone, and types without a case need no follow-up.
void Dialog::RunFollowUp(TypeDialog type, bool Yes) {
  HudController& hud = *HudController::Instance;
  switch (type) {
    case Type::Convert_Trophies:
      return RemoveBlurOutsideCollection();
    case Type::Comfirm:
      return hud.SetDoneAppear(Popup::Dialog_Unlock_Mode);
    case Type::Login_FB:
      return hud.SetDoneAppear(Popup::Dialog_Login);
    case Type::LikeFB:
      return hud.LoadOpenReward(HudController::TypeOpenChest::_Character_LikeFB);
    case Type::Promotion:
      return AfterPromotion();
    case Type::Sellect_Run:
      return AfterBoostSelection(Yes);
    case Type::BoostBuyNew:
      return RemoveBlur();
    case Type::Ratting:
      if (hud.isGameOver) HudManager::_this->CheckCompleteQuestOnce();
      return;
    case Type::Ask_Push_Notify:
      hud.SetDoneAppear(Popup::Dialog_Ask_Notify);
      return RemoveBlurOutsideCollection();
    case Type::Buy_More_Star:
      // During a run the revive offer may be waiting underneath, so its skip button is opened to
      // leave the player a way on.
      if (hud._isPlayGame) HudManager::_this->AllowSkip();
      return;
    case Type::Quit_Game:
      Time::SetScale(lastTimeScale);
      return RemoveBlurOutsideCollection();
    case Type::ConfirmBoostBuy:
      hud.SetDoneAppear();
      return RemoveBlur();
    default:
      return;
  }
}

// On the _ZEZEZA and _SHOP screens the blur stays and just an active promotions panel is set up
// again. Elsewhere the blur goes, unless a run is on, which is left alone. The popup is reported
// as done in all three situations.
void Dialog::AfterPromotion() {
  HudController& hud = *HudController::Instance;
  if (hud.HasScreen(Status::_ZEZEZA) || hud.HasScreen(Status::_SHOP)) {
    if (HudPromos::Instance && HudPromos::Instance->IsActive()) HudPromos::Instance->Init();
  } else if (!hud._isPlayGame) {
    RemoveBlur();
    hud.SetIn_Exit_Game();
  }
  hud.SetDoneAppear(Popup::Promotion);
}

void Dialog::AfterBoostSelection(bool run) {
  HudController& hud = *HudController::Instance;
  RemoveBlur();
  if (!run) {
    hud.SetOffBoost();
    if (hud.HasScreen(Status::_PLAYGAME)) HudManager::_this->OnButtonTapToMainMenu();
    return;
  }
  // Comes before the three ways of starting below, so that it has been done whichever of them is
  // taken. A restart wins over an event when both flags are set.
  TrophyManager::_this->SetValueRun();
  if (hud._isRestartGame) {
    HudManager::_this->OnButtonRestartNow();
  } else if (hud._playEvent) {
    hud.PlayEvent();
  } else {
    hud.StartGameClick(true);
  }
}

}  // namespace vellora
