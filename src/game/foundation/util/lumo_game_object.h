// A base for components that want their usual siblings at hand, or to be a single instance.
#pragma once

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Rect;
}
class Animator;
class Billboard;
class Collider;
class Model;
class Particles;

class LumoGameObject : public Component {
 public:
  void OnCreated() override;
  virtual void DestroyLumoGameObject(float delay) { Owner().Destroy(delay); }

  // Each is empty when the object has no such component.
  Ref<Object> C_Transform;
  Ref<ui::Rect> C_RectTransform;
  Ref<Billboard> C_SpriteRenderer;
  Ref<Model> C_Render;
  Ref<Animator> C_Animator;
  Ref<Collider> C_Collider;
  Ref<Particles> C_ParticleSystem;

 protected:
  /// Becomes the instance unless there is one already.
  template <class T>
  void CreateSingleton(Ref<T>& instance, bool isDontDestroyOnUnload, bool isDeleteDuplicate) {
    if (!instance) {
      instance = static_cast<T*>(this);
      if (isDontDestroyOnUnload) Owner().KeepAcrossScenes();
    } else if (isDeleteDuplicate) {
      DestroyLumoGameObject(0);
    }
  }
};

}  // namespace vellora
