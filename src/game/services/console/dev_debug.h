// Switches the scene's cameras for the debug options, to see what each one costs.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Camera;

class DevDebug : public Component {
 public:
  static inline Ref<DevDebug> Instance;

  void MainCameEnable(bool enable);
  // The shadow's camera is the renderer's own, so this switches the shadow pass.
  void ShadowCameEnable(bool enable);
  void EmptyCameEnable(bool enable) { _emptyCame->SetActive(enable); }

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  Ref<Camera> _mainCame;
  Ref<Object> _emptyCame;
};

}  // namespace vellora
