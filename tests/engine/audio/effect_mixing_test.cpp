/*
 * Holds MixInto to what SDL's own mixing function gives, value for value. Sound is interleaved
 * 16-bit stereo: Samples::Narrowed stores it, in one channel where both are alike, and a Playing
 * voice carries its position from one MixInto call to the next until the sound ends.
 */
#include "engine/audio/effect_mixing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace vellora::Audio {
namespace {

// `mono` widened to two channels, as the mixer would hold it, added into `stream` as the mixer adds a channel.
std::vector<int16_t> MixedAsTheMixerMixes(std::vector<int16_t> stream, const std::vector<int16_t>& mono, int volume) {
  std::vector<int16_t> wide;
  for (const int16_t value : mono) wide.insert(wide.end(), {value, value});
  // SDL takes a length in bytes and trusts it, so the count is cut to the shorter buffer: 16
  // values make 32 bytes.
  const size_t count = std::min(stream.size(), wide.size());
  SDL_MixAudioFormat(reinterpret_cast<Uint8*>(stream.data()), reinterpret_cast<const Uint8*>(wide.data()), AUDIO_S16SYS,
                     static_cast<Uint32>(count * sizeof(int16_t)), volume);
  return stream;
}

TEST(EffectMixing, AnEffectKeptInOneChannelSoundsAsTheMixerWouldHavePlayedIt) {
  // Both ends of the 16-bit range are here, and small values that show rounding: -7 at volume 43
  // of 128 is about -2.35.
  const std::vector<int16_t> mono = {1000, -2000, 32767, -32768, 12345, -7, 30000, -30000};
  struct Case {
    const char* name;
    std::vector<int16_t> stream;  // the music already in it
    int volume;
  };
  const std::vector<Case> cases = {
      {"over silence at full volume", std::vector<int16_t>(16, 0), kFullVolume},
      {"at a third of the volume, rounding as the mixer rounds", std::vector<int16_t>(16, 5), 43},
      {"over loud music, held within 16 bits",
       {30000, -30000, 30000, -30000, 30000, -30000, 30000, -30000, 20000, -20000, 1, 2, 3, 4, 5, 6},
       kFullVolume},
  };
  // The round trip must give back exactly `mono`, or the comparisons below would start from
  // different sounds.
  const Samples samples = Samples::Narrowed(MixedAsTheMixerMixes(std::vector<int16_t>(16, 0), mono, kFullVolume), 2);
  ASSERT_EQ(samples.channels, 1);
  ASSERT_EQ(samples.values, mono);
  for (const Case& c : cases) {
    std::vector<int16_t> stream = c.stream;
    Playing voice{.samples = &samples, .volume = c.volume};
    MixInto(stream, 2, voice);
    EXPECT_EQ(stream, MixedAsTheMixerMixes(c.stream, mono, c.volume)) << c.name;
    EXPECT_EQ(voice.samples, nullptr) << c.name << ": an effect that has ended frees its slot";
  }
}

TEST(EffectMixing, AVoiceCarriesOnFromBufferToBufferLoopsAndPauses) {
  // Three frames meet a buffer of four, so the loop wraps and ends one frame into its second pass.
  const Samples samples = Samples::Narrowed(std::vector<int16_t>{1, 1, 2, 2, 3, 3}, 2);
  Playing voice{.samples = &samples, .loops = true};
  std::vector<int16_t> stream(8, 0);
  MixInto(stream, 2, voice);
  EXPECT_EQ(stream, (std::vector<int16_t>{1, 1, 2, 2, 3, 3, 1, 1}));
  voice.paused = true;
  MixInto(stream, 2, voice);
  // A paused voice adds nothing and keeps its place; otherwise these values would have grown.
  EXPECT_EQ(stream, (std::vector<int16_t>{1, 1, 2, 2, 3, 3, 1, 1}));
  voice.paused = false;
  voice.loops = false;
  std::vector<int16_t> next(8, 0);
  MixInto(next, 2, voice);
  // Playing resumes at the second frame, and the rest of the buffer stays silent.
  EXPECT_EQ(next, (std::vector<int16_t>{2, 2, 3, 3, 0, 0, 0, 0}));
  EXPECT_EQ(voice.samples, nullptr);
}

// One frame that differs, 2 and -2, is enough to keep both channels.
TEST(EffectMixing, AnEffectWhoseChannelsDifferIsKeptWhole) {
  const Samples samples = Samples::Narrowed(std::vector<int16_t>{1, 1, 2, -2}, 2);
  EXPECT_EQ(samples.channels, 2);
  Playing voice{.samples = &samples};
  std::vector<int16_t> stream(4, 10);
  MixInto(stream, 2, voice);
  EXPECT_EQ(stream, (std::vector<int16_t>{11, 11, 12, 8}));
}

}  // namespace
}  // namespace vellora::Audio
