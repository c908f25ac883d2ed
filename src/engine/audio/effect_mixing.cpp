/*
 * Keeps decoded effects in one channel where that loses nothing, and adds playing ones to the
 * output stream, advancing each by the frames it has mixed.
 */
#include "engine/audio/effect_mixing.h"

#include <algorithm>
#include <limits>

namespace vellora::Audio {

Samples Samples::Narrowed(std::span<const int16_t> interleaved, int channels) {
  const size_t width = static_cast<size_t>(std::max(channels, 1));
  bool same = true;
  // Ends at the first frame whose channels differ. In stereo, 5 5 9 9 becomes 5 9, while 5 5 9 8
  // is kept as it is.
  for (size_t at = 0; same && at + width <= interleaved.size(); at += width) {
    same = std::all_of(&interleaved[at], &interleaved[at] + width,
                       [&](int16_t value) { return value == interleaved[at]; });
  }
  if (!same) return {{interleaved.begin(), interleaved.end()}, static_cast<int>(width)};
  Samples narrow;
  narrow.values.reserve(interleaved.size() / width);
  for (size_t at = 0; at + width <= interleaved.size(); at += width) narrow.values.push_back(interleaved[at]);
  return narrow;
}

void MixInto(std::span<int16_t> stream, int channels, Playing& voice) {
  if (!voice.samples || voice.paused || channels <= 0) return;
  const Samples& samples = *voice.samples;
  const size_t frames = samples.Frames();
  const auto add = [&](int16_t& into, int value) {
    constexpr int kLowest = std::numeric_limits<int16_t>::min();
    constexpr int kHighest = std::numeric_limits<int16_t>::max();
    // At volume 64 of 128 a sample of 20000 adds 10000; onto 30000 that makes 40000, held at
    // 32767.
    into = static_cast<int16_t>(std::clamp(into + value * voice.volume / kFullVolume, kLowest, kHighest));
  };
  for (size_t at = 0; at + channels <= stream.size(); at += channels) {
    // Checked at each frame, so a short loop can start over several times within one buffer. A
    // loop without frames is dropped, as it has nothing to read.
    if (voice.frame >= frames) {
      if (!voice.loops || frames == 0) {
        voice = {};
        return;
      }
      voice.frame = 0;
    }
    const int16_t* frame = &samples.values[voice.frame * samples.channels];
    for (int channel = 0; channel < channels; ++channel) {
      add(stream[at + channel], frame[samples.channels == 1 ? 0 : channel]);
    }
    ++voice.frame;
  }
  // Frees the slot in the same call that mixed the last frame, without waiting for the next
  // buffer.
  if (voice.frame >= frames && !voice.loops) voice = {};
}

}  // namespace vellora::Audio
