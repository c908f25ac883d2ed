// Keeps an object at a fixed offset from the runner, turning slowly if asked to.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class FollowCharacter : public Component {
 public:
  bool IsFollow = false;

  void SetFollow(bool follow) { IsFollow = follow; }
  void UpdateFollow();

  void Bind(Binder& bind) override;
  void OnStarted() override;
  void OnAfterFrame() override { UpdateFollow(); }

 private:
  Ref<Object> ObjectFollow;  // the part that turns; the object itself by default
  float SpeedRotate = 1;
  bool _isRotate = true;
  Ref<Object> MainChar;
  Vec3 _offsetFromMain{0};
};

}  // namespace vellora
