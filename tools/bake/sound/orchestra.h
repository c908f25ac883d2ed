// Plays a score with a General MIDI sound font.
#pragma once

#include "bake/sound/recording.h"
#include "bake/sound/score.h"

namespace vellora::sound {

// A stereo loop at the score's loudness.
Recording Perform(const Score& score);

}  // namespace vellora::sound
