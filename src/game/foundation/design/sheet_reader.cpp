/*
 * Reads one text by decoding it as it goes, since its length counts UTF-16 units and not the bytes
 * to take.
 */
#include "game/foundation/design/sheet_reader.h"

#include "engine/core/text.h"

namespace vellora::design {

std::string ReadSheetText(ByteReader& reader) {
  const int length = reader.Read<std::int16_t>();
  if (length < 0) throw std::invalid_argument("a text has a negative length");

  std::string text;
  for (int units = 0; units < length;) {
    const auto lead = reader.Read<std::uint8_t>();
    text += static_cast<char>(lead);
    const int announced = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    int following = 0;
    // Stops before a byte that continues nothing, so a cut-off character leaves the next one
    // whole.
    for (; following < announced && !reader.Rest().empty() && (reader.Rest()[0] & 0xC0) == 0x80; ++following) {
      text += reader.Take(1);
    }
    // A four-byte character is a surrogate pair: a length of 3 covers one ASCII letter and one
    // emoji, five bytes.
    units += following == 3 ? 2 : 1;
  }
  return EncodeUtf8(DecodeUtf8(text));
}

}  // namespace vellora::design
