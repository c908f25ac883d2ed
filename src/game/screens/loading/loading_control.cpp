/*
 * Drives the start-up screen from InitLoading to HandOver. InitLoading empties the bar, then picks
 * a random picture and a random logo arrangement. AddStatePercent records how far the boot has
 * come, and OnFrame turns that into the bar's fill. On reaching 100, OnFrame starts the fade of
 * the loading logo and calls AskForConsent in the same frame; HandOver runs when that fade ends.
 * SaveGame's passedGDPR flag steers both of these last steps, and whether the picture is released.
 */
#include "game/screens/loading/loading_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/io/device.h"
#include "engine/io/nrbf.h"
#include "engine/render/sprite.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/consent/gdpr_control.h"

namespace vellora {
namespace {

constexpr int kFull = 100;
constexpr float kFadeOut = 0.3f;
constexpr float kTipFade = 2;
constexpr float kTabletTipShift = 100;
constexpr float kNotchInset = 66;
constexpr int kDue = 1;  // a trophy notice or sign-in reward that is waiting

template <class T>
const T& AnyOf(const std::vector<T>& choices) {
  // at() throws on an empty list, so the pictures and the arrangements each need at least one
  // entry.
  return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

}  // namespace

void LoadingControl::Bind(Binder& bind) {
  bind.Child("loading", _loadingLogo);
  bind.Child("progress", _rectProcess);
  bind.Child("progressFill", _imgProcess);
  bind.Child("picture", _imgScreen);
  bind.Child("leftLogo", _leftLogo);
  bind.Child("rightLogo", _rightLogo);
  bind.Child("tipBox", _tipBox);
  bind.Child("tip", _strTip);
  bind.Child("version", _txtVersion);
  bind.RequiredField("publisherLogo", _logo);
  bind.RequiredField("gameLogo", _gameLogo);
  bind.RequiredField("pictures", spriteScreen);
  bind.Rows("Arrangement", [this](MarkupReader& row) {
    ConfigLogo& config = _listLogo.emplace_back();
    // The side name is the stem of the three keys: "left" reads left, leftScale and
    // leftIsPublisher. Only the position is required; LogoTrans supplies a scale of 1 and the
    // game's logo as defaults.
    for (const auto& [side, logo] : {std::pair{"left", &config._left}, std::pair{"right", &config._right}}) {
      row.RequiredField(side, logo->_pos);
      row.Field(side + std::string("Scale"), logo->_size);
      row.Field(side + std::string("IsPublisher"), logo->_isOrvane);
    }
    row.RequiredField("tip", config._posTip);
  });
}

void LoadingControl::OnCreated() {
  // The object survives scene changes, so loading its scene again creates a second one. That one
  // destroys itself and Instance stays with the first.
  if (Instance) return Owner().Destroy();
  Instance = this;
  Owner().KeepAcrossScenes();
}

void LoadingControl::InitLoading() {
  _loadingLogo->SetActive(true);
  _imgProcess->SetFill(0);
  _txtVersion->SetText("V." + Application::Version());
  LoadBackgroud();
  _percentLoading = 0;
  ArrangeLogos();
}

void LoadingControl::LoadBackgroud() {
  const std::string& picture = AnyOf(spriteScreen);
  // A picture without a sprite leaves the image and its tint as they are.
  if (!ui::Image::HasSprite(picture)) return;
  _imgScreen->SetSprite(picture);
  _imgScreen->SetTint(kWhite);
}

// The picture is the largest in the game, and it shows again only at the next launch, unless the consent screen
// still stands on it.
void LoadingControl::LetPictureGo() {
  // Fetched before the image is cleared, as the image no longer leads to the sprite afterwards.
  const Sprite* picture = _imgScreen->GetSprite();
  _imgScreen->SetSprite(nullptr);
  if (picture && SaveGame::Data().passedGDPR) picture->LetGo();
}

void LoadingControl::ArrangeLogos() {
  const ConfigLogo& config = AnyOf(_listLogo);
  PlaceLogo(*_leftLogo, config._left);
  PlaceLogo(*_rightLogo, config._right);
  // Moves the tip box 100 towards the middle on a tablet, whichever side it is on: x = 300 becomes
  // 200, and x = -300 becomes -200.
  const float towardsCentre = DeviceSpecific::Ipad() ? -std::copysign(kTabletTipShift, config._posTip.x) : 0;
  PlaceAt(_tipBox, config._posTip.x + towardsCentre, config._posTip.y);
  // These fixed places override the arrangement just applied, so they must come last.
  if (!DeviceSpecific::IphoneX()) return;
  PlaceAtX(_leftLogo, kNotchInset);
  PlaceAtX(_rightLogo, -kNotchInset);
  PlaceAt(_rectProcess, 0, 40);
  PlaceAt(_txtVersion, -160, 55);
}

void LoadingControl::PlaceLogo(ui::Image& logo, const LogoTrans& place) const {
  PlaceAt(logo, place._pos.x, place._pos.y);
  logo.Owner().SetLocalScale(Vec3(place._size, 1));
  logo.SetSprite(place._isOrvane ? _logo : _gameLogo);
  // Follows SetSprite because the native size is that of the current sprite.
  logo.SetNativeSize();
}

void LoadingControl::UpdateTip() {
  const auto& tips = Design()._FileVellora_Overall._SheetTip;
  _strTip->SetText(tips[Random::Range(0, tips.totalData)].text);
  // Most of the fade comes early, since the whole load may be over before it ends.
  _tipBox->SetActive(true);
  // Starts from clear each time, so a repeated call fades the new tip in again.
  SetAlpha(_tipBox, 0);
  FadeTo(_tipBox, 1, kTipFade).Ease(Ease::OutExpo);
}

// With update, the target rises and OnFrame walks the bar towards it; from 30, a target of 50
// takes 20 frames. Without it, the bar's own value jumps and any walk in progress stops. The max
// keeps a smaller, late report from lowering the value it addresses.
void LoadingControl::AddStatePercent(int target, bool update) {
  _isUpdatePercent = update;
  int& raised = update ? _percentTarget : _percentLoading;
  raised = std::max(raised, target);
}

void LoadingControl::OnFrame() {
  // 101 marks a finished load. Frames go on while the logo fades, and this test keeps them from
  // starting the hand-over again; InitLoading sets the count back to 0.
  if (_percentLoading > kFull) return;
  if (_isUpdatePercent && ++_percentLoading >= _percentTarget) {
    _percentLoading = _percentTarget;
    _isUpdatePercent = false;
  }
  // The cast comes before the division, since whole numbers would give 0 for everything below 100.
  // 45 gives 0.45.
  _imgProcess->SetFill(static_cast<float>(_percentLoading) / kFull);
  if (_percentLoading != kFull) return;
  _percentLoading = kFull + 1;
  OutLoading();
  AskForConsent();
}

void LoadingControl::AskForConsent() {
  GDPRControl& consent = *GDPRControl::instance;
  if (!SaveGame::Data().passedGDPR) return consent.PlayIn(*_imgScreen, _txtVersion->GetText());
  consent.Hide();
  FadeOut(_leftLogo, kFadeOut);
  FadeOut(_rightLogo, kFadeOut);
}

void LoadingControl::OutLoading() {
  FadeOut(_loadingLogo, kFadeOut, [this] { HandOver(); });
}

void LoadingControl::HandOver() {
  _isGone = true;
  // The picture goes before the call that returns free memory, so that its memory can be part of
  // what is returned.
  LetPictureGo();
  Device::ReturnFreeMemory();
  auto& save = SaveGame::Data();
  save._showBeginning = true;
  if (!save.passedGDPR) {
    // The consent screen is still up, so the logos move under its object and stay with it.
    for (const ui::Image* logo : {_leftLogo, _rightLogo})
      logo->Owner().SetParent(&GDPRControl::instance->Owner(), false);
  }
  if (!save.IsTutorialComplete()) return;
  HudController& hud = *HudController::Instance;
  // At most one of these opens, in this order. A sign-in reward passed over here stays due, and
  // LoadingMini::SetOutLoading opens it after a later overlay has faded.
  if (save._dailyReward._state == SaveGame::DailyReward::State::_ACTIVE) {
    hud.LoadDailyInfo();
  } else if (save._stateConvertTrophy == kDue) {
    hud.AnnounceTrophyConversion();
  } else if (save._stateRewardLogin == kDue) {
    hud.LoadOpenReward(HudController::TypeOpenChest::_Character_LoginFB);
  }
}

}  // namespace vellora
