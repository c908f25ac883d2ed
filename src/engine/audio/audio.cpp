/*
 * Plays sounds through SDL_mixer in two ways: clips longer than kLongestEffect are streamed as its
 * music, and shorter ones are decoded whole and added to its output by MixEffects. StartVoice
 * chooses the way and hands out a voice number, which SlotOf turns back into a slot for later
 * calls. The mixer's thread reads and advances the `playing` table, so the game touches it only
 * under playingLock. Without a device, StartVoice gives -1 and the other voice calls do nothing.
 */
#include "engine/audio/audio.h"

#include <array>
#include <map>
#include <mutex>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/effect_mixing.h"
#include "engine/core/log.h"

namespace vellora::Audio {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 Hz, 1024 sample frames last about 23 ms, which is roughly how late a new effect can
// begin.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 48;
// Longer clips are music: streamed from their file, one at a time, through a slot after the channels.
constexpr float kLongestEffect = 15;
// Slots 0 to 47 hold effects, and slot 48 holds the music.
constexpr int kMusicSlot = kChannels;

struct Device {
  // Entries stay until the device closes, and a map does not move them as it grows, so `playing`
  // can point at them.
  std::map<const SoundClip*, Samples> effects;
  int channels = 2;
  // The effects that the slots play, added into the stream after the music; shared with the mixer's thread.
  std::mutex playingLock;
  std::array<Playing, kChannels> playing{};
  Mix_Music* music = nullptr;
  // The voice that last took each slot, so that an older voice cannot touch its successor.
  std::array<int, kChannels + 1> voices{};
  int lastVoice = 0;
};

std::optional<Device> device;
Ref<Object> listener;

static_assert(kFullVolume == MIX_MAX_VOLUME, "effects are mixed on the mixer's scale of volume");

// A volume of 0.5 gives 64 of 128; values outside 0 to 1 are clamped first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// If voice 7 had slot 3 and voice 9 has since taken it, 7 is found nowhere and the result is -1.
// Unused slots hold 0, which is why voices of 0 or less are turned away first.
int SlotOf(int voice) {
  if (!device || voice <= 0) return -1;
  const auto slot = std::ranges::find(device->voices, voice);
  return slot == device->voices.end() ? -1 : static_cast<int>(slot - device->voices.begin());
}

int StartMusic(Device& mixer, const SoundClip& clip, float volume, bool loops) {
  // Freeing the old music also halts it, so a new one always replaces the last.
  Mix_FreeMusic(mixer.music);
  mixer.music = Mix_LoadMUS(clip.File().c_str());
  Mix_VolumeMusic(MixerVolume(volume));
  // For the mixer, -1 repeats without end and 1 plays once.
  return mixer.music && Mix_PlayMusic(mixer.music, loops ? -1 : 1) == 0 ? kMusicSlot : -1;
}

// Runs on the mixer's thread for each buffer. The cast to 16-bit samples holds because OpenDevice
// refuses any other format.
void MixEffects(void* mixer, Uint8* stream, int bytes) {
  Device& into = *static_cast<Device*>(mixer);
  const std::span<int16_t> samples(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
  const std::scoped_lock lock(into.playingLock);
  for (Playing& voice : into.playing) MixInto(samples, into.channels, voice);
}

// An effect is decoded whole, once, and kept in one channel where it has no more.
const Samples* SamplesOf(Device& mixer, const SoundClip& clip) {
  if (const auto found = mixer.effects.find(&clip); found != mixer.effects.end()) return &found->second;
  Mix_Chunk* decoded = Mix_LoadWAV(clip.File().c_str());
  if (!decoded) return nullptr;
  // The mixer has already converted the chunk to the device's format and channel count, so it is
  // read with those and not with the file's own.
  const std::span<const int16_t> widened(reinterpret_cast<const int16_t*>(decoded->abuf),
                                         decoded->alen / sizeof(int16_t));
  const Samples* samples = &mixer.effects.emplace(&clip, Samples::Narrowed(widened, mixer.channels)).first->second;
  Mix_FreeChunk(decoded);
  return samples;
}

int StartEffect(Device& mixer, const SoundClip& clip, float volume, bool loops) {
  // Decoding comes before the lock, so that a slow first play does not keep the mixer's thread
  // waiting.
  const Samples* samples = SamplesOf(mixer, clip);
  if (!samples) return -1;
  const std::scoped_lock lock(mixer.playingLock);
  const auto free = std::ranges::find(mixer.playing, nullptr, &Playing::samples);
  // With all 48 slots busy the new effect is dropped; none that is playing gives way.
  if (free == mixer.playing.end()) return -1;
  *free = {.samples = samples, .volume = MixerVolume(volume), .loops = loops};
  return static_cast<int>(free - mixer.playing.begin());
}

// Changes what an effect's slot plays, while the mixer's thread waits.
template <typename Change>
void ChangeEffect(int slot, Change change) {
  const std::scoped_lock lock(device->playingLock);
  change(device->playing[slot]);
}

}  // namespace

void OpenDevice() {
  if (device) return;
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0)
    return Log::Info("Playing without sound: {}", Mix_GetError());
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  // The device may open with other settings than were asked for, so the real channel count is read
  // back for mixing.
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels <= 0) {
    Mix_CloseAudio();
    return Log::Info("Playing without sound: the device takes no 16-bit samples");
  }
  // The mixer's own channels are not used, as effects go through MixEffects.
  Mix_AllocateChannels(0);
  device.emplace();
  device->channels = channels;
  // Installed last, since the mixer's thread may call MixEffects at once and needs the channel
  // count set.
  Mix_SetPostMix(MixEffects, &*device);
}

void CloseDevice() {
  if (!device) return;
  // The callback goes first, so that the mixer's thread is done with `device` before it is
  // destroyed.
  Mix_SetPostMix(nullptr, nullptr);
  Mix_FreeMusic(device->music);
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
  // Numbers start at 1 and rise with each successful start, so they never match an unused slot.
  return slot < 0 ? -1 : mixer.voices[slot] = ++mixer.lastVoice;
}

void SetVoiceVolume(int voice, float volume) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    Mix_VolumeMusic(MixerVolume(volume));
  } else if (slot >= 0) {
    // An effect that has ended keeps its number until its slot is taken again. The change then
    // lands in an empty entry, which StartEffect overwrites whole.
    ChangeEffect(slot, [&](Playing& playing) { playing.volume = MixerVolume(volume); });
  }
}

void PauseVoice(int voice, bool paused) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (slot >= 0) {
    ChangeEffect(slot, [&](Playing& playing) { playing.paused = paused; });
  }
}

void StopVoice(int voice) {
  const int slot = SlotOf(voice);
  if (slot == kMusicSlot) {
    Mix_HaltMusic();
  } else if (slot >= 0) {
    // An emptied entry has no samples, which marks the slot as free for StartEffect.
    ChangeEffect(slot, [](Playing& playing) { playing = {}; });
  }
}

}  // namespace vellora::Audio
