// A place on a tile for decor made of particles, such as a sand fall, with its sound.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/run/road/borrowed_model.h"

namespace vellora {

class SoundSource;

class ObstacleGenModelParticalSystem : public Component {
 public:
  void Bind(Binder& bind) override;

  Object* InitPrefab();
  void ConfigSoundDecord();
  void ReturnModel();

  std::string ModelGen;  // a template
  Vec3 Scale{1};

 private:
  BorrowedModel objectGen;
  Ref<SoundSource> SoundSandEffect;
};

}  // namespace vellora
