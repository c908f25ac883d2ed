// The base of the services' own screens. They lie over the whole game, outlast its scenes, and take the back key.
#pragma once

#include "engine/core/component.h"

namespace vellora::platform {

class ServiceScreen : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDestroyed() override;

 protected:
  // The close button and the back key.
  virtual void OnDismiss() { Close(); }
  // Fades out and goes. False when it is already going.
  bool Close();
  bool IsClosing() const { return _closing; }

 private:
  int _backKeyClaim = 0;
  bool _closing = false;
};

}  // namespace vellora::platform
