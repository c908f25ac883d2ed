// The lines of a score or a list of sounds, split into words. A word that begins with "#" starts a comment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellora::sound {

struct SourceLine {
  std::string place;  // "file:line"
  std::vector<std::string> words;

  static std::vector<SourceLine> ReadAll(const std::filesystem::path& file);

  [[noreturn]] void Fail(std::string_view message) const;
  const std::string& Word(std::size_t index) const;
  double Number(std::string_view text) const;

  // Settings are words such as "gain=0.5". A frequency may be written as a note.
  void AllowSettings(std::initializer_list<std::string_view> names) const;
  std::optional<std::string> Text(std::string_view setting) const;
  double Setting(std::string_view setting, double otherwise) const;
};

// The semitones above C of the note letter, sharp or flat that `text` begins with, which are taken from it.
std::optional<int> TakePitchClass(std::string_view& text);
// "C4" is 60.
std::optional<int> ParseNote(std::string_view text);

}  // namespace vellora::sound
