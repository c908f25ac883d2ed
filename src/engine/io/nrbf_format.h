// What the MS-NRBF reader and writer share.
#pragma once

#include <cstdint>

namespace vellora::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,  // these two give no member types: every member is a record of its own
  ClassWithMembers = 3,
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

// The offset kinds give each dimension's first index as well as its length.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

// A date is its ticks, under two bits that say which zone it is in: none, UTC, or local (with a third value for the
// hour that a change of clocks repeats).
inline constexpr std::uint64_t kDateTicksMask = (std::uint64_t{1} << 62) - 1;
inline constexpr std::uint64_t kUtcDateBit = std::uint64_t{1} << 62;
inline constexpr std::uint64_t kLocalDateBit = std::uint64_t{1} << 63;

}  // namespace vellora::nrbf
