/*
 * Converts between UTF-8 and code points, and cuts, splits and replaces text. Bad input is not an
 * error: it turns into the replacement character both ways. Trim and SplitWords return views into
 * the caller's text, which must outlive them, while the other functions return new strings.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>

namespace vellora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first code point that needs 2, 3 and 4 bytes.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// Needs a text that is not empty. It takes at least one byte, so the loop in DecodeUtf8 comes to
// an end.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: 0xE2 is 11100010, so 3 bytes. A single
  // one bit marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the lead byte. For E2 82 AC that is 2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence is left in the text and read afresh: E2 41 gives U+FFFD
    // and then "A".
    if (text.empty() || (text[0] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[0] & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and codes beyond Unicode.
  return code >= kLeastOfLength[length] && IsScalar(code) ? code : kReplacement;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) {
    if (!IsScalar(code)) code = kReplacement;
    const int length = code < kLeastOfLength[2] ? 1 : code < kLeastOfLength[3] ? 2 : code < kLeastOfLength[4] ? 3 : 4;
    // Only the low byte survives the cast: for length 3 the shift gives 0x1FE0, hence 0xE0.
    const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
    bytes += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return bytes;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // In a text of blanks alone nothing is found, so all of it is removed; below, npos + 1 wraps to
  // 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (std::size_t begin = text.find_first_not_of(separators); begin != text.npos;) {
    const std::size_t end = text.find_first_of(separators, begin);
    // For the last word `end` is npos; substr stops at the end of the text, and the next search
    // ends the loop.
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(separators, end);
  }
  return words;
}

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each match and never looks into `to`: replacing "aa" by "b" in "aaa"
  // gives "ba". An empty `from` changes nothing.
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

}  // namespace vellora
