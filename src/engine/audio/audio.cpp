#include "engine/audio/audio.h"

#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace vellora::Audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
// Longer clips are music: streamed from their file, one at a time, through a slot after the channels.
constexpr float kLongestEffect = 15;
constexpr int kMusicSlot = kChannels;

struct Device {
  std::map<const SoundClip*, Mix_Chunk*> effects;
  Mix_Music* music = nullptr;
  // The voice that last took each slot, so that an older voice cannot touch its successor.
  std::array<int, kChannels + 1> voices{};
  int lastVoice = 0;
};

std::optional<Device> device;
Ref<Object> listener;

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

int SlotOf(int voice) {
  if (!device || voice <= 0) return -1;
  const auto slot = std::ranges::find(device->voices, voice);
  return slot == device->voices.end() ? -1 : static_cast<int>(slot - device->voices.begin());
}

int StartMusic(Device& mixer, const SoundClip& clip, float volume, bool loops) {
  Mix_FreeMusic(mixer.music);
  mixer.music = Mix_LoadMUS(clip.File().c_str());
  Mix_VolumeMusic(MixerVolume(volume));
  return mixer.music && Mix_PlayMusic(mixer.music, loops ? -1 : 1) == 0 ? kMusicSlot : -1;
}

// An effect is decoded whole, once.
Mix_Chunk* SamplesOf(Device& mixer, const SoundClip& clip) {
  Mix_Chunk*& samples = mixer.effects[&clip];
  if (!samples) samples = Mix_LoadWAV(clip.File().c_str());
  return samples;
}

int StartEffect(Device& mixer, const SoundClip& clip, float volume, bool loops) {
  Mix_Chunk* samples = SamplesOf(mixer, clip);
  const int channel = Mix_GroupAvailable(-1);
  if (!samples || channel < 0) return -1;
  Mix_Volume(channel, MixerVolume(volume));
  return Mix_PlayChannel(channel, samples, loops ? -1 : 0);
}

}  // namespace

void OpenDevice() {
  if (device) return;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0)
    return Log::Info("Playing without sound: {}", Mix_GetError());
  Mix_AllocateChannels(kChannels);
  device.emplace();
}

void CloseDevice() {
  if (!device) return;
  Mix_HaltChannel(-1);
  Mix_FreeMusic(device->music);
  for (const auto& [clip, samples] : device->effects) Mix_FreeChunk(samples);
  Mix_CloseAudio();
  device.reset();
}

void SetListener(Object* object) { listener = object; }
Object* Listener() { return listener; }

Signal<const SoundClip&>& Started() {
  static Signal<const SoundClip&> started;
  return started;
}

void Prepare(const SoundClip& clip) {
  if (device && clip.Length() <= kLongestEffect) SamplesOf(*device, clip);
}

int StartVoice(const SoundClip& clip, float volume, bool loops) {
  if (!device) return -1;
  Device& mixer = *device;
  const int slot =
      clip.Length() > kLongestEffect ? StartMusic(mixer, clip, volume, loops) : StartEffect(mixer, clip, volume, loops);
  return slot < 0 ? -1 : mixer.voices[slot] = ++mixer.lastVoice;
}

void SetVoiceVolume(int voice, float volume) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else if (slot >= 0) {
    Mix_Volume(slot, MixerVolume(volume));
  }
}

void PauseVoice(int voice, bool paused) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (slot >= 0) {
    paused ? Mix_Pause(slot) : Mix_Resume(slot);
  }
}

void StopVoice(int voice) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    Mix_HaltMusic();
  } else if (slot >= 0) {
    Mix_HaltChannel(slot);
  }
}

}  // namespace vellora::Audio
