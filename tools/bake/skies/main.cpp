// Bakes each <Sea> of worlds/cloud_seas.xml into a picture.
#include <fmt/format.h>
#include <png.h>

#include <filesystem>
#include <pugixml.hpp>

#include "bake/skies/cloud_sea.h"

namespace vellora::skies {
namespace {

// An absent attribute keeps the default from CloudSea, because each default is passed as the
// fallback. `side` is not read from the element, so the pictures keep its default of 1024.
CloudSea Read(const pugi::xml_node& element) {
  CloudSea sea;
  sea.seed = element.attribute("seed").as_uint(sea.seed);
  sea.banks = element.attribute("banks").as_int(sea.banks);
  sea.bankLength = element.attribute("bankLength").as_float(sea.bankLength);
  sea.puffRadius = element.attribute("puffRadius").as_float(sea.puffRadius);
  sea.relief = element.attribute("relief").as_float(sea.relief);
  return sea;
}

bool Save(const CloudSea& sea, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  // libpng's simplified interface needs this struct zeroed and its version set before the write.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = sea.side;
  image.format = PNG_FORMAT_GRAY;
  // The vector from Paint is a temporary that lives until this whole expression ends, so its data
  // outlasts the write. A row stride of 0 means packed rows, so Paint must return `side` times
  // `side` bytes.
  return png_image_write_to_file(&image, file.c_str(), 0, Paint(sea).data(), 0, nullptr) != 0;
}

int Bake(const std::filesystem::path& content, const std::filesystem::path& baked) {
  const std::filesystem::path source = content / "worlds/cloud_seas.xml";
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_file(source.c_str()); !result) {
    fmt::print(stderr, "error: {}: {}\n", source.string(), result.description());
    return 1;
  }
  // The first picture that fails ends the bake; those written before it stay on disk.
  for (const pugi::xml_node& element : document.document_element().children("Sea")) {
    const std::filesystem::path file = baked / fmt::format("{}.png", element.attribute("picture").value());
    if (!Save(Read(element), file)) {
      fmt::print(stderr, "error: {} cannot be written\n", file.string());
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace vellora::skies

int main(int argc, char** argv) {
  if (argc == 3) return vellora::skies::Bake(argv[1], argv[2]);
  fmt::print(stderr, "usage: bake_skies CONTENT_DIR BAKED_DIR\n");
  return 2;
}
