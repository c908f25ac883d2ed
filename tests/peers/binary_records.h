// Records filled with a different value in every member, and a line for each value that a binary file holds, so
// that two programs that read the same file can be compared value for value.
#pragma once

#include <bit>
#include <string>
#include <type_traits>

#include "engine/core/date_time.h"
#include "engine/io/members.h"
#include "engine/io/nrbf.h"

namespace vellora::test {

// Gives every member of a record, however deep, a value of its own: lists get two items, and what may be null is not.
class Filler {
 public:
  template <class T>
  void operator()(std::string_view, T& member) {
    Fill(member);
  }

  template <class T>
  void Fill(T& value) {
    const int n = _next++;
    if constexpr (std::is_same_v<T, bool>) {
      value = n % 2 == 0;
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(n % 2 + 1);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = "text " + std::to_string(n) + " é€";
    } else if constexpr (std::is_same_v<T, DateTime>) {
      // Some local, some of no zone; in winter, so that no change of clocks makes an hour ambiguous.
      value = DateTime::FromTicks(DateTime(2027, 1, 6).AddMinutes(n * 7).Ticks() + n, n % 2 == 0);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
      value = ~std::uint64_t{0} - n;
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(n) + static_cast<T>(0.25);
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(n % 3 == 0 ? -n : n);
    } else if constexpr (kIsOptional<T>) {
      Fill(value.emplace());
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
      value = {n % 2 == 0, n % 2 != 0};
    } else if constexpr (kIsVector<T>) {
      value.resize(2);
      for (auto& item : value) Fill(item);
    } else if constexpr (kIsArray<T>) {
      for (auto& item : value) Fill(item);
    } else {
      value.Members(*this);
    }
  }

 private:
  int _next = 1;
};

template <class T>
T Filled() {
  T record{};
  Filler().Fill(record);
  return record;
}

// One line a value, "path=value", with numbers exact: a floating-point number as its bits, a date as its ticks.
inline void DumpValue(const nrbf::Value& value, const nrbf::Type& type, const std::string& path, std::string& out) {
  const auto line = [&](const std::string& text) { out += path + "=" + text + "\n"; };
  const auto items = [&](const nrbf::Array& array, std::size_t count) {
    line("[" + std::to_string(count) + "]");
    for (std::size_t i = 0; i < count; ++i) {
      DumpValue(array.items.at(i), array.itemType, path + "[" + std::to_string(i) + "]", out);
    }
  };
  if (value.IsNull()) return line("null");
  if (const auto* flag = std::get_if<bool>(&value.data)) return line(*flag ? "1" : "0");
  if (const auto* number = std::get_if<std::int64_t>(&value.data)) return line(std::to_string(*number));
  if (const auto* number = std::get_if<std::uint64_t>(&value.data)) return line(std::to_string(*number));
  if (const auto* number = std::get_if<double>(&value.data)) {
    const bool single = type.primitive == nrbf::Primitive::Single;
    return line(single ? std::to_string(std::bit_cast<std::int32_t>(static_cast<float>(*number)))
                       : std::to_string(std::bit_cast<std::int64_t>(*number)));
  }
  if (const auto* date = std::get_if<DateTime>(&value.data)) return line(std::to_string(date->Ticks()));
  if (const auto* text = std::get_if<std::string>(&value.data)) return line(*text);
  if (const auto* array = std::get_if<nrbf::Array>(&value.data)) return items(*array, array->items.size());

  const auto& instance = value.As<nrbf::Instance>();
  if (const nrbf::Value* number = instance.Find("value__")) return line(std::to_string(number->As<std::int64_t>()));
  if (instance.className.starts_with("System.Collections.Generic.List`1")) {
    return items(instance.Find("_items")->As<nrbf::Array>(), instance.Find("_size")->As<std::int64_t>());
  }
  for (const nrbf::Member& member : instance.members)
    DumpValue(member.value, member.type, path + "." + member.name, out);
}

inline std::string Dump(std::string_view bytes) {
  std::string out;
  DumpValue(nrbf::Read(bytes, [](std::string_view) { return true; }), {}, "root", out);
  return out;
}

}  // namespace vellora::test
