// The MS-NRBF binary object format, as a tree of plain data: reading a stream never makes anything but Values.
// nrbf_record.h maps records to and from that tree.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/byte_stream.h"

namespace vellora::nrbf {

// The library that our own classes are written as belonging to. Reading ignores libraries.
inline constexpr std::string_view kLibrary = "Vellora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class Primitive : std::uint8_t {
  Boolean = 1,
  Byte,
  Char,
  Decimal = 5,
  Double,
  Int16,
  Int32,
  Int64,
  SByte,
  Single,
  TimeSpan,
  DateTime,
  UInt16,
  UInt32,
  UInt64,
};

// The declared type of a member or of an array's items.
struct Type {
  enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
  };

  Kind kind = Kind::Object;
  Primitive primitive = Primitive::Int32;  // of Primitive and PrimitiveArray
  std::string className = {};              // of SystemClass and Class
};

struct Value;
struct Member;

struct Instance {
  std::string className;
  std::vector<Member> members;

  // Null when there is no such member.
  const Value* Find(std::string_view name) const;
};

struct Array {
  Type itemType;
  std::vector<Value> items;
  // Of an array with several dimensions, or whose indexes start elsewhere than at 0: the length and the first index
  // of each dimension, the items then following in row-major order. Both are empty for a plain array.
  std::vector<std::int32_t> lengths = {};
  std::vector<std::int32_t> lowerBounds = {};
};

// Every integer but UInt64 is held as int64, and Single as double; the declared type says how it is written.
struct Value {
  std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, DateTime, std::string, Instance, Array> data;

  bool IsNull() const { return data.index() == 0; }

  // Throws DataError when it is something else.
  template <class T>
  const T& As() const {
    const T* held = std::get_if<T>(&data);
    if (!held) throw DataError("a value has the wrong type");
    return *held;
  }
};

struct Member {
  std::string name;
  Type type;
  Value value;
};

// `root` is an Instance or an Array.
std::string Write(const Value& root);

// The declared type of a class's member, for a class that is written without its member types (whose primitive
// members then follow as bare bytes); nullopt for what is not known.
using MemberTypes = std::function<std::optional<Type>(std::string_view className, std::string_view member)>;

// Throws DataError for a damaged stream, a class that `accept` refuses, a cycle, a tree too deep or too large, or a
// class written without member types that `memberTypes` does not know.
Value Read(std::string_view bytes, const std::function<bool(std::string_view className)>& accept,
           const MemberTypes& memberTypes = {});

}  // namespace vellora::nrbf
