// Bakes the .shape files of content/models, each on its own thread and only when something that it reads has changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vellora::shapes {

// Gives the errors: one for each source that could not be baked.
std::vector<std::string> BakeChanged(const std::filesystem::path& sources, const std::filesystem::path& baked);

}  // namespace vellora::shapes
