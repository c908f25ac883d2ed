/*
 * Maps content paths to files below one folder, which SetFolder must set before the other calls.
 */
#include "engine/io/assets.h"

#include <algorithm>

#include "engine/io/files.h"

namespace vellora::Assets {
namespace {

std::filesystem::path contentFolder;

}  // namespace

const std::filesystem::path& Folder() { return contentFolder; }
void SetFolder(std::filesystem::path folder) { contentFolder = std::move(folder); }

// Dropping the root matters: joined to an absolute path, the content folder would be replaced by
// it.
std::filesystem::path Locate(std::string_view path) {
  return contentFolder / std::filesystem::path(path).relative_path();
}
bool Exists(std::string_view path) { return Files::Exists(Locate(path)); }
std::string Read(std::string_view path) { return Files::Read(Locate(path)); }

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  std::vector<std::string> paths;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code missingIsEmpty;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Locate(folder), missingIsEmpty)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
      paths.push_back(entry.path().lexically_relative(contentFolder));
    }
  }
  // Directory order is unspecified; sorting makes the list repeatable.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace vellora::Assets
