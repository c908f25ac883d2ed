/*
 * Runs one clip by its own clock and state, and passes volume, pause and stop on to a voice in
 * Audio. A start that yields no voice still counts as playing until the clip's length has passed,
 * so game logic does not depend on the device.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/core/binder.h"
#include "engine/core/time.h"

namespace vellora {

SoundSource::~SoundSource() { Stop(); }

void SoundSource::Bind(Binder& bind) {
  bind.Field("clip", _clip);
  bind.Field("volume", _volume);
  bind.Field("loop", _loops);
  bind.Field("autoplay", _autoplay);
  bind.Field("range", _range);
  if (_clip) Audio::Prepare(*_clip);
}

void SoundSource::OnEnabled() {
  if (_autoplay) Play();
}

void SoundSource::SetClip(const SoundClip* clip) {
  Stop();
  _clip = clip;
  if (_clip) Audio::Prepare(*_clip);
}

void SoundSource::Play() {
  Stop();
  if (!_clip || !IsActive()) return;
  _state = State::Playing;
  _played = 0;
  _voice = Audio::StartVoice(*_clip, Loudness(), _loops);
  // A muted source still takes a voice, at volume 0, so it can be unmuted midway; it just isn't
  // announced.
  if (!_muted) Audio::Started()(*_clip);
}

void SoundSource::Stop() {
  // The voice is forgotten as it is stopped, so a second Stop passes -1 and does nothing.
  Audio::StopVoice(std::exchange(_voice, -1));
  _state = State::Stopped;
}

void SoundSource::Pause() {
  if (_state != State::Playing) return;
  _state = State::Paused;
  Audio::PauseVoice(_voice, true);
}

void SoundSource::Resume() {
  if (_state != State::Paused) return;
  _state = State::Playing;
  Audio::PauseVoice(_voice, false);
}

void SoundSource::OnAfterFrame() {
  if (_state != State::Playing) return;
  Audio::SetVoiceVolume(_voice, Loudness());
  // Counted only while playing, so a pause does not shorten the clip.
  _played += Time::RealDelta();
  // The device runs a little behind; its voice is left to ring out.
  if (!_loops && _played >= Length()) _state = State::Stopped;
}

float SoundSource::Loudness() const {
  if (_muted) return 0;
  if (_range <= 0) return _volume;
  const Object* listener = Audio::Listener();
  const float nearness = listener ? Clamp01(1 - glm::distance(listener->Position(), Owner().Position()) / _range) : 0;
  // Squared, so it falls off quickly: with a range of 60 and a distance of 30, nearness is 0.5 and
  // a quarter of the volume is left.
  return _volume * nearness * nearness;
}

}  // namespace vellora
