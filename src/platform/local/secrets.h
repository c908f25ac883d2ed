// Random tokens, password hashes and files that only their owner may read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellora::platform {

// 256 random bits as hexadecimal text.
std::string RandomToken();
std::string HashToken(std::string_view token);
std::string HashPassword(std::string_view password, std::string_view salt);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

// The file is never readable by others, not even while it is being written.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);
// The file's first line; empty when there is no file, or none that can be read.
std::string ReadPrivateFile(const std::filesystem::path& file);
// Whether a token or key can be kept in a private file and read back as it was, and sent in a header: at most 4,096
// bytes of printable ASCII without spaces.
bool IsKeepableToken(std::string_view token);

}  // namespace vellora::platform
