// Lets a plain record list its members once, for every file format to walk by name.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

/// Gives a record `Members(visit)`, which calls `visit(name, member)` for each member in this order.
#define VELLORA_MEMBERS(...)                                                              \
  void Members(auto&& visit) { ::vellora::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); } \
  void Members(auto&& visit) const { ::vellora::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); }

namespace vellora {

/// Removes the first name from a list such as "a, b, c" and returns it.
constexpr std::string_view TakeName(std::string_view& names) {
  names.remove_prefix(names.find_first_not_of(", "));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

// Never inlined: a visitor unrolled over the save's 143 members takes an optimiser many minutes.
[[gnu::noinline]] void VisitNext(auto& visit, std::string_view& names, auto& member) { visit(TakeName(names), member); }

void VisitNamed(auto& visit, std::string_view names, auto&... members) { (VisitNext(visit, names, members), ...); }

template <class T>
concept HasMembers = requires(T& record) {
  record.Members([](std::string_view, auto&) {});
};

// The containers that a member may be.
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

}  // namespace vellora
