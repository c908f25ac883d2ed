/*
 * Runs the one modal box that all dialog types share. InitDialog settles what the previous dialog
 * left behind, picks and fills the panel for the type, and slides the box in while the layers
 * beneath fade out. CloseDialog slides it out again, and the end of that slide calls Close, which
 * frees the screen and then acts on the answer. _type names the open dialog and _closing marks a
 * box on its way out; together they decide whether a close is accepted and what a new dialog has
 * to finish first.
 */
#include "game/screens/dialog/dialog.h"

#include <array>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/screens/dialog/dialog_panels.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/dialogs/dialog_offer.h"
#include "game/shops/dialogs/dialog_offer_character.h"
#include "game/shops/dialogs/dialog_shard_character.h"

namespace vellora {
namespace {

using Type = Dialog::TypeDialog;

// The box comes in from -400 on the left and leaves towards +400 on the right.
constexpr float kBoxTravel = 400;
constexpr float kOpenSeconds = 0.5f;
constexpr float kLayerFade = 0.3f;
constexpr float kCloseSlide = 0.3f;
constexpr float kCloseFade = 0.4f;
constexpr float kGameOverReturn = 0.7f;
constexpr float kSwipePause = 1.0f;
constexpr int kSignInCharacter = 16;

// These panels bring their own buttons.
bool HidesButtons(Type type) {
  return type == Type::Ratting || type == Type::Sellect_Run || type == Type::BoostBuyNew ||
         type == Type::ShardCharacter || type == Type::OfferCharacter;
}

// The questions that "Select Boosts" leads to when a boost has run out.
bool IsBoostErrand(Type type) {
  return type == Type::ConfirmBoostBuy || type == Type::BoostBuyNew || type == Type::Buy_More_Star;
}

}  // namespace

void Dialog::Bind(Binder& bind) {
  bind.Sibling(_canvas);
  bind.Child("box", _rectBox);
  bind.Child("shade", _shade);
  bind.Child("title", _strTitle);
  bind.Child("no", _btNo);
  bind.Child("yes", _btYes);
  bind.Child("close", _btOut);
  bind.Child("normalPanel", _dialogNormal);
  bind.Child("iconPanel", _dialogDiffcult);
  bind.Child("changeModePanel", _dialogChangeMode);
  bind.Child("signInPanel", _dialogLinkFB);
  bind.Child("ratePanel", _dialogRate);
  bind.Child("trophyPanel", _dialogConvertTrpophy);
  bind.Child("offerPanel", _dialogOffer);
  bind.Child("selectBoostsPanel", _dialogSellectRun);
  bind.Child("shardPanel", _dialogShardCharacter);
  bind.Child("buyBoostsPanel", _dialogBoostBuyNew);
  bind.Child("characterOfferPanel", _dialogOfferBuyCharacter);
  bind.Child("starArea", _rectRateStar);
  bind.Child("reviewArea", _rectReview);
  bind.Child("thanksHeart", _thanksHeart);
  bind.Child("review", _inputReview);
  // The same node serves twice: as the button that takes the tap and as the parent of the star
  // images.
  bind.Child("ratingStars", _btClick);
  bind.Children("ratingStars", _stars);
  bind.RequiredField("starOff", _starLock);
  bind.RequiredField("starOn", _starActive);

  bind.Action("OnButtonYes", &Dialog::OnButtonYes);
  bind.Action("OnButtonNo", &Dialog::OnButtonNo);
  bind.Action("OnButtonOut", &Dialog::OnButtonOut);
  bind.Action("OnButtonLinkFB", &Dialog::OnButtonLinkFB);
  bind.Action("OnButtonRun", &Dialog::OnButtonRun);
  bind.Action("OnButtonClickStar", &Dialog::OnButtonClickStar);
  bind.Action("OnClickButtonArrowRight", &Dialog::OnClickButtonArrowRight);
  bind.Action("OnClickButtonArrowLeft", &Dialog::OnClickButtonArrowLeft);
  bind.Action("OnPointerDownArrowRight", &Dialog::OnPointerDownArrowRight);
  bind.Action("OnPointerUpArrowRight", &Dialog::OnPointerUpArrowRight);
  bind.Action("OnPointerDownArrowLeft", &Dialog::OnPointerDownArrowLeft);
  bind.Action("OnPointerUpArrowLeft", &Dialog::OnPointerUpArrowLeft);
}

void Dialog::OnCreated() { Instance = this; }

void Dialog::InitDialog(TypeDialog type, const std::string& title, const std::string& desc,
                        std::optional<DialogInterface::BoxConfig> config, std::any obj, bool No, bool Yes,
                        const std::string& strNo, const std::string& strYes) {
  // A box that is on its way out has been answered: let that answer count first.
  std::exchange(_closing, {}).Kill(true);
  // Must run while _type still names the previous dialog. If the line above finished a closing
  // box, Close has already set it to None.
  TakeOverFrom(_type, type);
  CameraControl::_this->EnableBlurCamera();
  SetActive(true);
  Owner().MoveToLast();
  _type = type;
  _obj = std::move(obj);
  _pressButton = true;
  _rattingState = RattingState::NONE;

  _strTitle->SetText(title);
  _btNo->SetText(strNo);
  _btYes->SetText(strYes);
  // Neither button takes a tap until the slide in PlayEffectOpen has ended. Old tweens are dropped
  // and the alpha is reset because the same two buttons serve one dialog after another.
  for (const auto& [button, shown] : {std::pair{_btNo, No}, std::pair{_btYes, Yes}}) {
    Tween::KillAll(button);
    button->SetClickable(false);
    button->SetActive(shown && !HidesButtons(type));
    SetAlpha(button, 1);
  }
  // The order matters: SetDialog picks the panel whose own box ApplyBox may fall back on, and
  // PrepareType comes later so that a promotion can replace the title.
  SetDialog(type);
  ApplyBox(config.value_or(_dialog->_boxConfig), desc);
  PrepareType();
  PlayEffectOpen();
}

void Dialog::TakeOverFrom(TypeDialog old, TypeDialog type) {
  // Stays set along a chain such as Sellect_Run, ConfirmBoostBuy, BoostBuyNew, and is cleared as
  // soon as a type that is no boost errand takes over.
  _coversBoostSelection = (_coversBoostSelection || old == Type::Sellect_Run) && IsBoostErrand(type);
  // Without this return, Quit_Game opened over itself would save the 0 it had set, and the real
  // time scale would be lost.
  if (old == type) return;
  if (old == Type::Quit_Game) Time::SetScale(lastTimeScale);
  if (type == Type::Quit_Game) {
    lastTimeScale = Time::Scale();
    Time::SetScale(0);
  }
}

Ref<DialogInterface> Dialog::PanelOf(TypeDialog type) const {
  switch (type) {
    case Type::Convert_Trophies:
      return _dialogConvertTrpophy;
    case Type::Change_Mode:
      return _dialogChangeMode;
    case Type::Diffcult_Lock:
    case Type::LikeFB:
      return _dialogDiffcult;
    case Type::Login_FB:
      return _dialogLinkFB;
    case Type::Ratting:
      return _dialogRate;
    case Type::Promotion:
      return _dialogOffer;
    case Type::Sellect_Run:
      return _dialogSellectRun;
    case Type::ShardCharacter:
      return _dialogShardCharacter;
    case Type::BoostBuyNew:
      return _dialogBoostBuyNew;
    case Type::OfferCharacter:
      return _dialogOfferBuyCharacter;
    // Any type not named above gets the plain panel, so a new type needs a case only if it has a
    // panel of its own.
    default:
      return _dialogNormal;
  }
}

void Dialog::SetOffDialog() {
  // No panel has been chosen before the first dialog opens.
  if (_dialog) _dialog->SetActive(false);
  _btOut->SetActive(false);
}

void Dialog::SetDialog(TypeDialog type) {
  SetOffDialog();
  _dialog = PanelOf(type);
  _dialog->SetActive(true);
}

void Dialog::ApplyBox(const DialogInterface::BoxConfig& box, const std::string& desc) {
  _rectBox->SetSize(Vec2(box._with, box._height));
  _shade->SetTint(box._color);
  _btNo->Label().SetFontSize(static_cast<float>(box._fontButton));
  _btYes->Label().SetFontSize(static_cast<float>(box._fontButton));
  ui::Text* label = _dialog->_strDesc;
  // Not each panel has a description label, and a promotion keeps whatever its panel shows there.
  if (!label || _type == Type::Promotion) return;
  label->SetActive(true);
  label->SetFontSize(static_cast<float>(box._fontDescrip));
  label->SetText(desc);
}

void Dialog::PrepareType() {
  // The pointer form gives null when _obj is empty or holds something other than an int; the cases
  // that need the index then change nothing.
  const int* index = std::any_cast<int>(&_obj);
  switch (_type) {
    case Type::Convert_Trophies:
      return _dialogConvertTrpophy->_strText_1->SetText(FormatN0(SaveGame::_this->GetCoinConvertTroply()));
    case Type::Change_Mode:
      return _dialogChangeMode->ChangeDifficult();
    case Type::Diffcult_Lock:
    case Type::LikeFB:
      return _dialogDiffcult->SetIcon(_type);
    case Type::Login_FB:
      return HudCharacter3dModel::_this->InitModel(kSignInCharacter, 0);
    case Type::Ratting:
      return StartRating();
    case Type::Sellect_Run:
      return _dialogSellectRun->Init();
    case Type::BoostBuyNew:
      // Uses the boost that an earlier ConfirmBoostBuy left in _boostType; an index passed with
      // this type is not read.
      return _dialogBoostBuyNew->Init(_boostType);
    case Type::Promotion:
      _dialogOffer->Init(HudController::Instance->_typePromo);
      return _strTitle->SetText(_dialogOffer->GetNamePromotion(HudController::Instance->_typePromo));
    case Type::ConfirmBoostBuy:
      if (index) _boostType = *index;
      return;
    case Type::ShardCharacter:
      if (index) _dialogShardCharacter->InitDialog(*index, 0);
      return;
    case Type::OfferCharacter:
      if (index) _dialogOfferBuyCharacter->InitDialog(*index, 0);
      return;
    default:
      return;
  }
}

std::array<Ref<ui::Group>, 3> Dialog::LayersBeneath() {
  return {HudController::Instance->_fadeInOut, HudController::Instance->_opacityScreen, HudManager::_this->_fadeInOut};
}

void Dialog::PlayEffectOpen() {
  _canvas->SetInteractable(true);
  // Opened over itself, the dialog keeps its backdrop.
  if (!HudController::Instance->HasScreen(HudController::ScreenStatus::_DIALOG)) FadeIn(*this, kLayerFade);
  FadeIn(_rectBox, kOpenSeconds);
  PlaceAt(_rectBox, -kBoxTravel, 0);
  Tween::LocalMoveX(_rectBox, 0, kOpenSeconds).OnComplete([this] {
    _btNo->SetClickable(true);
    _btYes->SetClickable(true);
    // A rating does not get the close control when it opens.
    if (_type != Type::Ratting) _btOut->SetActive(true);
  });
  for (const Ref<ui::Group>& layer : LayersBeneath()) {
    Tween::KillAll(layer);
    layer->SetTakesTaps(false);
    FadeTo(layer, 0, kOpenSeconds);
  }
}

void Dialog::CloseDialog(bool Yes, const std::function<void()>& complete) {
  // A second tap during the slide is ignored, so the first answer stands. The complete callback of
  // an ignored call is not run.
  if (_type == Type::None || _closing.IsPlaying()) return;
  _pressButton = false;
  _canvas->SetInteractable(false);
  HudController& hud = *HudController::Instance;
  if (_type == Type::Login_FB) LeaveSettings();
  if (hud.HasScreen(HudController::ScreenStatus::_ZEZEZA)) {
    After(kSwipePause, [this] { TurnOnZezezaSwipe(); });
  } else if (!hud._hudEventPlaying && !hud._hudOpenReward) {
    // Those two screens are showing the preview themselves.
    HudCharacter3dModel::_this->OffLight();
    HudCharacter3dModel::_this->DestroyModel();
  }

  // The opening slide and fades are dropped first, since they would pull the same objects the
  // other way.
  Tween::KillAll(*this);
  Tween::KillAll(_rectBox);
  FadeTo(*this, 0, kLayerFade);
  FadeTo(_rectBox, 0, kCloseFade);
  _closing = Tween::LocalMoveX(_rectBox, kBoxTravel, kCloseSlide).OnComplete([this, Yes] { Close(Yes); });
  for (const Ref<ui::Group>& layer : LayersBeneath()) {
    const bool isGameOver = layer.Get() == HudManager::_this->_fadeInOut.Get();
    Tween::KillAll(layer);
    const Tween fade = FadeTo(layer, 1, isGameOver ? kGameOverReturn : kCloseFade);
    // The callback waits for the game-over layer, which takes 0.7 seconds to return, whereas Close
    // already runs when the 0.3 second slide ends.
    if (isGameOver && complete) fade.OnComplete(complete);
  }
}

void Dialog::Close(bool Yes) {
  HudController& hud = *HudController::Instance;
  // The type is cleared before the follow-up runs. Cleared afterwards, it would mark a dialog
  // opened by the follow-up as closed.
  const TypeDialog closed = std::exchange(_type, Type::None);
  _closing = {};
  SetActive(false);
  hud.RemoveScreen(HudController::ScreenStatus::_DIALOG);
  hud._canTouchShop = true;
  // A later trip to the background is no visit to this dialog's page, and must not thank or close another dialog.
  hud._varLike = {};
  // Taps also come back before the follow-up. Done later, this would let them through beneath a
  // dialog that had just opened.
  for (const Ref<ui::Group>& layer : LayersBeneath()) layer->SetTakesTaps(true);

  RunFollowUp(closed, Yes);
  // The flag is cleared as it is read, so the boost selection returns once and not after later
  // dialogs too.
  if (std::exchange(_coversBoostSelection, false)) hud.AskForBoosts(hud._playEvent, hud._isRestartGame);
  // Tested last, so that the blur stays if the steps above have put another screen on top of the
  // menu.
  const bool ontoBareMenu = hud.GetLastScreenStatus() == HudController::ScreenStatus::_MAINMENU && !hud._hudOpenReward;
  if (ontoBareMenu) CameraControl::_this->DisableBlurCamera();
}

void Dialog::TurnOnZezezaSwipe() {
  // The page may have gone during the delay that CloseDialog sets before this call.
  if (HudZezeza::Instance) HudZezeza::Instance->canSwipe = true;
}

// The layout's actions are bound to Dialog, so these six pass the arrow presses on to the shard
// panel, where the arrows do their work.
void Dialog::OnClickButtonArrowRight() { _dialogShardCharacter->OnClickButtonArrowRight(); }
void Dialog::OnClickButtonArrowLeft() { _dialogShardCharacter->OnClickButtonArrowLeft(); }
void Dialog::OnPointerDownArrowRight() { _dialogShardCharacter->OnPointerDownArrowRight(); }
void Dialog::OnPointerUpArrowRight() { _dialogShardCharacter->OnPointerUpArrowRight(); }
void Dialog::OnPointerDownArrowLeft() { _dialogShardCharacter->OnPointerDownArrowLeft(); }
void Dialog::OnPointerUpArrowLeft() { _dialogShardCharacter->OnPointerUpArrowLeft(); }

}  // namespace vellora
