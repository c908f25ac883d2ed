// What the game knows about one character's model: its bones, its sounds and how menus show it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Animator;
class Model;
class Ragdoll;
class SoundClip;

class CharacterModel : public Component {
 public:
  Ref<Object> _leftFoot, _rightFoot, _hip;
  Ref<Animator> _animator;
  Ref<Ragdoll> _ragdoll;
  const SoundClip* JumpAudio = nullptr;
  const SoundClip* LandAudio = nullptr;
  const SoundClip* FootStepAudio = nullptr;
  const SoundClip* HitAudio = nullptr;

  // The pose, turning speed and material of the menus' preview.
  Vec3 Position{0};
  Vec3 Rotation{0};
  float SpeedRotate = 0;
  std::string MaterialHud;  // empty to keep the model's own
  std::vector<Ref<Model>> ListRender;

  // A hidden twin that plays the travelling form of the start animation, which the runner follows.
  Ref<CharacterModel> _cloneModel;

  void SetVisible(bool visible);

  void Bind(Binder& bind) override;
};

}  // namespace vellora
