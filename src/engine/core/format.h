// Numbers and arguments as the player reads them, whatever the locale.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vellora {

// Rounded to a whole number, with group separators: "12,345".
std::string FormatN0(double value);
// The whole number that FormatN0 shows, for reporting a value as the player has seen it.
long long WholeN0(double value);
// At least two digits: "07".
std::string FormatD2(int value);

using TextArgument = std::variant<long long, float, double, std::string_view>;
std::string FormatArguments(std::string_view pattern, std::span<const TextArgument> arguments);

// Fills "{0}", "{1:n0}", "{2:D2}" and "{3:F1}" in a text that comes from data; "{{" and "}}" are braces.
// Throws std::invalid_argument for a malformed pattern or a missing argument.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
  [[maybe_unused]] const auto wrap = []<class T>(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      return TextArgument(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      return TextArgument(value);
    } else {
      return TextArgument(std::string_view(value));
    }
  };
  const std::initializer_list<TextArgument> arguments = {wrap(args)...};
  return FormatArguments(pattern, arguments);
}

}  // namespace vellora
