// What the MS-NRBF reader and writer share.
#pragma once

#include <cstdint>

namespace vellora::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

// A date is its ticks, under two bits that say which zone it is in.
inline constexpr std::uint64_t kDateTicksMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::uint64_t kLocalDateBit = std::uint64_t{1} << 63;

}  // namespace vellora::nrbf
