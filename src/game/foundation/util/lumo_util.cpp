/*
 * Builds coloured markup, converts between units, answers questions of plane geometry and compares
 * the screen with known shapes. The colour functions feed one another: a colour becomes hex, the
 * hex becomes a tag, and the tagged text can replace a placeholder. The segment test rests on the
 * side codes of ComputeOutCode. Apart from the debug file, nothing is stored between calls.
 */
#include "game/foundation/util/lumo_util.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace vellora::LumoUtil {
namespace {

// One bit for each side, so that codes combine: above and to the left is 9.
enum OutCode { kLeft = 1, kRight = 2, kBelow = 4, kAbove = 8 };

// Width over height, so a portrait screen of 1080x1920 gives 0.56 and matches none of the shapes
// asked for below.
bool HasAspect(float aspect) { return std::abs(Screen::Size().x / Screen::Size().y - aspect) < 0.01f; }

bool SameSign(float a, float b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

Vec3 ViewCorner(Vec2 pixel) { return {Vec2(Camera::Main()->ScreenToWorld({pixel, 0})), 0}; }

}  // namespace

std::string CreateStrings(std::initializer_list<std::string_view> pieces) {
  return fmt::format("{}", fmt::join(pieces, ""));
}

std::string ColorToHex(const Colour& colour) {
  // Clamping comes before scaling, so no channel can need more than two digits. A channel of 0.5
  // becomes 127.5, then 128, written "80". Alpha is left out.
  const glm::ivec4 bytes = glm::round(glm::clamp(colour, 0.0f, 1.0f) * 255.0f);
  return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

std::string CreateRichTextColorString(std::string_view text, const Colour& colour) {
  return CreateRichTextColorString(text, ColorToHex(colour));
}

std::string CreateRichTextColorString(std::string_view text, std::string_view hex) {
  return CreateStrings({"<color=#", hex, ">", text, "</color>"});
}

std::string CreateRichTextColorString(std::string_view text, std::string_view replaceStr,
                                      std::string_view replaceStrValue, const Colour& colour) {
  if (replaceStr.empty()) return std::string(text);
  return ReplaceAll(text, replaceStr, CreateRichTextColorString(replaceStrValue, colour));
}

float ConvertValueOnTimeToValueOnFrames(float value, int fps) { return value / static_cast<float>(fps); }

int convertTimeToFrames(float time, int fps) {
  // Dividing by the rounded frame length is what gives 29; multiplying time by fps would give 30
  // and change existing timings.
  return static_cast<int>(std::floor(time / (1.0f / static_cast<float>(fps))));
}

float RoundFloatTo2Digit(float value) { return std::trunc(value * 100) / 100; }

bool VectorsSameDirection(const Vec3& u, const Vec3& v) {
  return SameSign(u.x, v.x) && SameSign(u.y, v.y) && u.z * v.z + (u.x * v.y - u.y * v.x) == 0;
}

std::vector<Vec3> GetArrangePositionCircle(int size, float radius) {
  std::vector<Vec3> points;
  for (int i = 0; i < size; ++i) {
    // Runs counter-clockwise from the positive x axis: size 4 and radius 2 give (2, 0), (0, 2),
    // (-2, 0) and (0, -2). A size of 0 skips the loop, and so the division.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(size);
    points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0);
  }
  return points;
}

int ComputeOutCode(float x, float y, float xmin, float ymin, float xmax, float ymax) {
  // A point on an edge gets no bit for it and counts as inside.
  return (x < xmin ? kLeft : x > xmax ? kRight : 0) | (y < ymin ? kBelow : y > ymax ? kAbove : 0);
}

// Cohen-Sutherland: an end that lies outside is moved along the line onto a side that it is beyond.
bool CheckLineIntersectRectangle(float x0, float y0, float x1, float y1, float xmin, float ymin, float xmax,
                                 float ymax) {
  constexpr int kMaxClips = 4;  // twice for each end
  const auto outCode = [&](Vec2 point) { return ComputeOutCode(point.x, point.y, xmin, ymin, xmax, ymax); };
  Vec2 outer(x0, y0);
  Vec2 other(x1, y1);
  // One more pass than clips, so the result of the fourth clip is still tested. The bound also
  // ends the loop if rounding keeps an end just outside.
  for (int clips = 0; clips <= kMaxClips; ++clips) {
    if ((outCode(outer) | outCode(other)) == 0) return true;
    // A shared bit means both ends lie beyond the same side, so nothing between them can reach the
    // rectangle.
    if ((outCode(outer) & outCode(other)) != 0) return false;
    // From here on `outer` is the end that needs moving.
    if (outCode(outer) == 0) std::swap(outer, other);

    const int beyond = outCode(outer);
    const Vec2 along = other - outer;
    if (beyond & (kAbove | kBelow)) {
      const float y = beyond & kAbove ? ymax : ymin;
      // along.y cannot be 0: the other end is not beyond this same side, or the shared-bit test
      // would have returned.
      outer = {outer.x + along.x * (y - outer.y) / along.y, y};
    } else {
      const float x = beyond & kRight ? xmax : xmin;
      // For a rectangle from 0 to 10, the segment (-5, 5) to (5, 5) moves its left end to (0, 5),
      // and the next pass returns true.
      outer = {x, outer.y + along.y * (x - outer.x) / along.x};
    }
  }
  return false;
}

Vec3 GetThirdPointOfTriangle(const Vec3& p1, const Vec3& p2, float strength) {
  const Vec3 middle = (p1 + p2) / 2.0f;
  // The sign follows the order in x, so swapping the ends keeps the point on the same side. (0, 0)
  // and (4, 0) with strength 1 give (2, 2) either way. With equal x, swapping does change the
  // side.
  const float reach = p1.x > p2.x ? strength : -strength;
  return middle + Vec3(middle.y - p1.y, p1.x - middle.x, 0) * reach;
}

float GetRotationAnim(const Vec3& from, const Vec3& to) {
  // From (0, 0) to (0, 5) is 90; results run from -180 to 180.
  return std::atan2(to.y - from.y, to.x - from.x) * kRadiansToDegrees;
}

Vec3 GetTopRightScreenPosition() { return ViewCorner(Screen::Size()); }
Vec3 GetBottomLeftScreenPosition() { return ViewCorner({0, 0}); }

bool Is4x3Resolution() { return HasAspect(4.0f / 3); }
bool Is16x10Resolution() { return HasAspect(1.6f); }
bool Is16x9Resolution() { return HasAspect(1.78f); }
bool Is3x2Resolution() { return HasAspect(1.5f); }
bool Is5x3Resolution() { return HasAspect(5.0f / 3); }

Bitmap GetCameraRenderTarget(Camera& camera) { return Renderer::Capture(camera); }

void SaveToDebugFile(std::string_view text) { Files::Append("Debug_FILE_MESSAGE.txt", std::string(text) + "\n\n"); }

}  // namespace vellora::LumoUtil
