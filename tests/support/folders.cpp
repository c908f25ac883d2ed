/*
 * Resolves project folders from build-time macros and ties a uniquely named temporary folder to an
 * object's lifetime.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace vellora::test {

std::filesystem::path SourceFolder() { return VELLORA_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return VELLORA_BUILD_DIR; }

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "vellora-test-XXXXXX";
  // The six X are overwritten in place, so afterwards the pattern holds the folder's real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace vellora::test
