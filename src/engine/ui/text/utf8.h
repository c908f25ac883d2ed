// Counting and cutting UTF-8 text by characters.
#pragma once

#include <string>
#include <string_view>

namespace vellora::ui {

// Takes the first character off `text`. A byte that starts no valid character reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
size_t CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace vellora::ui
