/*
 * Splits text files into lines of words and interprets the words when a caller asks. Each line
 * carries its place, so Fail can name file and line for the other methods. Number tries a note
 * name before a plain number, so a setting read through it accepts either.
 */
#include "bake/sound/source_line.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace vellora::sound {

std::vector<SourceLine> SourceLine::ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::vector<SourceLine> lines;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    SourceLine line{fmt::format("{}:{}", file.string(), ++number), {}};
    std::istringstream words(text);
    // A "#" inside a word, as in "F#m", is kept. Lines left without words are dropped but still
    // counted, so callers may use words[0] unchecked and places stay right.
    for (std::string word; words >> word && !word.starts_with('#');) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

void SourceLine::Fail(std::string_view message) const {
  throw std::runtime_error(fmt::format("{}: {}", place, message));
}

const std::string& SourceLine::Word(std::size_t index) const {
  if (index >= words.size()) Fail("the line ends too early");
  return words[index];
}

double SourceLine::Number(std::string_view text) const {
  // Twelve keys double the frequency, counted from key 69, which is A4 at 440 Hz.
  if (const std::optional<int> note = ParseNote(text)) return 440 * std::exp2((*note - 69) / 12.0);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // Checking the end rejects trailing text such as "0.5s".
  if (error != std::errc() || end != text.end()) Fail(fmt::format("\"{}\" is not a number", text));
  return value;
}

void SourceLine::AllowSettings(std::initializer_list<std::string_view> names) const {
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    // Words without "=" pass, so a misspelt setting is reported instead of being ignored.
    if (equals != word.npos && std::ranges::count(names, word.substr(0, equals)) == 0)
      Fail(fmt::format("\"{}\" is no setting here", word));
  }
}

std::optional<std::string> SourceLine::Text(std::string_view setting) const {
  for (const std::string& word : words) {
    // The "=" is part of the match, so "at" does not find "attack=1". The first match wins.
    if (word.starts_with(std::string(setting) + '=')) return word.substr(setting.size() + 1);
  }
  return std::nullopt;
}

double SourceLine::Setting(std::string_view setting, double otherwise) const {
  const std::optional<std::string> text = Text(setting);
  return text ? Number(*text) : otherwise;
}

std::optional<int> TakePitchClass(std::string_view& text) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  // A letter's position in kOctave is its semitone, so F is 5. The dots fill the places of the
  // black keys and are not letters themselves.
  if (text.empty() || text[0] == '.' || kOctave.find(text[0]) == kOctave.npos) return std::nullopt;
  const int letter = static_cast<int>(kOctave.find(text[0]));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  text.remove_prefix(std::abs(accidental));
  // Runs from -1 for Cb to 12 for B#. It is not wrapped, so ParseNote puts Cb4 at 59, just below
  // C4.
  return letter + accidental;
}

std::optional<int> ParseNote(std::string_view text) {
  const std::optional<int> pitchClass = TakePitchClass(text);
  if (!pitchClass || text.size() != 1 || text[0] < '0' || text[0] > '8') return std::nullopt;
  return *pitchClass + 12 * (text[0] - '0' + 1);
}

}  // namespace vellora::sound
