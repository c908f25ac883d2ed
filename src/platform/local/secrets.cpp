/*
 * Makes, hashes, compares and stores secrets with OpenSSL and the file helpers. A token or
 * password hash that cannot be made throws, while a private file that cannot be read is logged and
 * counts as empty.
 */
#include "platform/local/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"

namespace vellora::platform {
namespace {

using Block = std::array<unsigned char, 32>;

// 32 MiB and about a tenth of a second for each guess.
constexpr std::uint64_t kScryptCost = 1 << 15;
constexpr std::uint64_t kScryptBlockSize = 8;
// Scrypt needs 128 * 32768 * 8 bytes, which is 32 MiB, and a little more. A cost that goes past
// this limit makes HashPassword throw.
constexpr std::uint64_t kScryptMemoryLimit = 64 << 20;
// A token or a key, on one line.
constexpr std::size_t kPrivateFileBytes = 4096;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Hex(const Block& block) { return fmt::format("{:02x}", fmt::join(block, "")); }

}  // namespace

std::string RandomToken() {
  Block block;
  if (RAND_bytes(block.data(), block.size()) != 1) throw std::runtime_error("no random numbers");
  return Hex(block);
}

// A random token has too many values to be guessed, so it does without the slow hash that
// passwords need.
std::string HashToken(std::string_view token) { return ToHex(Sha256(token)); }

// The result depends on the salt and on the cost and block size above: change one of them, and
// hashes made earlier no longer match.
std::string HashPassword(std::string_view password, std::string_view salt) {
  Block block;
  if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), kScryptCost, kScryptBlockSize, 1,
                     kScryptMemoryLimit, block.data(), block.size()) != 1) {
    throw std::runtime_error("the password could not be hashed");
  }
  return Hex(block);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes are compared first because CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content) { Files::Write(file, content); }

bool IsKeepableToken(std::string_view token) {
  return !token.empty() && token.size() <= kPrivateFileBytes &&
         std::ranges::all_of(token, [](char c) { return c > ' ' && c < '\x7f'; });
}

std::string ReadPrivateFile(const std::filesystem::path& file) {
  if (!Files::Exists(file)) return {};
  try {
    const std::string text = Files::Read(file, kPrivateFileBytes);
    // Without a line break, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\n'));
  } catch (const FileError& error) {
    Log::Warning("{}", error.what());
    return {};
  }
}

}  // namespace vellora::platform
