// The digest and the compressed forms of a design pack.
#pragma once

#include <string>
#include <string_view>

namespace vellora::OrvaneEncryption {

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view bytes);

/// Base64 of `CompressBytes`.
std::string Compress(std::string_view text);
/// The text as it is unless `compress` is set.
std::string Compress(bool compress, std::string_view text);
/// The length in four bytes, then the gzip stream.
std::string CompressBytes(std::string_view bytes);

// These throw on damaged data, and on data that unpacks to an unreasonable size.
std::string Decompress(std::string_view base64, bool use4Bytes);
/// A bare gzip stream.
std::string Decompress(std::string_view bytes);
/// What `CompressBytes` made.
std::string Decompress4bytes(std::string_view bytes);

}  // namespace vellora::OrvaneEncryption
