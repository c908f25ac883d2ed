// The size that a PNG or JPEG file says it has.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellora {

struct PictureHeader {
  // Nothing for any other kind of file.
  static std::optional<PictureHeader> Read(std::string_view bytes);

  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

}  // namespace vellora
