/*
 * Converts bytes to digests, hexadecimal, Base64 and gzip, and reads the last two back. Both
 * digests go through one OpenSSL helper. Packing and unpacking share one loop, which is given a
 * zlib stream already set up, with the functions that step and end it. No state outlives a call.
 */
#include "engine/io/encoding.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace vellora {
namespace {

// The added 16 makes zlib write and expect a gzip header and trailer in place of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, kind, nullptr))
    throw std::runtime_error("a digest failed");
  return digest;
}

// Runs a zlib stream over all of `input`.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp),
                 std::size_t maxBytes) {
  // Ends the stream on every way out, the throws included, so callers must not end it themselves.
  const std::unique_ptr<z_stream, decltype(end)> closer(&stream, end);
  stream.next_in = Bytes(input);
  stream.avail_in = input.size();
  std::string output, chunk(1 << 15, '\0');
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = Bytes(chunk);
    stream.avail_out = chunk.size();
    status = step(&stream, Z_FINISH);
    const std::size_t made = chunk.size() - stream.avail_out;
    // A full chunk may have more behind it. With room left and no end reached, the input is cut
    // short or corrupt, so it throws instead of looping for ever.
    const bool onlyWantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (status != Z_STREAM_END && !onlyWantsRoom) throw std::invalid_argument("the gzip stream is damaged");
    // Written as a subtraction because a sum could wrap when the limit is npos; output never
    // exceeds maxBytes, so this cannot.
    if (made > maxBytes - output.size()) throw std::invalid_argument("the gzip stream unpacks to too much");
    output.append(chunk, 0, made);
  }
  return output;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }

std::string ToHex(std::string_view bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Each 3 bytes, or part of 3, give 4 characters, and EVP_EncodeBlock adds a zero byte: 4 bytes
  // need 8 + 1, and the resize drops the 1.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string compact(text);
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // EVP_DecodeBlock counts padding as zero bytes, to be cut off below: "TWE=" decodes to 3 bytes,
  // has 1 of padding and keeps 2.
  const std::size_t padding = compact.size() - std::min(compact.find('='), compact.size());
  std::string bytes(compact.size(), '\0');
  const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(compact), static_cast<int>(compact.size()));
  if (length < 0 || padding > 2 || (padding > 0 && compact.back() != '='))
    throw std::invalid_argument("the text is not Base64");
  bytes.resize(length - padding);
  return bytes;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  return Pump(stream, bytes, deflate, deflateEnd, std::string::npos);
}

std::string Gunzip(std::string_view bytes, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  return Pump(stream, bytes, inflate, inflateEnd, maxBytes);
}

}  // namespace vellora
