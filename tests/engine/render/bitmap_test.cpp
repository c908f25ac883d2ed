#include "engine/render/bitmap.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vellora::test
