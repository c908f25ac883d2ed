// The MS-NRBF form of any record that lists its members (members.h). Include it from source files only.
//
// Every record and enumeration needs its class name in the stream:
//   template <> constexpr std::string_view nrbf::kClassName<Friend> = "LocalFriendList+Friend";
// A std::vector is the generic list class, a std::array an array, and a std::optional may be null. Reading accepts only
// the classes that the record can hold; a member that is missing or null keeps its default.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/io/members.h"
#include "engine/io/nrbf.h"

namespace vellora::nrbf {

// Empty means that no name was given, which NameOf turns into a compile error.
template <class T>
constexpr std::string_view kClassName = {};

// Specialise this for a record whose members in the stream are not those of its own list.
template <class T>
struct Layout {
  // `record` may be const or not, as the same list serves ToValue and Describe, which only look,
  // and FromValue, which fills the members in.
  static void Members(auto& record, auto&& visit) { record.Members(visit); }
};

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kSystemLibrary = "mscorlib";

// Ties a C++ type to its name in the stream, its primitive type and the alternative of Value::data
// that carries it, `Held`. An int is thus held as int64 and a float as double. The text type has
// no kType, because a string is not a primitive in this format.
template <class T>
struct Builtin;
// clang-format off
template <> struct Builtin<bool> { static constexpr auto kName = "System.Boolean"; static constexpr auto kType = Primitive::Boolean; using Held = bool; };
template <> struct Builtin<int> { static constexpr auto kName = "System.Int32"; static constexpr auto kType = Primitive::Int32; using Held = std::int64_t; };
template <> struct Builtin<std::int64_t> { static constexpr auto kName = "System.Int64"; static constexpr auto kType = Primitive::Int64; using Held = std::int64_t; };
template <> struct Builtin<std::uint64_t> { static constexpr auto kName = "System.UInt64"; static constexpr auto kType = Primitive::UInt64; using Held = std::uint64_t; };
template <> struct Builtin<float> { static constexpr auto kName = "System.Single"; static constexpr auto kType = Primitive::Single; using Held = double; };
template <> struct Builtin<double> { static constexpr auto kName = "System.Double"; static constexpr auto kType = Primitive::Double; using Held = double; };
template <> struct Builtin<DateTime> { static constexpr auto kName = "System.DateTime"; static constexpr auto kType = Primitive::DateTime; using Held = DateTime; };
template <> struct Builtin<std::string> { static constexpr auto kName = "System.String"; using Held = std::string; };
// clang-format on

template <class T>
concept IsBuiltin = requires {
  Builtin<T>::kName;
};

// A vector of int gives the list class followed by [[System.Int32, mscorlib]], and an array of int
// gives System.Int32[]. A list of lists also counts its items as belonging to the system library,
// since their name begins with System.
template <class T>
std::string NameOf() {
  if constexpr (IsBuiltin<T>) {
    return Builtin<T>::kName;
  } else if constexpr (kIsVector<T>) {
    const std::string item = NameOf<typename T::value_type>();
    const std::string_view library = item.starts_with("System.") ? kSystemLibrary : kLibrary;
    return std::string(kListClass) + "[[" + item + ", " + std::string(library) + "]]";
  } else if constexpr (kIsArray<T>) {
    return NameOf<typename T::value_type>() + "[]";
  } else {
    static_assert(!kClassName<T>.empty(), "specialise nrbf::kClassName for this type");
    return std::string(kClassName<T>);
  }
}

template <class T>
Type TypeOf() {
  // Comes before the general builtin case, which would ask for the kType that a string lacks.
  if constexpr (std::is_same_v<T, std::string>) {
    return {Type::Kind::String};
  } else if constexpr (IsBuiltin<T>) {
    return {Type::Kind::Primitive, Builtin<T>::kType};
  } else if constexpr (kIsOptional<T>) {
    return TypeOf<typename T::value_type>();
  } else {
    // Arrays of primitives and of strings have kinds of their own. An array of records falls
    // through and is declared by its name, such as LocalFriendList+Friend[].
    if constexpr (kIsArray<T>) {
      const Type item = TypeOf<typename T::value_type>();
      if (item.kind == Type::Kind::Primitive) return {Type::Kind::PrimitiveArray, item.primitive};
      if (item.kind == Type::Kind::String) return {Type::Kind::StringArray};
    }
    const std::string name = NameOf<T>();
    return {name.starts_with("System.") ? Type::Kind::SystemClass : Type::Kind::Class, {}, name};
  }
}

// Declared ahead because ToMember and ToArray call it, and it calls them in turn for nested
// values.
template <class T>
Value ToValue(const T& value);

template <class T>
Member ToMember(std::string_view name, const T& value) {
  return {std::string(name), TypeOf<T>(), ToValue(value)};
}

template <class Items>
Value ToArray(const Items& items) {
  Array array{TypeOf<typename Items::value_type>(), {}};
  for (const typename Items::value_type& item : items) array.items.push_back(ToValue(item));
  return {std::move(array)};
}

template <class T>
Value ToValue(const T& value) {
  if constexpr (IsBuiltin<T>) {
    return {typename Builtin<T>::Held(value)};
  } else if constexpr (kIsOptional<T>) {
    return value ? ToValue(*value) : Value();
  } else if constexpr (kIsArray<T>) {
    return ToArray(value);
  } else {
    Instance instance{NameOf<T>(), {}};
    const auto add = [&](std::string_view name, const auto& member) {
      instance.members.push_back(ToMember(name, member));
    };
    if constexpr (kIsVector<T>) {
      // The array of 1 serves only to ask TypeOf for the declared type, in which the length plays
      // no part. The items themselves come from ToArray, so _items is as long as _size says.
      instance.members.push_back({"_items", TypeOf<std::array<typename T::value_type, 1>>(), ToArray(value)});
      add("_size", static_cast<int>(value.size()));
      add("_version", 0);
    } else if constexpr (std::is_enum_v<T>) {
      add("value__", static_cast<int>(value));
    } else {
      Layout<T>::Members(value, add);
    }
    return {std::move(instance)};
  }
}

template <class T>
void FromValue(const Value& value, T& out);

template <class T>
void FromMember(const Instance& instance, std::string_view name, T& out) {
  if (const Value* value = instance.Find(name)) FromValue(*value, out);
}

template <class Items>
void FromArray(const Array& array, Items& out) {
  // The shorter side decides: an array of 4 takes the first 4 of 6 items, and from 2 items it
  // fills two and leaves the rest as they were.
  for (std::size_t i = 0; i < std::min(out.size(), array.items.size()); ++i) {
    // Each item starts afresh, so a null in the stream gives a default item and not what `out`
    // held at that index.
    typename Items::value_type item{};
    FromValue(array.items[i], item);
    out[i] = std::move(item);
  }
}

// _items may be longer than the list, as its spare capacity is written too: with 8 items and a
// _size of 5, the first 5 are read. A missing _size leaves -1, which is refused.
template <class T>
void FromList(const Instance& list, std::vector<T>& out) {
  const Value* items = list.Find("_items");
  int size = -1;
  FromMember(list, "_size", size);
  if (!items || size < 0 || std::cmp_greater(size, items->As<Array>().items.size()))
    throw DataError("a list is damaged");
  // Comes after the check, so the stream cannot ask for more items than it really holds.
  out.resize(size);
  FromArray(items->As<Array>(), out);
}

template <class T>
void FromValue(const Value& value, T& out) {
  // Tested before any type, so null is accepted for every T and leaves `out` untouched.
  if (value.IsNull()) return;
  if constexpr (IsBuiltin<T>) {
    const auto& held = value.As<typename Builtin<T>::Held>();
    if constexpr (std::is_floating_point_v<T>) {
      // Written as a negated comparison so that NaN is refused along with infinity. For a float, a
      // held double of 1e39 is refused too.
      if (!(std::abs(held) <= std::numeric_limits<T>::max())) throw DataError("a number is out of range");
    }
    out = static_cast<T>(held);
  } else if constexpr (kIsOptional<T>) {
    FromValue(value, out.emplace());
  } else if constexpr (kIsArray<T>) {
    FromArray(value.As<Array>(), out);
  } else if constexpr (kIsVector<T>) {
    FromList(value.As<Instance>(), out);
  } else if constexpr (std::is_enum_v<T>) {
    // Any accepted enumeration will do: a member may have changed its type since it was written.
    int number = static_cast<int>(out);
    FromMember(value.As<Instance>(), "value__", number);
    out = static_cast<T>(number);
  } else {
    const Instance& instance = value.As<Instance>();
    if (instance.className != kClassName<T>) throw DataError("expected " + NameOf<T>());
    // Walks the members of T and looks each up by name, so their order in the stream does not
    // matter and names that T lacks are skipped.
    Layout<T>::Members(out, [&](std::string_view name, auto& member) { FromMember(instance, name, member); });
  }
}

// Each class that a record can hold, with its members' declared types.
using Descriptions = std::map<std::string, std::vector<std::pair<std::string, Type>>, std::less<>>;

// Collects the classes of T and of everything below it. Containers add only what they hold, as
// Decode recognises lists by the start of their name.
template <class T>
void Describe(Descriptions& classes) {
  if constexpr (kIsOptional<T> || kIsVector<T> || kIsArray<T>) {
    Describe<typename T::value_type>(classes);
  } else if constexpr (std::is_enum_v<T>) {
    classes.try_emplace(std::string(kClassName<T>), std::vector{std::pair{std::string("value__"), TypeOf<int>()}});
  } else if constexpr (!IsBuiltin<T>) {
    // Entered before its members are walked, so a record that holds a list of its own kind ends
    // here the second time. The entry stays valid while nested calls add others, since std::map
    // does not move its elements.
    const auto [entry, isNew] = classes.try_emplace(std::string(kClassName<T>));
    if (!isNew) return;
    // Needed only for the types of its members; the values are not used.
    const T sample{};
    Layout<T>::Members(sample, [&]<class M>(std::string_view name, const M&) {
      entry->second.emplace_back(std::string(name), TypeOf<M>());
      Describe<M>(classes);
    });
  }
}

// A generic list is written alike whatever it holds, and under its items' full library names.
inline std::optional<Type> ListMemberType(std::string_view member) {
  // Object makes the reader take whatever record comes next, so one answer suits arrays of every
  // item type.
  if (member == "_items") return Type{Type::Kind::Object};
  if (member == "_size" || member == "_version") return TypeOf<int>();
  return std::nullopt;
}

template <class T>
std::string Encode(const T& record) {
  return Write(ToValue(record));
}

// Throws DataError.
template <class T>
T Decode(std::string_view bytes) {
  Descriptions classes;
  Describe<T>(classes);
  // A list's full name goes on with its item type and library, so only its start is compared. The
  // class of its items is still checked when its own description is read.
  const auto accept = [&](std::string_view name) { return name.starts_with(kListClass) || classes.contains(name); };
  const auto memberType = [&](std::string_view name, std::string_view member) -> std::optional<Type> {
    if (name.starts_with(kListClass)) return ListMemberType(member);
    const auto found = classes.find(name);
    if (found == classes.end()) return std::nullopt;
    for (const auto& [known, type] : found->second) {
      if (known == member) return type;
    }
    return std::nullopt;
  };
  // The braces set plain members without a default to zero, which is what they keep if the stream
  // lacks them.
  T record{};
  FromValue(Read(bytes, accept, memberType), record);
  return record;
}

}  // namespace vellora::nrbf
