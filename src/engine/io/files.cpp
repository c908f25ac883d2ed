/*
 * Reads, replaces, appends to and removes whole files through POSIX calls, turning failures into
 * exceptions that name the path. An owner of one descriptor does the reading and writing, and
 * closes it on every way out. Replacing a file goes through a temporary neighbour and a rename,
 * while appending writes in place. The only shared state is the folder under which persistent
 * names are resolved.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fmt/format.h>

namespace vellora::Files {
namespace {

// Empty until it is set; until then Persistent gives paths relative to the working directory.
Path persistentFolder;

[[noreturn]] void Fail(std::string_view action, const Path& path, std::string_view cause) {
  throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), cause));
}

// The default cause reads errno at the call, so this must come straight after the system call that
// failed, before anything else can change errno.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
  Fail(action, path, cause.message());
}

class OpenFile {
 public:
  // The player's files are theirs alone: another user of the machine could read a password hash in them.
  OpenFile(const Path& path, int flags, mode_t mode = 0600)
      : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // A throw here skips the destructor, so close never sees a negative descriptor.
    if (_descriptor < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  std::string ReadAll(std::size_t limit) const {
    ExpectRegular("read", limit);
    std::string bytes;
    char buffer[1 << 15];
    // Zero is the end of the file. An interrupted read gives -1 with EINTR, adds nothing and goes
    // round again.
    for (ssize_t count; (count = read(_descriptor, buffer, sizeof buffer)) != 0;) {
      if (count < 0 && errno != EINTR) Fail("read", _path);
      if (count > 0) bytes.append(buffer, count);
      // Checked as it goes too, for a file that grows while it is read.
      if (bytes.size() > limit) TooLarge(limit);
    }
    return bytes;
  }

  // A pipe, a socket or a device in the place of a file could block the game, or never end.
  void ExpectRegular(std::string_view action, std::size_t limit = std::string::npos) const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail(action, _path);
    if (!S_ISREG(status.st_mode)) Fail(action, _path, "it is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > limit) TooLarge(limit);
  }

  [[noreturn]] void TooLarge(std::size_t limit) const {
    Fail("read", _path, fmt::format("it is larger than {} bytes", limit));
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // A write may take only part of the bytes, so what was taken is dropped from the front and
      // the rest is tried again.
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write", _path);
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Flush() const {
    if (fsync(_descriptor) != 0) Fail("write", _path);
  }

 private:
  Path _path;
  int _descriptor;
};

void MakeFolderFor(const Path& path) {
  if (path.has_parent_path()) MakeFolders(path.parent_path());
}

}  // namespace

void MakeFolders(const Path& folder) {
  std::error_code error;
  if (folder.empty() || std::filesystem::is_directory(folder, error)) return;
  // Parents come first: for "a/b" this makes "a", then "a/b". The comparison ends the recursion at
  // "/", which is its own parent.
  if (folder.parent_path() != folder) MakeFolders(folder.parent_path());
  // EEXIST is accepted because another thread or process may have made the folder since the check,
  // and because "a/" has "a" as its parent, which was made a moment ago.
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("make the folder", folder);
}

bool Exists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// Without O_NONBLOCK, opening a pipe that has no writer would wait here, before ReadAll could
// refuse it.
std::string Read(const Path& path, std::size_t limit) { return OpenFile(path, O_RDONLY | O_NONBLOCK).ReadAll(limit); }

void Write(const Path& path, std::string_view bytes) {
  MakeFolderFor(path);
  // In the same folder, and so normally on the same file system, which rename needs in order to
  // replace in one step.
  const Path temporary = Path(path) += ".tmp";
  // One left by a kill may have wider rights than this file is to have.
  unlink(temporary.c_str());
  try {
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    file.WriteAll(bytes);
    // Flushed before the rename, so that a crash does not leave the final name on contents that
    // never reached the disk.
    file.Flush();
    Rename(temporary, path);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void Append(const Path& path, std::string_view bytes) {
  MakeFolderFor(path);
  // O_APPEND puts each write at the current end. There is no temporary file here, so a failure can
  // leave part of the bytes added.
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
  file.ExpectRegular("add to");
  file.WriteAll(bytes);
}

void Remove(const Path& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

const Path& PersistentFolder() { return persistentFolder; }
void SetPersistentFolder(Path folder) { persistentFolder = std::move(folder); }
// Joining an absolute path would discard the folder, so the leading slash is taken off first.
Path Persistent(std::string_view name) { return persistentFolder / Path(name).relative_path(); }

}  // namespace vellora::Files
