// Chooses which star, cloud and northern-light decor the current world shows.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vellora {

class FollowCharacter;

class CloudConfig : public Component {
 public:
  static inline Ref<CloudConfig> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // `map` is a TextureManager::WorldMap.
  void SwitchMap(int map);
  void ConfigQualitySetting(int level);
  void SetFollow(bool value);
  void SetUpdate();

 private:
  std::array<Ref<FollowCharacter>, 6> Decor() const;

  Ref<FollowCharacter> _star_1;
  Ref<FollowCharacter> _star_2;
  Ref<FollowCharacter> _cloud_1;
  Ref<FollowCharacter> _cloud_2;
  Ref<FollowCharacter> _northernLight;
  Ref<FollowCharacter> _cloudIce;
  int _map = 0;
};

}  // namespace vellora
