/*
 * Draws the settings from the saved data and writes the player's taps back into it. The switch
 * handlers share one path: Flip changes a flag of the save and redraws, and most handlers then
 * pass the new value to the part of the game that obeys it. RefreshHUD reads only the save, so a
 * handler has to change the save before it redraws. The settings and the credits are two pages
 * that TurnPage slides past each other. The credits scroll in a routine held in _about, which
 * TurnPage stops at every turn.
 */
#include "game/screens/settings/hud_setting.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/quality_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/button_interface.h"
#include "game/services/game_services/google_service.h"
#include "game/services/notifications/mobile_notifications_manager.h"
#include "platform/services.h"

namespace vellora {
namespace {

using Record = SaveGame::DataSaveDetailNew;

// A row gives both the prefix of the child names and the flag, so Bind and RefreshHUD pick up a
// new switch from here. Its tap still needs a handler and an action in Bind.
constexpr std::pair<const char*, bool Record::*> kSwitches[] = {
    {"sound", &Record::isSoundOn},         {"music", &Record::isMusicOn},  {"reminder", &Record::enabledNotify},
    {"topFriends", &Record::_isTopFriend}, {"shadow", &Record::_isShadow},
};
// Looked up by the saved level modulo kQualityLevels, so the number of names and that constant
// have to change together.
constexpr std::array kQualityNames = {"LOW", "MEDIUM", "HIGH"};
// Looked up by the value of TypeDifficult, so the order must follow that enum. A value past the
// last name makes at() throw.
constexpr std::array kDifficultyNames = {"Normal", "Hard", "Insane", "SpecialEvent"};
constexpr int kQualityLevels = 3;
constexpr float kKnobSlide = 0.15f;

constexpr float kScrollSpeed = 40;
constexpr float kScrollGap = 50;

// One name a line.
template <class Row>
std::string Names(const design::Sheet<Row>& sheet, std::string Row::*column) {
  // The break goes before each name, which also parts the first one from its heading. An empty
  // sheet gives an empty string.
  std::string text;
  for (const Row& row : sheet) text += "\n" + row.*column;
  return text;
}

// Each row of the thanks is laid out by the sheet itself, line breaks and tags included.
std::string Thanks(const design::Sheet<design::ThanksRow>& sheet) {
  std::string text;
  for (const design::ThanksRow& row : sheet) text += row.special_thanks_to;
  return text;
}

}  // namespace

void HudSetting::Bind(Binder& bind) {
  for (const auto& [name, flag] : kSwitches) {
    Switch& toggle = _switches.emplace_back();
    toggle.flag = flag;
    bind.Child(name + std::string("/state"), toggle.state);
    bind.Child(name + std::string("/knob"), toggle.knob);
    bind.Child(name + std::string("/lit"), toggle.lit);
  }
  bind.Child("settings", _rectSetting);
  bind.Child("aboutPage", _rectAbout);
  bind.Child("gameServiceSignIn", _txtGoogleSigOut);
  bind.Child("qualityLevel", _txtQualityLevel);
  bind.Child("difficulty", _btDifficulty);
  bind.Child("whenEnabled", _txtDifficulty);
  bind.Child("whenDisabled", _txtDifficiltyDisable);
  bind.Child("creditsWindow", AboutIntroMask);
  bind.Child("credits", AboutIntro);
  bind.Child("creditsText", _txtAbout);
  bind.Child("switches", _switchGrid);
  bind.Child("contact", _btContact);
  bind.Child("gamePage", _btGamePage);
  bind.Child("makerPage", _btMakerPage);

  bind.Action("OnButtonSoundClicked", &HudSetting::OnButtonSoundClicked);
  bind.Action("OnButtonMusicClicked", &HudSetting::OnButtonMusicClicked);
  bind.Action("OnButtonReminder", &HudSetting::OnButtonReminder);
  bind.Action("OnButtonTopFriend", &HudSetting::OnButtonTopFriend);
  bind.Action("OnButtonShadow", &HudSetting::OnButtonShadow);
  bind.Action("OnButtonQuality", &HudSetting::OnButtonQuality);
  bind.Action("OnDifficultyChange", &HudSetting::OnDifficultyChange);
  bind.Action("OnButtonGoogleSignIn", &HudSetting::OnButtonGoogleSignIn);
  bind.Action("OnButtonLoginFacebook", &HudSetting::OnButtonLoginFacebook);
  bind.Action("OnButtonAbout", &HudSetting::OnButtonAbout);
  bind.Action("OnButtonBackFromAbout", &HudSetting::OnButtonBackFromAbout);
}

// A link with nowhere to go is not offered: a button that does nothing looks broken. With none, the page closes in
// on the switches, with the same margin below them as above.
void HudSetting::OnStarted() {
  // The label's own text serves as the opening line and is then overwritten by the full credits.
  // Running this a second time would wrap the finished credits as if they were the opening line.
  _txtAbout->SetText(ReadAbout(_txtAbout->GetText()));
  const platform::Settings& addresses = platform::Config();
  _btContact->SetActive(!addresses.supportEmail.empty());
  _btGamePage->SetActive(!addresses.socialPageUrl.empty());
  _btMakerPage->SetActive(!addresses.makerPageUrl.empty());
  if (!_btContact->IsActiveSelf() && !_btGamePage->IsActiveSelf() && !_btMakerPage->IsActiveSelf()) {
    // Position().y is negative when the switches hang below the top edge. At y = -30 and a height
    // of 400 the page becomes 400 + 60 = 460 high, which leaves 30 above and 30 below.
    const ui::Rect& switches = _switchGrid->Require<ui::Rect>();
    _rectSetting->Require<ui::Rect>().SetHeight(switches.Size().y - 2 * switches.Position().y);
  }
}

void HudSetting::InitIn() {
  // Entering the screen leads back to the settings page, even after leaving it on the credits. The
  // tweens go first because TurnPage ties its delayed slide-in to the incoming page, and that
  // could bring the credits back.
  Tween::KillAll(_rectAbout);
  _rectAbout->SetActive(false);
  ShowAtRest(_rectSetting);
  RefreshHUD();
}

void HudSetting::RefreshHUD() {
  const auto& save = SaveGame::Data();
  for (const Switch& toggle : _switches) ShowSwitch(toggle);
  _txtGoogleSigOut->SetText(save._signInGoogle ? "SIGN OUT" : "SIGN IN");
  // A negative level has no name and leaves the label as it is. A level past the last one wraps: 5
  // % 3 = 2 shows HIGH.
  if (save.currentQualitySetting >= 0) {
    _txtQualityLevel->SetText(kQualityNames.at(save.currentQualitySetting % kQualityLevels));
  }
  const char* difficulty = kDifficultyNames.at(static_cast<size_t>(save._typeCurrentPlay));
  _txtDifficulty->SetText(difficulty);
  _txtDifficiltyDisable->SetText(difficulty);
  // While Normal is the highest unlocked mode, OnDifficultyChange has nothing to change to.
  _btDifficulty->SetEnable(save._typeCurrentUnlock != SaveGame::TypeDifficult::Normal);
}

// The knob and its word rest on opposite sides of the track.
void HudSetting::ShowSwitch(const Switch& toggle) const {
  const bool on = SaveGame::Data().*toggle.flag;
  const float side = on ? 1.0f : -1.0f;
  toggle.state->SetText(on ? "ON" : "OFF");
  // Only the sign is replaced and the distance is kept, so any number of redraws leaves the word
  // in the same two places. A word at x = 18 moves to -18 when the switch is on.
  PlaceAtX(toggle.state, std::copysign(toggle.state->Owner().LocalPosition().x, -side));
  // Half the width less half the height is how far the centre of a knob as tall as the track can
  // travel. A track of 80 by 40 gives 20, so the knob rests at 20 or -20.
  const float reach = (toggle.lit->Require<ui::Rect>().Extent().x - toggle.lit->Require<ui::Rect>().Extent().y) / 2;
  Tween::LocalMoveX(toggle.knob, side * reach, kKnobSlide);
  FadeTo(toggle.lit, on ? 1 : 0, kKnobSlide);
}

// The flag is a reference into the save, so the change is already in place when RefreshHUD reads
// it. The click is requested before the change, while a sound switch being turned off still reads
// as on. The new value is returned for the caller to pass on.
bool HudSetting::Flip(bool& flag) {
  CharacterSoundPlay::_this->PlaySoundButton();
  flag = !flag;
  RefreshHUD();
  return flag;
}

void HudSetting::OnButtonSoundClicked() {
  CharacterSoundPlay::_this->SetSoundStatus(Flip(SaveGame::Data().isSoundOn));
  SegmentManager::_this->ConfigSoundForDecord();
}

void HudSetting::OnButtonMusicClicked() {
  SoundBackGroundManager::_this->SetMusicStatus(Flip(SaveGame::Data().isMusicOn));
}

void HudSetting::OnButtonReminder() {
  MobileNotificationsManager& reminders = *HudController::Instance->_pushLocalNotification;
  Flip(SaveGame::Data().enabledNotify) ? reminders.AllowNotify() : reminders.DenyNotify();
}

void HudSetting::OnButtonTopFriend() { Flip(SaveGame::Data()._isTopFriend); }

void HudSetting::OnButtonShadow() { MainCharacter::_this->UpdateShadow(Flip(SaveGame::Data()._isShadow)); }

void HudSetting::OnButtonQuality() {
  CharacterSoundPlay::_this->PlaySoundButton();
  // The target is fixed at the tap and carried through the delay, which lets the loading screen
  // come up first. From 0 the next is 1, which is replaced by maxQual; from 1 it is 2, and from 2
  // it wraps to 0.
  const int next = (SaveGame::Data().currentQualitySetting + 1) % kQualityLevels;
  LoadingMini::Instance->SetInLoading(0.9f);
  // The medium level is passed over.
  After(0.5f, [this, next] { ChangeQuality(next == 1 ? QualityManager::maxQual : next); });
}

// Runs behind the loading screen that OnButtonQuality opened, and has to reach SetOutLoading to
// take it away. The level is applied before RefreshHUD, which shows what the save holds and not
// targetlevel.
void HudSetting::ChangeQuality(int targetlevel) {
  QualityManager::instance->AdaptQualityLevel(targetlevel);
  RefreshHUD();
  SegmentManager::_this->ChangeQuality();
  SaveGame::_this->DataSave();
  SegmentManager::_this->Respawn(false);
  LoadingMini::Instance->SetOutLoading();
  MainCharacter::_this->UpdateShadow(SaveGame::Data()._isShadow);
}

void HudSetting::OnDifficultyChange() {
  auto& save = SaveGame::Data();
  // Steps through the unlocked modes and wraps. With Insane (2) unlocked, Hard gives (1 + 1) % 3 =
  // 2 and Insane gives 3 % 3 = 0, Normal.
  const SaveGame::TypeDifficult next{(static_cast<int>(save._typeCurrentPlay) + 1) %
                                     (static_cast<int>(save._typeCurrentUnlock) + 1)};
  // With only Normal unlocked the step lands on the same mode, and the tap ends here without a
  // sound, a save or a change of road.
  if (std::exchange(save._typeCurrentPlay, next) == next) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  SaveGame::_this->DataSave();
  SegmentManager::_this->ChangeMode();
  RefreshHUD();
}

void HudSetting::OnButtonGoogleSignIn() {
  GoogleService& service = *GoogleService::_this;
  if (service.IsAuthenticated()) {
    service.SignOut();
    SaveGame::Data()._signInGoogle = false;
  } else {
    // The answer may come after the screen is gone, so the callback holds a Ref and checks it
    // before use. The redraw inside it shows the result; the one at the end of the method serves
    // the sign-out, which is done at once.
    service.SignInManual([self = Ref(*this)](bool success) {
      if (!self) return;
      SaveGame::Data()._signInGoogle = success;
      self->RefreshHUD();
    });
  }
  RefreshHUD();
}

void HudSetting::OnButtonLoginFacebook() {
  if (!SaveGame::Data()._isLoginFB) HudController::Instance->InviteToSignIn();
}

void HudSetting::OnButtonAbout() {
  // TurnPage stops _about, so the routine has to be started after it; the other way round the
  // credits would stand still.
  TurnPage(_rectSetting, _rectAbout, 1);
  _about = Start(ScrollCredits());
}

void HudSetting::OnButtonBackFromAbout() { TurnPage(_rectAbout, _rectSetting, -1); }

void HudSetting::TurnPage(Ref<Object> from, Ref<Object> to, float side) {
  constexpr float kExit = 300, kEntry = 200, kEntryDelay = 0.2f;
  CharacterSoundPlay::_this->PlaySoundButton();
  Stop(_about);
  // With a side of 1 the old page gets 300 and the new one -200; with -1 both signs turn, so going
  // back mirrors going in.
  SlideOut(from, side * kExit);
  // A quick return can find the incoming page still sliding out. Its tweens are killed before the
  // delayed call is made, since that call is tied to the same page.
  Tween::KillAll(to);
  Tween::Call(to, kEntryDelay, [to, side] { SlideIn(to, -side * kEntry); });
}

// Never ends by itself; it runs until _about is stopped.
Routine HudSetting::ScrollCredits() {
  AboutIntro->SetPosition({0, 0});
  co_await Seconds(1);
  while (true) {
    const float y = AboutIntro->Position().y + kScrollSpeed * Time::Delta();
    // Once the text has risen past its own height and the gap, it jumps below the window and rises
    // again. A text of 1200 in a window of 600 climbs to 1250 and restarts at -650.
    AboutIntro->SetY(y < AboutIntro->Extent().y + kScrollGap ? y : -(AboutIntroMask->Extent().y + kScrollGap));
    co_await NextFrame();
  }
}

std::string HudSetting::ReadAbout(const std::string& openingLine) {
  using namespace design;
  const auto& about = Design()._FileVellora_About;
  // Headings are matched by index with the rows of _SheetPosition, so this order must follow that
  // sheet, which needs a row for each section. A section without names still gets its heading.
  const std::string sections[] = {
      Names(about._SheetProducer, &ProducerRow::producer),
      Names(about._SheetDesigners, &DesignersRow::designers),
      Names(about._SheetLead_3d_Artist, &LeadArtistRow::lead_3d_artist),
      Names(about._SheetArtists, &ArtistsRow::artists),
      Names(about._SheetProgrammers, &ProgrammersRow::programmers),
      Names(about._SheetMusician, &MusicianRow::musician),
      Names(about._SheetStory_Writer, &StoryWriterRow::story_writer),
      Names(about._SheetTester, &TesterRow::tester),
      Names(about._SheetOperator, &OperatorRow::operators),
      Thanks(about._SheetSpecial_Thank),
  };
  std::string text = "<size=20>" + openingLine + "</size>";
  for (int i = 0; i < std::ssize(sections); ++i) {
    text +=
        fmt::format("\n\n<size=22><color=#0000007E>{}</color></size>{}", about._SheetPosition[i].position, sections[i]);
  }
  return text;
}

}  // namespace vellora
