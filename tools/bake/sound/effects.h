// Synthesises the sound effects from their recipes; content/audio/effects.sounds explains the format.
#pragma once

#include <map>
#include <string>

#include "bake/sound/recording.h"

namespace vellora::sound {

std::map<std::string, Recording> SynthesiseEffects(const std::filesystem::path& recipes);

}  // namespace vellora::sound
