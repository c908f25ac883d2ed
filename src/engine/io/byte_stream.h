// Little-endian numbers and length-prefixed texts, in and out of a string of bytes.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vellora {

static_assert(std::endian::native == std::endian::little);

// The bytes are cut short or make no sense.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Never reads past the end: it throws DataError.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

  std::string_view Rest() const { return _rest; }

  std::string_view Take(std::size_t count) {
    if (count > _rest.size()) throw DataError("the data ends too early");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Read() {
    T value;
    const std::string_view bytes = Take(sizeof value);
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
  }

  // A 32-bit count of items that take a byte or more each, so it is safe to size a list by.
  int ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0 || static_cast<std::size_t>(count) > _rest.size()) throw DataError("a count exceeds the data");
    return count;
  }

  // A length in groups of seven bits, the lowest first, and then that many bytes.
  std::string ReadText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto group = Read<std::uint8_t>();
      length |= std::uint64_t{group & 0x7Fu} << shift;
      if (group < 0x80) return std::string(Take(length));
    }
    throw DataError("a text's length is malformed");
  }

 private:
  std::string_view _rest;
};

struct ByteWriter {
  std::string bytes;

  template <class T>
  void Write(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }

  void WriteText(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Write(static_cast<std::uint8_t>(length | 0x80));
    Write(static_cast<std::uint8_t>(length));
    bytes += text;
  }
};

}  // namespace vellora
