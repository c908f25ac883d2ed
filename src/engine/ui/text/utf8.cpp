/*
 * Decodes UTF-8 one character at a time. Counting and cutting both run on that one decoder, so
 * they agree on what a character is, broken bytes included.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace vellora::ui {

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kUnknown = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kUnknown;

  // The text must not be empty on entry. For a lead of 0xE2, length is 3 and the mask 0x0F keeps
  // the low four bits.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnknown;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace vellora::ui
