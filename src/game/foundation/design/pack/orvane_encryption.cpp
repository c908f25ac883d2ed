/*
 * Packs and unpacks design data as gzip, with a four-byte length in front and Base64 around it
 * where asked, and makes its MD5 digest. Each compressing function has a counterpart that undoes
 * it.
 */
#include "game/foundation/design/pack/orvane_encryption.h"

#include "engine/io/byte_stream.h"
#include "engine/io/encoding.h"

namespace vellora::OrvaneEncryption {

std::string Md5Sum(std::string_view bytes) { return ToHex(Md5(bytes)); }

std::string Compress(std::string_view text) { return ToBase64(CompressBytes(text)); }

std::string Compress(bool compress, std::string_view text) { return compress ? Compress(text) : std::string(text); }

std::string CompressBytes(std::string_view bytes) {
  ByteWriter length;
  length.Write(static_cast<std::int32_t>(bytes.size()));
  return length.bytes + Gzip(bytes);
}

std::string Decompress(std::string_view base64, bool use4Bytes) {
  const std::string bytes = FromBase64(base64);
  return use4Bytes ? Decompress4bytes(bytes) : Decompress(bytes);
}

std::string Decompress(std::string_view bytes) { return Gunzip(bytes); }

std::string Decompress4bytes(std::string_view bytes) {
  ByteReader reader(bytes);
  const auto length = reader.Read<std::uint32_t>();
  std::string unpacked = Gunzip(reader.Rest());
  // A longer stated length must fail here, since `resize` would pad the result with zero bytes. A
  // shorter one cuts the tail: 3 stated for 5 unpacked bytes keeps 3.
  if (length > unpacked.size()) throw DataError("the stated length exceeds the data");
  unpacked.resize(length);
  return unpacked;
}

}  // namespace vellora::OrvaneEncryption
