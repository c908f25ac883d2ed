// The local ad: a full-window placard that runs for a few seconds and can be closed at any time.
#pragma once

#include <vector>

#include "platform/ad_network.h"
#include "platform/local/screens/service_screen.h"

namespace vellora::ui {
class Image;
class Text;
}  // namespace vellora::ui

namespace vellora::platform {

class AdPlacard : public ServiceScreen {
 public:
  // `turn` picks the poster, so that successive ads differ.
  static void Open(AdKind kind, int turn, AdEvents events);

  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  void OnDismiss() override;

  float _seconds = 5.0f;
  float _elapsed = 0.0f;
  bool _rewarding = false;
  AdEvents _events;
  std::vector<Ref<Object>> _posters;
  Ref<Object> _rewardNotice;
  Ref<ui::Image> _ring;
  Ref<ui::Text> _countdown;
};

}  // namespace vellora::platform
