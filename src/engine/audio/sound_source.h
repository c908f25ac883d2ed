// Plays one clip at a time, in real time. It behaves the same with and without a sound device.
//
//   <Sound name="wind" clip="audio/effects/wind" volume="0.5" loop="true" autoplay="false" range="60"/>
//
// With a range, it fades with its distance from the listener and is silent beyond that.
#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/component.h"

namespace vellora {

class SoundSource : public Component {
 public:
  ~SoundSource() override;

  const SoundClip* Clip() const { return _clip; }
  // Stops what is playing.
  void SetClip(const SoundClip* clip);
  float Length() const { return _clip ? _clip->Length() : 0; }

  // From the start. Nothing happens without a clip, or on an inactive object.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // False while paused.
  bool IsPlaying() const { return _state == State::Playing; }

  float Volume() const { return _volume; }
  void SetVolume(float volume) { _volume = Clamp01(volume); }
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted) { _muted = muted; }
  bool Loops() const { return _loops; }
  // Takes effect at the next Play.
  void SetLoops(bool loops) { _loops = loops; }

  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnAfterFrame() override;

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness() const;

  const SoundClip* _clip = nullptr;
  State _state = State::Stopped;
  int _voice = -1;
  float _played = 0;
  float _volume = 1;
  float _range = 0;
  bool _muted = false;
  bool _loops = false;
  bool _autoplay = false;
};

}  // namespace vellora
