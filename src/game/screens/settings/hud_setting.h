// The player's settings, and the about page with its scrolling credits.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

namespace save {
struct DataSaveDetailNew;
}

class ButtonInterface;

class HudSetting : public BaseHUDScreen {
 public:
  // The credits as rich text.
  static std::string ReadAbout(const std::string& openingLine);

  void InitIn() override;
  void RefreshHUD();

  void OnButtonSoundClicked();
  void OnButtonMusicClicked();
  void OnButtonReminder();
  void OnButtonTopFriend();
  void OnButtonShadow();
  void OnButtonQuality();
  void OnDifficultyChange();
  void OnButtonGoogleSignIn();
  void OnButtonLoginFacebook();
  void OnButtonAbout();
  void OnButtonBackFromAbout();

 protected:
  void Bind(Binder& bind) override;
  void OnStarted() override;

 private:
  // An on/off switch and the flag of the save that it shows.
  struct Switch {
    bool save::DataSaveDetailNew::*flag;
    Ref<ui::Text> state;
    Ref<Object> knob, lit;
  };

  bool Flip(bool& flag);
  void ShowSwitch(const Switch& toggle) const;
  void ChangeQuality(int targetlevel);
  void TurnPage(Ref<Object> from, Ref<Object> to, float side);
  Routine ScrollCredits();

  std::vector<Switch> _switches;
  Ref<Object> _rectSetting, _rectAbout;
  Ref<ui::Text> _txtGoogleSigOut, _txtQualityLevel, _txtAbout, _txtDifficulty, _txtDifficiltyDisable;
  Ref<ButtonInterface> _btDifficulty;
  Ref<Object> _switchGrid, _btContact, _btGamePage, _btMakerPage;
  Ref<ui::Rect> AboutIntroMask, AboutIntro;
  RoutineHandle _about;
};

}  // namespace vellora
