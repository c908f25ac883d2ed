// The start-up loading screen. It outlives the loading scene, moves its bar towards the percentages that
// the boot reports, and at 100 % hands over to the consent screen or the first due dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class LoadingControl : public Component {
 public:
  struct LogoTrans {
    Vec2 _pos{0.0f};
    Vec2 _size{1.0f};
    bool _isOrvane = false;  // the publisher's logo instead of the game's
  };

  // One arrangement of the two logos and the tip box.
  struct ConfigLogo {
    LogoTrans _left, _right;
    Vec2 _posTip{0.0f};
  };

  static inline Ref<LoadingControl> Instance;

  void InitLoading();
  void AddStatePercent(int target, bool update = true);
  void UpdateTip();
  void OutLoading();
  // True once the screen has faded away for good.
  bool IsGone() const { return _isGone; }

  int _percentLoading = 0;
  int _percentTarget = 0;
  bool _isUpdatePercent = false;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  void LoadBackgroud();
  void LetPictureGo();
  void ArrangeLogos();
  void PlaceLogo(ui::Image& logo, const LogoTrans& place) const;
  void AskForConsent();
  void HandOver();

  Ref<Object> _loadingLogo, _rectProcess, _tipBox;
  Ref<ui::Image> _imgProcess, _imgScreen, _leftLogo, _rightLogo;
  Ref<ui::Text> _strTip, _txtVersion;
  std::string _logo, _gameLogo;
  std::vector<std::string> spriteScreen;
  std::vector<ConfigLogo> _listLogo;
  bool _isGone = false;
};

}  // namespace vellora
