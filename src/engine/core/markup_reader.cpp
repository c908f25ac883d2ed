/*
 * Turns attribute text into typed values and reports attributes that nothing has read. ParseValue
 * signals bad text by returning false, and its numeric overloads all come down to ParseNumber.
 * Read lends a reader to a callback; Take marks each attribute it hands out, and whatever is still
 * unmarked when the callback returns goes to Fail, unless it is a default.
 */
#include <charconv>

#include <fmt/format.h>

#include "engine/core/markup.h"
#include "engine/core/text.h"

namespace vellora {
namespace {

template <class T, class... Base>
bool ParseNumber(std::string_view text, T& value, Base... base) {
  text = Trim(text);
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  // The whole text must be used up, so "12px" fails although it begins with a number.
  return error == std::errc() && end == text.end();
}

template <class V>
bool ParseVector(std::string_view text, V& vector) {
  const std::vector<std::string_view> words = SplitWords(text, " ,\t\r\n");
  // One word fills every component, so "2" becomes (2, 2, 2) in a Vec3. No words at all also fail
  // here, before the modulo below could divide by zero.
  if (words.size() != 1 && std::ssize(words) != V::length()) return false;
  for (int i = 0; i < V::length(); ++i) {
    if (!ParseNumber(words[i % words.size()], vector[i])) return false;
  }
  return true;
}

bool ParseHexColour(std::string_view digits, Colour& colour) {
  std::uint32_t bits = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !ParseNumber(digits, bits, 16)) return false;
  // Six digits get an opaque alpha: ff8000 becomes ff8000ff, which splits into 255, 128, 0 and
  // 255.
  if (digits.size() == 6) bits = bits << 8 | 0xFF;
  colour = Colour(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f;
  return true;
}

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}
bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, double& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}
bool ParseValue(std::string_view text, Vec2& value) { return ParseVector(text, value); }
bool ParseValue(std::string_view text, Vec3& value) { return ParseVector(text, value); }
bool ParseValue(std::string_view text, Vec4& value) {
  return text.starts_with('#') ? ParseHexColour(text.substr(1), value) : ParseVector(text, value);
}

std::vector<std::string_view> SplitList(std::string_view text) {
  if (text.find(';') == text.npos) return SplitWords(text);
  // Once there is a semicolon, spaces belong to the items: "big door; key;" gives "big door" and
  // "key".
  std::vector<std::string_view> items = SplitWords(text, ";");
  std::ranges::transform(items, items.begin(), Trim);
  std::erase(items, "");
  return items;
}

void MarkupReader::Read(const Markup& element, const std::function<void(MarkupReader&)>& read) {
  std::vector<bool> used(element.attributes.size());
  MarkupReader reader(element, used);
  read(reader);
  reader.FailIfUnread();
}

// Marks only the first attribute of that name, so a repeated one stays unread.
const std::string* MarkupReader::Take(std::string_view name) {
  for (std::size_t i = 0; i < _element.attributes.size(); ++i) {
    if (_element.attributes[i].name != name) continue;
    _used[i] = true;
    return &_element.attributes[i].value;
  }
  return nullptr;
}

void MarkupReader::FailIfUnread() const {
  for (std::size_t i = 0; i < _element.attributes.size(); ++i) {
    const Markup::Attribute& attribute = _element.attributes[i];
    if (!_used[i] && !attribute.isDefault)
      Fail(fmt::format("nothing on <{}> reads the attribute \"{}\"", _element.name, attribute.name));
  }
}

void MarkupReader::FailValue(std::string_view name, std::string_view text) const {
  Fail(fmt::format("\"{}\" is not a value for the attribute \"{}\"", text, name));
}

}  // namespace vellora
