/*
 * Queues the pop-ups due after a run and shows them one at a time over the main menu.
 * InHudAfterGame brings the menu back and fills _listAppear from the save; UpdateAppear then takes
 * the front entry whenever the menu is at rest and the gap has passed. _isPlayAppear holds back
 * the next entry until SetDoneAppear is called. Promotions and the one-time character offer are
 * also chosen here.
 */
#include "game/screens/controller/hud_controller.h"

#include <utility>

#include "engine/core/time.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/run/runner/main_character.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/remote/remote_config_constant.h"
#include "game/services/remote/remote_settings.h"

namespace vellora {
namespace {

using Box = DialogInterface::BoxConfig;
using TypeDialog = Dialog::TypeDialog;

constexpr float kPopupGap = 1.0f;

// The character of the stored remote event, when there is one and the player lacks it.
std::optional<int> WantedEventCharacter() {
  const auto& save = SaveGame::Data();
  if (!save._specialEventRemoteConfig) return {};
  const int character = save._specialEventRemoteConfig->_charId;
  // The id comes from remote configuration, so it is checked before it is used as an index: with 5
  // characters, 0 to 4 pass and -1 or 5 mean no offer. std::ssize is signed, which keeps the
  // comparison between signed values.
  const bool exists = character >= 0 && character < std::ssize(save.listCharacterShop);
  if (!exists || save.listCharacterShop[character].IsOwned()) return {};
  return character;
}

}  // namespace

void HudController::ShowAppear(TypeAppear type, bool addFirst) {
  _listAppear.push_back(type);
  // The new entry trades places with the front one: adding D to A, B, C gives D, B, C, A.
  // Duplicates are not filtered.
  if (addFirst) std::swap(_listAppear.front(), _listAppear.back());
}

void HudController::SetDoneAppear() {
  _isPlayAppear = false;
  // Restarts the gap, so the next pop-up comes at least a second after this one is done.
  _timeNextShow = 0;
  _currentTypeAppear = TypeAppear::None;
}

void HudController::SetDoneAppear(TypeAppear ifCurrent) {
  // A screen may be closed without having come from the queue; the comparison keeps it from ending
  // a pop-up of another kind.
  if (_currentTypeAppear == ifCurrent) SetDoneAppear();
}

void HudController::UpdateAppear() {
  _timeNextShow += Time::Delta();
  OfferStartOnBareMenu();
  // A pop-up waits for an open question rather than taking its place.
  if (_listAppear.empty() || _timeNextShow < kPopupGap || IsDialogShown() || !CheckDoneEffecctMainMenu(false)) return;
  CanStartGame(false);
  // Must follow CanStartGame(false). The flag tells OfferStartOnBareMenu that a pop-up took the
  // start button away, so it may give it back.
  _startHiddenByPopup = true;
  _currentTypeAppear = _listAppear.front();
  _listAppear.erase(_listAppear.begin());
  _isPlayAppear = true;
  ShowPopup(_currentTypeAppear);
}

// A queued type needs a case here: the default shows nothing, while _isPlayAppear is already set
// and blocks the queue until SetDoneAppear.
void HudController::ShowPopup(TypeAppear type) {
  switch (type) {
    case TypeAppear::Daily_Reaward:
      return LoadHudDailyRewardCollect(true);
    case TypeAppear::Claim_Reaward:
      return LoadDailyInfo();
    case TypeAppear::Free_Gift:
      return LoadFreeGift(true);
    case TypeAppear::Save_Off:
      return LoadSaveOff(true);
    case TypeAppear::Event_Main:
      return LoadHudWeeklyEvent(true);
    case TypeAppear::Dialog_Login:
      return InviteToSignIn();
    case TypeAppear::Promotion:
      InitDialog(TypeDialog::Promotion, "", "", {}, {}, false, false);
      return RefreshFlowWidgets();
    case TypeAppear::Dialog_Ask_Notify:
      return InitDialog(TypeDialog::Ask_Push_Notify, "Notification!", "Would you like to be notified about free gifts?",
                        Box::Small());
    case TypeAppear::Dialog_Unlock_Mode:
      return InitDialog(TypeDialog::Comfirm, "AWESOME!", "You're ready to take a higher!", Box::Large(), {}, true,
                        false, "OK", "OK");
    default:
      return;
  }
}

void HudController::InHudAfterGame() {
  _isPlayGame = false;
  SaveGame::_this->StoreSoon();
  SetIn_Exit_Game();
  MainTopHud& top = *MainTopHud::Instance;
  top.UpdateCoin();
  top.RestoreColours();
  top.StopBlinking();
  top.PlayOnHighScore();
  const auto& save = SaveGame::Data();
  // Worked out before InitMidHudAfterRun, because SetAppearDialog, called from there, clears
  // _isEndEvent.
  _hasLoginShow = !_isShowLoginFB && !save._isLoginFB && save._countPlay > 1 && !HudManager::_this->_isEndEvent;
  InitMidHudAfterRun();
  RemoveScreen(ScreenStatus::_PLAYGAME);
}

void HudController::InitMidHudAfterRun() {
  MainCharacter::_this->SetIde();
  auto& save = SaveGame::Data();
  // Entries are shown in the order they are added: daily reward, free gift, save off, event, then
  // those of SetAppearDialog. A screen that already exists is not queued again, and before the
  // tutorial is complete nothing is queued.
  if (save.IsTutorialComplete()) {
    if (save._dailyReward.IsEnable() && !_hudDailyRewardCollect) ShowAppear(TypeAppear::Daily_Reaward);
    if (save._freeGift.IsEnable() && !_hudFreeGift) ShowAppear(TypeAppear::Free_Gift);
    if (save._weeklyEvent.IsEnable() && !_hudWeeklySaveOff) ShowAppear(TypeAppear::Save_Off);
    RefreshFlowWidgets();
    if (save._specialEvent.IsEnable() && !_hudWeeklyEvent) ShowAppear(TypeAppear::Event_Main);
    OfferLikeWidget();
    SetAppearDialog();
  }
  isGameOver = false;
}

void HudController::SetAppearDialog() {
  auto& save = SaveGame::Data();
  // Read and cleared in one step, so the end of an event holds back the claim pop-up for one
  // return only.
  const bool afterEvent = std::exchange(HudManager::_this->_isEndEvent, false);
  if (save._dailyReward._state == SaveGame::DailyReward::State::_ACTIVE && !afterEvent) {
    ShowAppear(TypeAppear::Claim_Reaward);
  }
  ChoosePromotion();
  if (std::exchange(save._isNewUnlockMode, false)) ShowAppear(TypeAppear::Dialog_Unlock_Mode);
  if (std::exchange(_hasLoginShow, false)) {
    _isShowLoginFB = true;
    ShowAppear(TypeAppear::Dialog_Login);
  }
}

// Starts at most one promotion per call, and the retention flow goes first. With thresholds of 3
// and 5, 6 runs played and both flows at None, the retention flow is set and the daily flow waits
// for a later return.
void HudController::ChoosePromotion() {
  auto& save = SaveGame::Data();
  const auto isDue = [&save](Promotion held, const char* key) {
    return held == Promotion::None && save._countPlay >= RemoteSettings::GetInt(key);
  };
  Promotion chosen = Promotion::None;
  if (isDue(save._retentionFlow._typePromo, RemoteConfigConstant::COUNT_PLAY_SHOW_PROMO_1)) {
    save._retentionFlow.SetRetensionFlow();
    chosen = save._retentionFlow._typePromo;
  } else if (isDue(save._dailyFlow._typePromo, RemoteConfigConstant::COUNT_PLAY_SHOW_PROMO_2)) {
    save._dailyFlow.SetDailyFlow();
    chosen = save._dailyFlow._typePromo;
  }
  // Setting up a flow may still leave it at None; then neither the save flag nor the queue is
  // touched.
  if (chosen == Promotion::None) return;
  save._notifyPromo = true;
  _typePromo = chosen;
  GameManagerConrol::Instance->StartUpdateSpecialOffer();
  ShowAppear(TypeAppear::Promotion);
}

bool HudController::ShouldOfferCharacter() const {
  auto& event = SaveGame::Data()._specialEvent;
  return !_showedOffer && WantedEventCharacter() && event.IsEnable() && event._eventFromRemote;
}

void HudController::LoadDialogOfferCharacter() {
  const std::optional<int> character = WantedEventCharacter();
  const auto& reskin = GameManagerConrol::Instance->_specialEventConfig;
  // The conditions are tested again here instead of relying on ShouldOfferCharacter. _showedOffer
  // is set only after the dialog opens, so a call made before the reskin configuration is there
  // does not use up the offer.
  if (_showedOffer || !character || !reskin || !reskin->ShouldShowDialogOffer) return;
  InitDialog(TypeDialog::OfferCharacter, "Special Offer", "", {}, *character);
  _showedOffer = true;
}

}  // namespace vellora
