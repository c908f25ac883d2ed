#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vellora::test {
namespace {

// A picture one pixel high whose red channel holds `reds`, the rest opaque black.
Bitmap Row(const std::vector<uint8_t>& reds, int height = 1) {
  Bitmap row(static_cast<int>(reds.size()), height);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    for (size_t x = 0; x < reds.size(); ++x) {
      uint8_t* pixel = &row.pixels[(y * reds.size() + x) * 4];
      pixel[0] = static_cast<uint8_t>(reds[x] + 10 * y);
      pixel[3] = 255;
    }
  }
  return row;
}

std::vector<uint8_t> Reds(const Bitmap& picture) {
  std::vector<uint8_t> reds;
  for (size_t i = 0; i < picture.pixels.size(); i += 4) reds.push_back(picture.pixels[i]);
  return reds;
}

// Each pixel of the half is read where a linear filter would read it: between two pixels when the size is even,
// off centre when it is odd.
TEST(BitmapTest, AHalvedPictureIsReadAsALinearFilterReadsIt) {
  const struct {
    std::vector<uint8_t> reds;
    int height;
    std::vector<uint8_t> half;
  } cases[] = {
      {{0, 100, 200, 240}, 2, {55, 225}},     // rows 10 apart: (0 + 100 + 10 + 110) / 4
      {{0, 100, 200}, 1, {100}},              // the middle one
      {{0, 100, 0, 200, 100}, 1, {75, 175}},  // a quarter of the way in from each end
      {{42}, 1, {42}},                        // a pixel stays one
  };
  for (const auto& [reds, height, half] : cases) {
    SCOPED_TRACE(testing::PrintToString(reds));
    const Bitmap halved = Row(reds, height).Halved();
    EXPECT_EQ(halved.height, 1);
    EXPECT_EQ(Reds(halved), half);
    EXPECT_EQ(halved.pixels[3], 255);
  }
}

// Small files in each layout that the content uses or may use, and the pixels that each decodes to.
struct Decoded {
  const char* layout;
  std::vector<uint8_t> file;
  int width;
  std::vector<uint8_t> pixels;
};

TEST(BitmapTest, EachLayoutOfAFileDecodesToTheSamePixels) {
  const std::vector<Decoded> cases = {
      {"grey, read through a palette",
       {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x00, 0x00, 0x00, 0x00, 0x57, 0xdd, 0x52, 0xf8, 0x00, 0x00, 0x00,
        0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x70, 0x60, 0x68, 0xf8, 0x0f, 0x00, 0x03, 0x05, 0x01,
        0xc0, 0x4e, 0x33, 0x5b, 0xe9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
       2,
       {0, 0, 0, 255, 64, 64, 64, 255, 128, 128, 128, 255, 255, 255, 255, 255}},
      {"colour with alpha",
       {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
        0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe0,
        0x12, 0x91, 0xd3, 0x38, 0x91, 0x62, 0xf4, 0x1f, 0x00, 0x08, 0x10, 0x02, 0xc2, 0xcf, 0xe2,
        0x94, 0xe7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
       2,
       {10, 20, 30, 40, 200, 100, 50, 255}},
  };
  for (const Decoded& c : cases) {
    const Bitmap decoded = Bitmap::Decode(std::string(c.file.begin(), c.file.end()), c.layout);
    EXPECT_EQ(decoded.width, c.width) << c.layout;
    EXPECT_EQ(decoded.height, static_cast<int>(c.pixels.size() / 4) / c.width) << c.layout;
    EXPECT_EQ(decoded.pixels, c.pixels) << c.layout;
  }
  EXPECT_THROW(Bitmap::Decode("not a picture", "bad"), std::runtime_error);
}

}  // namespace
}  // namespace vellora::test
