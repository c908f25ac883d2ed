// Small textures that stand for every kind that the world's passes and the interface read with one sampling.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace vellora {

// The software driver's code for a draw follows the kind of each texture that it reads (what the driver keeps of
// it: four channels or one, its sides a power of two or not) and not the texture itself, so a draw with one of each
// readies that code for all of their kind. Made when first asked for, and kept.
const std::vector<Texture>& TextureKinds(Sampling sampling);

}  // namespace vellora
