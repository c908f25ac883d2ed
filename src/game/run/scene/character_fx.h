// The effects of two characters: frost under the ice character's feet, and petals around the blossom one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vellora {

class Particles;

// Sits anywhere within a character's model.
class CharacterFX : public Component {
 public:
  enum class CHARACTER { ICE_MAN, BLOSSOM_QUEEN };

  void Bind(Binder& bind) override;
  void OnStarted() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnStep() override;

  // Quietens the effects of a preview model.
  void InitForHUDModel();

 private:
  void ResetDelegate();
  void StartRun();
  void CharDie();
  void CharLanding(bool isLongJump, const Vec3& position);
  void Blossom_Die();
  void PlaceFootprints(const Object& foot, float ahead);
  Particles* getFreeFX(const std::string& name) const;

  CHARACTER _chartype = CHARACTER::ICE_MAN;
  bool _startRun = false;

  // The ice character's. The texts name templates.
  std::string _LongJumpFX;
  std::string _SmallJumpFX;
  std::string _objecFootStep;
  Ref<Object> mLeftFoot;
  Ref<Object> mRightFoot;
  float _forwardOffset = 1.5f;
  float _downOffset = 0.5f;
  float minScale = 0.5f;
  float maxScale = 2.0f;
  float _randomRadius = 0.5f;
  Vec3 initScale{1.0f};
  float SpawnDelay = 0.0f;
  float SpawnTimmer = 0.0f;
  std::vector<Ref<Particles>> _poolFx;

  // The blossom character's.
  Ref<Particles> _particleIdle;
  Ref<Particles> _particleRun;
  bool ShouldPlayParticles = true;
};

}  // namespace vellora
