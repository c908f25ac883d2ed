// Plays every sound effect of the game: the runner's steps, jumps and wind, and those of the screens.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora {

class CharacterModel;
class SoundClip;
class SoundSource;

// Other code reaches this component through _this and asks for a sound by method, so callers need
// not know which source or clip plays it.
class CharacterSoundPlay : public Component {
 public:
  // Inline, so this header alone defines the one shared reference. It starts out empty and must be
  // set before the intro's captions call PlaySoundFlyingLogo through it.
  static inline Ref<CharacterSoundPlay> _this;

  Ref<SoundSource> Jump, LongJumpLand, FootStepLeft, FootStepRight, ShortJumpLand, QuestComplete, HitObstacle,
      BeginRollBack, TeleportSwapCharacter, WindEffect, FlyingLogo, Button, QuestCheck, NewChallenge, NewHighScore,
      OpenChest, Score, ScoreCounting, CollectStar;

  void PlaySoundJump();
  void PlaySoundShortJumpLand();
  void PlaySoundLongJumpLand();
  void PlaySoundHitObstacle();
  void PlaySoundCollectStar();
  void PlaySoundCoinPickup();
  void PlaySoundTeleportSwapCharacter();
  void PlaySoundFlyingLogo();
  void PlaySoundButton();
  void PlaySoundQuestComplete();
  void PlaySoundQuestCheck();
  void PlaySoundNewChallenge();
  void PlaySoundNewHighScore();
  void PlaySoundOpenChest();
  void PlaySoundScore();
  void PlaySoundScoreCouting();
  void PlaySoundBeginRollBack() {}

  void SetSoundStatus(bool IsSoundOn);
  void SetAudioClipFromModel(const CharacterModel& model);
  void Respawn();
  void UpdateSoundCharacterRun();
  void UpdateSoundHitCoin();
  void StartWindEffect();
  void EndWindEffect();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

 private:
  // Each member has a default, so a fresh value means not started, with both volumes at zero;
  // assigning a fresh one resets the phase and the volumes together.
  struct varWindEffect {
    enum Phase { kNotStarted = 0, kFadingIn = 1, kFull = 2, kFadingOut = 11, kSilent = 12 };
    Phase State = kNotStarted;
    float BaseVolumn = 0;
    float CurrentVolumn = 0;
  };

  // A Routine, so its work can wait between frames with co_await without holding up the game.
  Routine LongJumpLanding();

  // The lists hold plain pointers and do not free the clips, which must therefore outlive their
  // use here.
  std::vector<const SoundClip*> listShortJumpLand;
  std::vector<const SoundClip*> listQuestCompleteSound;
  float TimeFootStep = 0;
  Ref<SoundSource> currentFoot;
  std::vector<Ref<SoundSource>> listCoinPickUpAudioSource;
  float _timeCoinPickUp = 0;
  varWindEffect _varWindEffect;
  float _shortLandVolume = 1;
};

}  // namespace vellora
