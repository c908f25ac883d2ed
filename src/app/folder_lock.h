// Holds the persistent folder for one game, so that two cannot overwrite one save.
#pragma once

#include <filesystem>

namespace vellora {

class FolderLock {
 public:
  // Makes the folder if need be. Throws when it is unusable or already held.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int _descriptor;
};

}  // namespace vellora
