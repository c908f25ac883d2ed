// A little stage with one relic on it, and the camera that films it.
#pragma once

#include "engine/core/tween.h"

namespace vellora {

class Animator;
class Camera;
class Model;
class Particles;

class HudReliCamera : public Component {
 public:
  // Puts `relic` on the stage, which is shown only when the relic is active. A relic whose quest is done becomes
  // active here.
  void InitRelicHud(int relic, bool setindex);
  void StarEffecct();
  void StopEffect();
  void UpdateValue(float intensity);

  Ref<Camera> _camera;
  int _index = -1;  // the relic shown on the character card

 protected:
  void Bind(Binder& bind) override;
  void OnDisabled() override { StopEffect(); }

 private:
  void Stage(int relic);
  Routine Glow();

  Ref<Model> _meshRender;
  Ref<Animator> _animator;
  Ref<Particles> _particale;
  int _staged = -1;
  RoutineHandle _glow;
};

}  // namespace vellora
