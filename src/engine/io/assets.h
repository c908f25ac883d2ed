// The packaged content, by its path within the content folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::Assets {

const std::filesystem::path& Folder();
void SetFolder(std::filesystem::path folder);

std::filesystem::path Locate(std::string_view path);
bool Exists(std::string_view path);
// Throws FileError.
std::string Read(std::string_view path);
// The paths of the files below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace vellora::Assets
