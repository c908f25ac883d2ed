// Sound effects held as their files hold them, one channel when that is all they have, and added into the device's
// stream by the game rather than by the mixer, which would hold each one widened to the device's channels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vellora::Audio {

constexpr int kFullVolume = 128;

// Interleaved 16-bit samples, `channels` a frame: one, or as many as the device's.
struct Samples {
  std::vector<int16_t> values;
  int channels = 1;

  size_t Frames() const { return values.size() / static_cast<size_t>(channels); }
  // The frames of `interleaved` as one channel where every channel of every frame is the same, as they are in an
  // effect recorded in one channel and widened to the device's; otherwise as they are.
  static Samples Narrowed(std::span<const int16_t> interleaved, int channels);
};

// An effect that a slot is playing.
struct Playing {
  const Samples* samples = nullptr;  // none when the slot is free
  size_t frame = 0;
  int volume = kFullVolume;  // of kFullVolume
  bool loops = false;
  bool paused = false;
};

// Adds what `voice` plays next into `stream` (interleaved, `channels` a frame), scaled by its volume, each sum held
// within 16 bits, as the mixer adds a channel; then moves it on. A voice that ends without looping frees its slot.
void MixInto(std::span<int16_t> stream, int channels, Playing& voice);

}  // namespace vellora::Audio
