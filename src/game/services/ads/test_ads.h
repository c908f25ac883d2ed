// A developer's three buttons: an interstitial, a rewarded video and a native dialog.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Text;
}

class TestAds : public Component {
 public:
  static inline Ref<TestAds> Intance;

  void ShowInterstitial();
  void ShowRewardVideo();
  void OnMessageDialogTouch();

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Ref<ui::Text> ShowMessageDialogText;
};

}  // namespace vellora
