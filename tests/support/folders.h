// Where tests find the project, and folders of their own.
#pragma once

#include <filesystem>

namespace vellora::test {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
inline std::filesystem::path ContentFolder() { return BuildFolder() / "content"; }

// Fills `folder` with links to the packaged files, for a test to remove some or put others in their place.
inline void LinkContentInto(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentFolder())) {
    const std::filesystem::path link = folder / entry.path().lexically_relative(ContentFolder());
    if (entry.is_directory()) {
      std::filesystem::create_directory(link);
    } else {
      std::filesystem::create_symlink(entry, link);
    }
  }
}

// A new, empty folder that is removed with this.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace vellora::test
