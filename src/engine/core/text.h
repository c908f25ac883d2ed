// Small operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string_view Trim(std::string_view text);
// The pieces between any of `separators`, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
// Of the ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace vellora
