// Digests, Base64 and gzip. Bytes travel in std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellora {

// The raw digests.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string ToHex(std::string_view bytes, bool upperCase = false);

std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument for anything but Base64 and white space.
std::string FromBase64(std::string_view text);

std::string Gzip(std::string_view bytes);
// Throws std::invalid_argument for a damaged stream, or one that unpacks to more than `maxBytes`.
std::string Gunzip(std::string_view bytes, std::size_t maxBytes = 64u << 20);

}  // namespace vellora
