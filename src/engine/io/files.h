// Reading and writing whole files. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellora {

// The message names the file and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// These throw FileError, and are safe on any thread.
namespace Files {

using Path = std::filesystem::path;

// Reads are of regular files only, and never wait: a pipe or a device in a file's place is refused, as is a file of
// more bytes than the limit, which each caller sets to fit what it reads.
inline constexpr std::size_t kReadLimit = 64 << 20;

bool Exists(const Path& path);
std::string Read(const Path& path, std::size_t limit = kReadLimit);
// Files and folders that these make are for their owner alone.
// Replaces the file whole or not at all: a temporary file is written, flushed and renamed. Makes missing folders.
void Write(const Path& path, std::string_view bytes);
void Append(const Path& path, std::string_view bytes);
// Makes the folder and those above it that are missing. One that is there already keeps its rights.
void MakeFolders(const Path& folder);
// A file that is not there is no error.
void Remove(const Path& path);
void Rename(const Path& from, const Path& to);

// The folder that keeps the player's files.
const Path& PersistentFolder();
void SetPersistentFolder(Path folder);
// Persistent("/data.json") and Persistent("data.json") are the same file.
Path Persistent(std::string_view name);

}  // namespace Files
}  // namespace vellora
