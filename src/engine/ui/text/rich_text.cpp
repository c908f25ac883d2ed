/*
 * Decodes a text and gives each character the size, colour and weight of the tags open around it.
 * ReadRichText consumes the tags that OpenTags accepts and passes everything else through, so an
 * unknown tag or a lone bracket stays visible. The open tags carry over from one character to the
 * next.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "engine/core/markup.h"
#include "engine/core/text.h"

namespace vellora::ui {
namespace {

constexpr int kLargestSize = 300;
// In decoded characters, both brackets included; a longer run is plain text.
constexpr size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::string_view> kNamedColours[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"red", "#ff6b72"},  {"green", "#86e88f"}, {"blue", "#62bcff"},
    {"yellow", "#ffd24a"}, {"orange", "#ff9d2b"}, {"cyan", "#3fe0cf"}, {"grey", "#a0a0b0"},  {"lime", "#b6ff5c"},
};

template <class T>
std::optional<T> Read(std::string_view text) {
  T value{};
  return ParseValue(text, value) ? std::optional(value) : std::nullopt;
}

// A name is swapped for its code, and anything else must parse as a colour itself.
std::optional<Colour> ReadColour(std::string_view text) {
  for (const auto& [name, code] : kNamedColours) {
    if (text == name) return Read<Colour>(code);
  }
  return Read<Colour>(text);
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
  if (value) stack.push_back(*value);
  return value.has_value();
}

// Reports success on an empty stack too, so that a surplus closing tag vanishes from the text.
template <class T>
bool Close(std::vector<T>& stack) {
  if (!stack.empty()) stack.pop_back();
  return true;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& stack) {
  return stack.empty() ? std::nullopt : std::optional(stack.back());
}

// In "<size=40>A<size=60>B</size>C" the sizes are 40, 60 and 40, as closing uncovers the outer
// value. Bold has no such depth, and italic is recognised without effect.
struct OpenTags {
  std::vector<int> sizes;
  std::vector<Colour> colours;
  bool bold = false;

  // False when `tag` is not one of ours.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("size=")) return Open(sizes, Read<int>(tag.substr(5)));
    if (tag.starts_with("color=")) return Open(colours, ReadColour(tag.substr(6)));
    if (tag == "/size") return Close(sizes);
    if (tag == "/color") return Close(colours);
    if (tag == "b" || tag == "/b") bold = tag == "b";
    return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
  }
};

}  // namespace

std::vector<MarkedCharacter> ReadRichText(std::string_view bytes, bool tags) {
  // Decoding comes first so that the limit and the steps below count characters, not bytes. `text`
  // is a view into `decoded`, which must stay alive through the loop.
  const std::u32string decoded = DecodeUtf8(bytes);
  std::u32string_view text = decoded;
  std::vector<MarkedCharacter> characters;
  characters.reserve(text.size());
  OpenTags open;
  while (!text.empty()) {
    const size_t end = tags && text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    // Only the accepted tag is skipped; otherwise just the bracket is taken below, and a tag may
    // still begin right after it.
    if (end != text.npos && open.Apply(EncodeUtf8(text.substr(1, end - 1)))) {
      text.remove_prefix(end + 1);
      continue;
    }
    MarkedCharacter& next = characters.emplace_back();
    next.character = text.front();
    text.remove_prefix(1);
    // Applied on reading, so the stack may hold a value outside the range.
    if (!open.sizes.empty()) next.size = std::clamp(open.sizes.back(), 1, kLargestSize);
    next.colour = Innermost(open.colours);
    next.bold = open.bold;
  }
  return characters;
}

}  // namespace vellora::ui
