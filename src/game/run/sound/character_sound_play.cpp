/*
 * Plays the runner's and the screens' sounds through child sound sources, mostly one source for
 * each kind of event. Footsteps alternate between two sources on a timer, coins share a pool of
 * voices, and the wind is a sound that keeps playing while OnFrame moves its volume according to a
 * small state machine. OnCreated has to record the bound volumes before anything else changes
 * them, because the wind fade and the long landing both return to those values.
 */
#include "game/run/sound/character_sound_play.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/run/character/character_model.h"
#include "game/run/runner/main_character.h"

namespace vellora {
namespace {

constexpr float kStride = 0.3f;
constexpr float kCoinInterval = 0.1f;
constexpr float kWindFadeSpeed = 0.25f;
// A long landing is a thud, and then the roll.
constexpr float kRollDelay = 0.25f;

const SoundClip* AnyOf(const std::vector<const SoundClip*>& clips) {
  // The upper bound passed is the size itself, so this relies on Range leaving it out. An empty
  // list has no valid index, and `at` throws.
  return clips.at(Random::Range(0, static_cast<int>(clips.size())));
}

}  // namespace

void CharacterSoundPlay::Bind(Binder& bind) {
  bind.Child("Jump", Jump);
  bind.Child("LongJumpLand", LongJumpLand);
  bind.Child("FootStepLeft", FootStepLeft);
  bind.Child("FootStepRight", FootStepRight);
  bind.Child("ShortJumpLand", ShortJumpLand);
  bind.Child("QuestComplete", QuestComplete);
  bind.Child("HitObstacle", HitObstacle);
  bind.Child("BeginRollBack", BeginRollBack);
  bind.Child("TeleportSwapCharacter", TeleportSwapCharacter);
  bind.Child("WindEffect", WindEffect);
  bind.Child("FlyingLogo", FlyingLogo);
  bind.Child("Button", Button);
  bind.Child("QuestCheck", QuestCheck);
  bind.Child("NewChallenge", NewChallenge);
  bind.Child("NewHighScore", NewHighScore);
  bind.Child("OpenChest", OpenChest);
  bind.Child("Score", Score);
  bind.Child("ScoreCounting", ScoreCounting);
  bind.Child("CollectStar", CollectStar);
  bind.Children("CoinPickUpPool", listCoinPickUpAudioSource);
  bind.RequiredField("shortJumpLand", listShortJumpLand);
  bind.RequiredField("questComplete", listQuestCompleteSound);
}

void CharacterSoundPlay::OnCreated() {
  _this = this;
  // Taken once, so that a long landing begun during another cannot mistake the raised volume for
  // the normal one.
  _shortLandVolume = ShortJumpLand->Volume();
  _varWindEffect.BaseVolumn = WindEffect->Volume();
  WindEffect->SetVolume(0);
}

// The wind always blows, at first without a sound.
void CharacterSoundPlay::OnStarted() { WindEffect->Play(); }

void CharacterSoundPlay::Respawn() {
  // One landing clip and one quest clip are drawn here and stay until the next Respawn.
  ShortJumpLand->SetClip(AnyOf(listShortJumpLand));
  QuestComplete->SetClip(AnyOf(listQuestCompleteSound));
  currentFoot = FootStepLeft;
  // With nothing left to wait for, the first step sounds on the first running frame.
  TimeFootStep = 0;
}

void CharacterSoundPlay::SetAudioClipFromModel(const CharacterModel& model) {
  Jump->SetClip(model.JumpAudio);
  LongJumpLand->SetClip(model.LandAudio);
  FootStepLeft->SetClip(model.FootStepAudio);
  FootStepRight->SetClip(model.FootStepAudio);
  HitObstacle->SetClip(model.HitAudio);
}

void CharacterSoundPlay::SetSoundStatus(bool IsSoundOn) {
  // Muting leaves the volumes alone, so the wind fade and the landing volume carry on correctly
  // while the sound is off.
  for (SoundSource* source : Owner().GetAllInChildren<SoundSource>()) source->SetMuted(!IsSoundOn);
}

void CharacterSoundPlay::UpdateSoundCharacterRun() {
  if (!MainCharacter::_this->IsCharacterRunning()) return;
  TimeFootStep -= Time::Delta();
  if (TimeFootStep > 0) return;
  // Adding the stride, rather than setting it, carries the overrun forward: a timer at -0.02
  // becomes 0.28, so the steps keep their average pace at uneven frame rates.
  TimeFootStep += kStride;
  currentFoot->Play();
  currentFoot = currentFoot == FootStepLeft ? FootStepRight : FootStepLeft;
}

void CharacterSoundPlay::UpdateSoundHitCoin() { _timeCoinPickUp += Time::Delta(); }

// Outside runs too: the flight back to the menu has its wind, and the screens their coins.
void CharacterSoundPlay::OnFrame() {
  UpdateSoundHitCoin();
  varWindEffect& wind = _varWindEffect;
  const bool rising = wind.State == varWindEffect::kFadingIn;
  if (!rising && wind.State != varWindEffect::kFadingOut) return;
  const float goal = rising ? wind.BaseVolumn : 0;
  // MoveTowards stops exactly on the goal, which is what makes the equality test below dependable.
  // At 0.25 a second, a base volume of 0.5 takes two seconds to reach.
  wind.CurrentVolumn = MoveTowards(wind.CurrentVolumn, goal, kWindFadeSpeed * Time::Delta());
  WindEffect->SetVolume(wind.CurrentVolumn);
  if (wind.CurrentVolumn == goal) wind.State = rising ? varWindEffect::kFull : varWindEffect::kSilent;
}

void CharacterSoundPlay::StartWindEffect() {
  // Wind that is already full is left alone. Wind that is fading out turns round from its current
  // volume, without a jump.
  if (_varWindEffect.State != varWindEffect::kFull) _varWindEffect.State = varWindEffect::kFadingIn;
}

void CharacterSoundPlay::EndWindEffect() { _varWindEffect.State = varWindEffect::kFadingOut; }

void CharacterSoundPlay::PlaySoundCoinPickup() {
  // Coins taken in quick succession make at most one sound per 0.1 seconds.
  if (_timeCoinPickUp <= kCoinInterval) return;
  // The interval restarts even if every voice turns out to be busy, in which case this coin is
  // silent.
  _timeCoinPickUp = 0;
  const auto idle =
      std::ranges::find_if_not(listCoinPickUpAudioSource, [](const auto& voice) { return voice->IsPlaying(); });
  if (idle != listCoinPickUpAudioSource.end()) (*idle)->Play();
}

void CharacterSoundPlay::PlaySoundLongJumpLand() { Start(LongJumpLanding()); }

Routine CharacterSoundPlay::LongJumpLanding() {
  // The thud borrows the short landing's source at full volume, so a short landing played before
  // the routine ends is loud as well.
  ShortJumpLand->SetVolume(1);
  ShortJumpLand->Play();
  co_await Seconds(kRollDelay);
  LongJumpLand->Play();
  // The normal volume returns only after the roll's length, when the thud has had that time to die
  // away.
  co_await Seconds(LongJumpLand->Length());
  ShortJumpLand->SetVolume(_shortLandVolume);
}

void CharacterSoundPlay::PlaySoundJump() { Jump->Play(); }
void CharacterSoundPlay::PlaySoundShortJumpLand() { ShortJumpLand->Play(); }
void CharacterSoundPlay::PlaySoundHitObstacle() { HitObstacle->Play(); }
void CharacterSoundPlay::PlaySoundCollectStar() { CollectStar->Play(); }
void CharacterSoundPlay::PlaySoundTeleportSwapCharacter() { TeleportSwapCharacter->Play(); }
void CharacterSoundPlay::PlaySoundFlyingLogo() { FlyingLogo->Play(); }
void CharacterSoundPlay::PlaySoundButton() { Button->Play(); }
void CharacterSoundPlay::PlaySoundQuestComplete() { QuestComplete->Play(); }
void CharacterSoundPlay::PlaySoundQuestCheck() { QuestCheck->Play(); }
void CharacterSoundPlay::PlaySoundNewChallenge() { NewChallenge->Play(); }
void CharacterSoundPlay::PlaySoundNewHighScore() { NewHighScore->Play(); }
void CharacterSoundPlay::PlaySoundOpenChest() { OpenChest->Play(); }
void CharacterSoundPlay::PlaySoundScore() { Score->Play(); }
void CharacterSoundPlay::PlaySoundScoreCouting() { ScoreCounting->Play(); }

}  // namespace vellora
