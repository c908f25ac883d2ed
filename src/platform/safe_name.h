// The check that an id from outside passes before it becomes part of a path or an address.
#pragma once

#include <algorithm>
#include <string_view>

namespace vellora::platform {

// One path segment of letters, digits, "_", "-" and ".", which does not begin with a dot.
constexpr bool IsSafeName(std::string_view name) {
  constexpr std::size_t kMaxLength = 128;
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  };
  return !name.empty() && name.size() <= kMaxLength && name.front() != '.' && std::ranges::all_of(name, allowed);
}

}  // namespace vellora::platform
