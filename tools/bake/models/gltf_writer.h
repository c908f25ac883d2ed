// Stores a figure as binary glTF, with its clips sampled into linear channels.
#pragma once

#include <filesystem>

#include "figure.h"

namespace vellora::shapes {

void WriteGltf(const Figure& figure, const std::filesystem::path& file);

}  // namespace vellora::shapes
