/*
 * Checks that sounds keep real time through pauses and loops even when no audio device opens, and
 * that a broken sound file is named in the error.
 */
#include "engine/audio/sound_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/markup.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

// With SDL's silent driver, and with one that does not exist.
class SoundSourceTest : public test::EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SoundSourceTest, PlaysPausesAndEndsInRealTimeWithOrWithoutADevice) {
  // Set before the device is opened, which is when SDL reads it.
  setenv("SDL_AUDIODRIVER", GetParam(), 1);
  Audio::OpenDevice();
  // Game time stands still, so any progress below comes from real time.
  Time::SetScale(0);
  auto& effect = SpawnXml(R"(<Sound clip="audio/effects/count_up" autoplay="true"/>)").Require<SoundSource>();
  auto& music = SpawnXml(R"(<Sound clip="audio/music/menu_1" loop="true" autoplay="true"/>)").Require<SoundSource>();
  EXPECT_NEAR(effect.Length(), 1, 0.01);

  RunSeconds(0.6);
  effect.Pause();
  RunSeconds(5);
  EXPECT_FALSE(effect.IsPlaying());
  effect.Resume();
  // 0.6 + 0.3 = 0.9 of one second has played; the five paused seconds do not count.
  RunSeconds(0.3);
  EXPECT_TRUE(effect.IsPlaying());
  RunSeconds(music.Length());
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundSourceTest, ::testing::Values("dummy", "none"));

TEST(SoundClip, AFileThatIsNoSoundIsNamed) {
  const test::TemporaryFolder content;
  Assets::SetFolder(content.Path());
  // It begins as an Ogg file does, but holds nothing to decode.
  Files::Write(content / "noise.ogg", "OggS and no more");
  EXPECT_THAT([] { SoundClip::Load("noise"); },
              ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr("noise.ogg")));
}

}  // namespace
}  // namespace vellora
