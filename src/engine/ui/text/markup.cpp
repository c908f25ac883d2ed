/*
 * Splits a text into characters, each with the size, colour and weight of the tags open around it.
 * ReadMarkup walks the text once and offers each short run between angle brackets to OpenTags,
 * which either changes its state or refuses. A refused run is read as ordinary characters,
 * starting with its bracket.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/ui/text/utf8.h"

namespace vellora::ui {
namespace {

constexpr int kLargestSize = 300;
// Counts both brackets, and bounds the search for the closing one after each opening one.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::string_view> kNamedColours[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"red", "#ff6b72"},  {"green", "#86e88f"}, {"blue", "#62bcff"},
    {"yellow", "#ffd24a"}, {"orange", "#ff9d2b"}, {"cyan", "#3fe0cf"}, {"grey", "#a0a0b0"},  {"lime", "#b6ff5c"},
};

// The number must fill the whole text: "12px", an empty text and an overflow all give nothing.
std::optional<unsigned> ReadNumber(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Colour> ReadColour(std::string_view text) {
  for (const auto& [name, code] : kNamedColours) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto number = ReadNumber(text.substr(1), 16);
  if (!number) return std::nullopt;
  // Six digits are moved up to make room for a full alpha: #ff9d2b becomes 0xff9d2bff.
  const unsigned rgba = text.size() == 7 ? *number << 8 | 0xFF : *number;
  const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.0f; };
  return Colour(channel(24), channel(16), channel(8), channel(0));
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

// True even with nothing open, so a stray closing tag is swallowed instead of shown.
template <class T>
bool Close(std::vector<T>& stack) {
  if (!stack.empty()) stack.pop_back();
  return true;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& stack) {
  return stack.empty() ? std::nullopt : std::optional(stack.back());
}

// Sizes and colours nest, so closing one brings back the one around it. Bold is a mere flag: a
// single closing tag ends it however often it was opened. Italic tags are accepted but change
// nothing.
struct OpenTags {
  std::vector<unsigned> sizes;
  std::vector<Colour> colours;
  bool bold = false;

  // False when `tag` is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("size=")) return Open(sizes, ReadNumber(tag.substr(5), 10));
    if (tag.starts_with("color=")) return Open(colours, ReadColour(tag.substr(6)));
    if (tag == "/size") return Close(sizes);
    if (tag == "/color") return Close(colours);
    if (tag == "b" || tag == "/b") bold = tag == "b";
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
  }
};

}  // namespace

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool tags) {
  std::vector<MarkedCharacter> characters;
  characters.reserve(text.size());
  OpenTags open;
  while (!text.empty()) {
    const size_t end = tags && text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (end != text.npos && open.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
      continue;
    }
    // What TakeCharacter removes from the front is the character's source bytes. `bytes` is a view
    // into the caller's text and is valid only as long as that is.
    const std::string_view before = text;
    MarkedCharacter& next = characters.emplace_back();
    next.character = TakeCharacter(text);
    next.bytes = before.substr(0, before.size() - text.size());
    // Sizes outside the range are pulled in, not refused: 0 becomes 1 and 999 becomes 300.
    if (!open.sizes.empty()) next.size = std::clamp<unsigned>(open.sizes.back(), 1, kLargestSize);
    next.colour = Innermost(open.colours);
    next.bold = open.bold;
  }
  return characters;
}

}  // namespace vellora::ui
