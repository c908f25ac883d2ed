/*
 * Builds the treasure hunt's screen on creation: art, prize, the cost of the next play, then a
 * fade-in. The cost follows the saved event's `_stateFree`, which Config, UpdateTimeCoolDown and
 * OnButtonPlay each read afresh. While PlayIn or PlayOut runs, `_isPlayEffect` makes both buttons
 * ignore taps. Leaving goes through PlayOut, which destroys the object and clears the controller's
 * reference to it.
 */
#include "game/rewards/event/hud_event_playing.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/event/event_prize.h"
#include "game/rewards/event/hud_weekly_even.h"
#include "game/run/camera/camera_control.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/preview/hud_character3d_model.h"

namespace vellora {
namespace {

using Status = SaveGame::SpecialEvent::Status;

// PlayIn counts kSettle from the start of its fade, so taps begin to work 0.25 s after the screen
// is fully visible.
constexpr float kFadeIn = 0.75f, kSettle = 1, kFadeOut = 0.65f;

const SaveGame::SpecialEvent& Event() { return SaveGame::Data()._specialEvent; }

int StarPrice() { return Design()._FileVellora_WeeklyTreasureHunt._SheetParameter[0].star_price; }

}  // namespace

void HudEventPlaying::Bind(Binder& bind) {
  bind.Sibling(_group);
  bind.Child("backdrop", _bg);
  bind.Child("title", _title);
  bind.Child("info", _leftInfo);
  bind.Child("prize", _rectReward);
  bind.Child("prizeName", _name);
  bind.Child("description", _descrip);
  bind.Child("owned", _statusReward);
  bind.Child("buttons", _rectButton);
  bind.Child("free", _rectFree);
  bind.Child("paid", _rectStar);
  bind.Child("price", _price);
  bind.Child("nextFree", _rectTime);
  bind.Child("lastDay", _rectPlayFree);
  bind.Child("hint", _txtBottom);
  _nextFreePlay.Bind(bind);
  bind.RequiredField("backdropPicture", bgNormal);
  bind.RequiredField("titlePicture", titleNormal);
  bind.RequiredField("lockedPicture", _rewardlock);
  bind.RequiredField("ownedPicture", _rewardUnlock);
  bind.Action("OnButtonPlay", &HudEventPlaying::OnButtonPlay);
  bind.Action("OnButtonOut", &HudEventPlaying::OnButtonOut);
}

void HudEventPlaying::OnCreated() {
  Init();
  if (DeviceSpecific::IphoneX()) FitToNotch();
}

void HudEventPlaying::FitToNotch() const {
  PlaceAt(*_rectReward, -66, 50);
  PlaceAt(*_leftInfo, 66, 55);
  _leftInfo->SetLocalScale(0.9f);
  PlaceAt(*_rectButton, 0, 140);
  PlaceAt(_txtBottom->Owner(), 0, 150);
  PlaceAt(_title->Owner(), 0, -50);
}

// ShowPrize must come before Config, whose last-day hint quotes the name that ShowPrize has just
// written.
void HudEventPlaying::Init() {
  ShowArt();
  ShowPrize();
  Config();
  Start(PlayIn());
}

void HudEventPlaying::ShowArt() const {
  // Only a remote event can be reskinned. Each picture falls back on its own, so a reskin that
  // names a title but no background keeps the bound background.
  const auto* reskin = Event()._eventFromRemote ? GameManagerConrol::Instance->_specialEventConfig.get() : nullptr;
  _bg->SetSprite(reskin && !reskin->eventBackground.empty() ? reskin->eventBackground : bgNormal);
  _title->SetSprite(reskin && !reskin->eventTitle.empty() ? reskin->eventTitle : titleNormal);
}

void HudEventPlaying::ShowPrize() const {
  const auto show = [this](const std::string& name, const std::string& description, bool owned) {
    _name->SetText(ToUpper(name));
    _descrip->SetText(description);
    _statusReward->SetSprite(owned ? _rewardUnlock : _rewardlock);
  };
  const auto& save = SaveGame::Data();
  const EventPrize prize = EventPrize::Current();
  // Without a prize the whole panel is hidden, and neither branch below touches the texts or the
  // model.
  _rectReward->SetActive(prize.character != -1 || prize.pet != -1);
  if (prize.character != -1) {
    const auto& text = Design()._FileVellora_Character._SheetCharacter_Des[prize.character];
    show(text.name, text.description, save.listCharacterShop[prize.character].IsOwned());
    HudCharacter3dModel::_this->InitModel(prize.character, 0);
  } else if (prize.pet != -1) {
    const auto& text = Design()._FileVellora_Pets._SheetPets_des[prize.pet];
    show(text.name, text.desc, save._listPet[prize.pet].IsOwned());
    HudCharacter3dModel::_this->InitPetModel(prize.pet);
  }
}

// FREEE keeps the free button and adds the last-day marker and hint. CLOSE swaps the free button
// for the star price and the countdown. Other states show the free button alone.
void HudEventPlaying::Config() {
  const bool lastDay = Event()._stateFree == Status::FREEE, paid = Event()._stateFree == Status::CLOSE;
  _txtBottom->SetText(lastDay ? "Today is your last chance to unlock \"" + _name->GetText() + '"'
                              : "You can play free once every 4 hours");
  _rectPlayFree->SetActive(lastDay);
  _rectFree->SetActive(!paid);
  _rectStar->SetActive(paid);
  _rectTime->SetActive(paid);
  _price->SetText(FormatN0(StarPrice()));
  UpdateTimeCoolDown(Event()._timeResetDay - Clock::Now());
}

void HudEventPlaying::UpdateTimeCoolDown(TimeSpan remaining) {
  // The clamp keeps a reset time that has already passed from showing as a negative span.
  if (Event()._stateFree == Status::CLOSE) _nextFreePlay.Show(std::max(remaining, TimeSpan()));
}

bool HudEventPlaying::ShowSubMenu() const { return SaveGame::Data()._numHeadStart > 0; }

// FREEE is free whatever `_numPlay` says, ACTIVE is free while `_numPlay` is 0, and CLOSE needs
// the full price: at a price of 10, 10 stars start the play and 9 open the star dialog. The stars
// are only compared here, not deducted; the controller is told which kind of play it is.
void HudEventPlaying::OnButtonPlay(int /*mode*/) {
  if (_isPlayEffect) return;
  HudController& hud = *HudController::Instance;
  const Status payment = Event()._stateFree;
  const bool free = payment == Status::FREEE || (payment == Status::ACTIVE && Event()._numPlay == 0);
  const bool paid = payment == Status::CLOSE && SaveGame::Data()._star >= StarPrice();
  if (!free && !paid) return hud.PopupDialogStar(StarPrice());

  hud.SetTypePlayEvent(free ? HudController::TypePlayEvent::PLAY_FREE : HudController::TypePlayEvent::PLAY_STAR);
  // Without a head start in the save there is no boost to ask about, and the play begins at once.
  if (!ShowSubMenu()) return hud.PlayEvent();
  CameraControl::_this->EnableBlurCamera();
  hud.AskForBoosts(/*playEvent=*/true, /*isRestart=*/false);
}

void HudEventPlaying::OnButtonOut() {
  if (_isPlayEffect) return;
  // The menu button zooms back while this screen is still fading out.
  if (const auto button = HudController::Instance->_hudWeeklyEvent) button->BackEvent();
  Start(PlayOut());
}

Routine HudEventPlaying::PlayIn() {
  _isPlayEffect = true;
  _group->SetAlpha(0);
  Tween::Fade(_group, 1, kFadeIn);
  co_await Seconds(kSettle);
  _isPlayEffect = false;
}

Routine HudEventPlaying::PlayOut() {
  // The flag is not lowered again, because the routine ends with the screen destroyed.
  _isPlayEffect = true;
  Tween::Fade(_group, 0, kFadeOut);
  co_await Seconds(kFadeOut);
  HudController& hud = *HudController::Instance;
  // What follows goes through the controller and the model preview, and must not use this
  // component's own widgets, which go with its object.
  Owner().Destroy();
  hud._hudEventPlaying = nullptr;
  hud.RemoveScreen(HudController::ScreenStatus::_SCREEN_EVENT);
  HudCharacter3dModel::_this->DestroyModel();
  HudCharacter3dModel::_this->OffLight();
}

}  // namespace vellora
