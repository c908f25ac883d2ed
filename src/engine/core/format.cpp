/*
 * Turns numbers into text with fixed separators, and fills the numbered fields of a pattern.
 * FormatArguments scans the pattern and hands each field's argument to FormatArgument, which
 * chooses Grouped, Padded or plain fmt by the first letter of the form. A field that does not fit
 * ends in Malformed, which throws, so no partly filled text is returned.
 */
#include "engine/core/format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace vellora {
namespace {

[[noreturn]] void Malformed(std::string_view pattern) {
  throw std::invalid_argument(fmt::format("the text \"{}\" does not fit its arguments", pattern));
}

// True only if the whole text is one number: empty text, a sign, trailing characters and overflow
// all fail.
bool ParseCount(std::string_view text, unsigned& count) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  return error == std::errc() && end == text.end();
}

std::string Grouped(double value, unsigned decimals) {
  const double unit = std::pow(10.0, decimals);
  // Halves round away from zero, and adding 0 turns -0 into 0.
  std::string text = fmt::format("{:.{}f}", std::round(value * unit) / unit + 0.0, decimals);
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Commas go in from the right, so the positions still to come do not shift: 1234567 gets one at
  // 4, then one at 1. Counting from firstDigit keeps "-123" from becoming "-,123".
  for (std::size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, 1, ',');
  return text;
}

// The width includes the sign, so a negative number gets one more: -7 with 2 digits is "-07".
std::string Padded(long long value, unsigned digits) {
  return fmt::format("{:0{}}", value, digits + (value < 0 ? 1 : 0));
}

std::string FormatArgument(const TextArgument& argument, std::string_view form, std::string_view pattern) {
  return std::visit(
      [&]<class T>(const T& value) -> std::string {
        // A text argument ignores its form.
        if constexpr (!std::is_same_v<T, std::string_view>) {
          constexpr unsigned kMostDigits = 20;
          unsigned digits = 0;
          if (form.size() > 1 && (!ParseCount(form.substr(1), digits) || digits > kMostDigits)) Malformed(pattern);
          if (form.starts_with('n') || form.starts_with('N')) return Grouped(static_cast<double>(value), digits);
          if (form.starts_with('d') || form.starts_with('D')) return Padded(static_cast<long long>(value), digits);
          if (form.starts_with('f') || form.starts_with('F'))
            return fmt::format("{:.{}f}", static_cast<double>(value), digits);
          if (!form.empty()) Malformed(pattern);
        }
        return fmt::format("{}", value);
      },
      argument);
}

}  // namespace

std::string FormatN0(double value) { return Grouped(value, 0); }
long long WholeN0(double value) { return std::llround(value); }
std::string FormatD2(int value) { return Padded(value, 2); }

std::string FormatArguments(std::string_view pattern, std::span<const TextArgument> arguments) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      text += pattern[at++];
    } else if (rest.starts_with('{')) {
      const std::size_t close = rest.find('}');
      const std::string_view field = rest.substr(1, close - 1);
      const std::size_t colon = field.find(':');
      unsigned index = 0;
      // An empty field such as "{}" fails too, since ParseCount needs a digit.
      if (close == rest.npos || !ParseCount(field.substr(0, colon), index) || index >= arguments.size())
        Malformed(pattern);
      text += FormatArgument(arguments[index], colon == field.npos ? "" : field.substr(colon + 1), pattern);
      // Lands on the closing brace, which the loop's own ++at then passes: for "{1:n0}", close is
      // 5.
      at += close;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace vellora
