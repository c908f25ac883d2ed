#include "app/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include <fmt/format.h>

#include "engine/io/files.h"

namespace vellora {

// The lock is on the folder itself: it needs no room on the disk and ends with the process, however that ends.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  try {
    Files::MakeFolders(folder);
  } catch (const FileError&) {
    // Then it cannot be opened either, and that says why.
  }
  _descriptor = access(folder.c_str(), W_OK) != 0 ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    throw FileError(fmt::format("cannot use the folder {}: {}", folder.string(), std::strerror(errno)));
  }
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw FileError(fmt::format("Vellora is already running on {}", folder.string()));
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace vellora
