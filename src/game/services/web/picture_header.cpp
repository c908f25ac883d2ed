/*
 * Reads a picture's size from its leading bytes without decoding it, choosing the PNG or JPEG
 * layout by signature.
 */
#include "game/services/web/picture_header.h"

namespace vellora {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  // The unsigned byte prevents sign extension: 01 2C gives 300.
  for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
  return value;
}

// A JPEG is a chain of segments: FF, a kind, a length. A frame segment holds the size.
std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2, kStartOfScan = 0xFFDA;
  constexpr std::uint32_t kHuffmanTable = 0xFFC4;
  // The nine bytes reach the end of the width field. A segment's length counts itself but not its
  // marker, hence the added 2: length 16 at offset 2 leads to 20.
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return PictureHeader{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    const bool skippable = marker == kHuffmanTable || (marker > kStartOfScan && marker < 0xFFFF);
    if (!skippable) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xD8")) return ReadJpeg(bytes);
  // 24 bytes cover the signature, chunk header, width and height.
  if (!bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  return PictureHeader{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

}  // namespace vellora
