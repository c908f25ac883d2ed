// JSON for any record that lists its members (members.h). Heavy to compile: include it from source files only.
//
// Members are written in order under their own names, enumerations as integers and dates as ISO 8601. Reading fills
// the record given: a member that is missing keeps its value, as does a null list, text or nested record, and unknown
// members are ignored. A value of the wrong type throws JsonError.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/io/members.h"

namespace vellora {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace JsonRecord {

using Json = nlohmann::ordered_json;

// Specialise this, with a static `void Read(const Json&, T&)`, for a record that is read by rules of its own.
template <class T>
struct Converter {};

// Deeper than any file of ours, and far from what the stack can take.
inline constexpr int kMaxDepth = 64;

// Throws JsonError for malformed text, or text nested more than kMaxDepth deep. Every reader of outside JSON uses it:
// it takes time linear in the text, however many objects, members or names it holds.
Json Parse(std::string_view text);
// Compact, with U+FFFD for malformed UTF-8.
std::string Dump(const Json& json);

template <class T>
Json Write(const T& value) {
  if constexpr (HasMembers<T>) {
    Json object = Json::object();
    value.Members([&](std::string_view name, const auto& member) { object[std::string(name)] = Write(member); });
    return object;
  } else if constexpr (kIsOptional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (kIsVector<T> || kIsArray<T>) {
    Json items = Json::array();
    for (const typename T::value_type& item : value) items.push_back(Write(item));
    return items;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (std::is_floating_point_v<T>) {
    // By way of its shortest digits, so that 0.1f is not written as 0.10000000149. JSON has no infinity.
    double number = 0;
    char digits[32];
    if (std::isfinite(value)) std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, number);
    return number;
  } else {
    return value;
  }
}

inline void Expect(bool condition, const char* what) {
  if (!condition) throw JsonError(std::string("expected ") + what);
}

template <class T>
T ReadInteger(const Json& json) {
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  Expect(fits, "an integer in range");
  return json.get<T>();
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMembers(const Json& json, T& record) {
  Expect(json.is_object(), "an object");
  record.Members([&](std::string_view name, auto& member) {
    const auto found = json.find(name);
    try {
      if (found != json.end()) Read(*found, member);
    } catch (const JsonError& error) {
      throw JsonError(std::string(name) + ": " + error.what());
    }
  });
}

template <class T>
void ReadItems(const Json& json, T& items) {
  Expect(json.is_array(), "an array");
  if constexpr (kIsVector<T>) items.resize(json.size());
  for (std::size_t i = 0; i < std::min(items.size(), json.size()); ++i) {
    typename T::value_type item{};
    Read(json[i], item);
    items[i] = std::move(item);
  }
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (requires { Converter<T>::Read(json, value); }) {
    Converter<T>::Read(json, value);
  } else if constexpr (kIsOptional<T>) {
    value.reset();
    if (!json.is_null()) Read(json, value.emplace());
  } else if constexpr (std::is_same_v<T, bool>) {
    Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<int>(json));
  } else if constexpr (std::is_integral_v<T>) {
    value = ReadInteger<T>(json);
  } else if constexpr (std::is_floating_point_v<T>) {
    Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number");
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const auto date = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
    if (!date) throw JsonError("expected a date");
    value = *date;
  } else if (json.is_null()) {
    return;
  } else if constexpr (HasMembers<T>) {
    ReadMembers(json, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    Expect(json.is_string(), "a text");
    value = json.get<std::string>();
  } else {
    ReadItems(json, value);
  }
}

template <class T>
std::string Encode(const T& record) {
  return Dump(Write(record));
}

// The text must hold an object.
template <class T>
T Decode(std::string_view text) {
  T record;
  ReadMembers(Parse(text), record);
  return record;
}

}  // namespace JsonRecord
}  // namespace vellora
