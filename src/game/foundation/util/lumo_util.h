// Odds and ends: coloured text, unit conversions, plane geometry and the shape of the screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

class Camera;
struct Bitmap;

namespace LumoUtil {

inline const Vec3 VECTOR_3_ZERO{0, 0, 0};
inline const Vec3 VECTOR_3_ONE{1, 1, 1};
inline const Colour COLOR_ZERO_ALPHA{1, 1, 1, 0};

std::string CreateStrings(std::initializer_list<std::string_view> pieces);
/// "FF8000".
std::string ColorToHex(const Colour& colour);
std::string CreateRichTextColorString(std::string_view text, const Colour& colour);
std::string CreateRichTextColorString(std::string_view text, std::string_view hex);
/// Replaces every `replaceStr` in the text by `replaceStrValue` in that colour.
std::string CreateRichTextColorString(std::string_view text, std::string_view replaceStr,
                                      std::string_view replaceStrValue, const Colour& colour);

constexpr float ConvertPixelToUnit(float pixels) { return pixels / 100; }
constexpr float ConvertPercentToUnit(float percent) { return percent / 100; }
float ConvertValueOnTimeToValueOnFrames(float value, int fps);
/// In single precision, so a second at 30 frames gives 29.
int convertTimeToFrames(float time, int fps);
/// Towards zero.
float RoundFloatTo2Digit(float value);

bool VectorsSameDirection(const Vec3& u, const Vec3& v);
std::vector<Vec3> GetArrangePositionCircle(int size, float radius);
/// Whether some part of the segment lies inside the rectangle.
bool CheckLineIntersectRectangle(float x0, float y0, float x1, float y1, float xmin, float ymin, float xmax,
                                 float ymax);
/// The sides of the rectangle that the point lies beyond: left 1, right 2, below 4, above 8.
int ComputeOutCode(float x, float y, float xmin, float ymin, float xmax, float ymax);
Vec3 GetThirdPointOfTriangle(const Vec3& p1, const Vec3& p2, float strength);
/// The angle in the x-y plane from one point to the other, in degrees.
float GetRotationAnim(const Vec3& from, const Vec3& to);

Vec3 GetTopRightScreenPosition();
Vec3 GetBottomLeftScreenPosition();
bool Is4x3Resolution();
bool Is16x10Resolution();
bool Is16x9Resolution();
bool Is3x2Resolution();
bool Is5x3Resolution();
/// Draws the camera into its target now and returns the picture. Needs a display.
Bitmap GetCameraRenderTarget(Camera& camera);

/// Appends to "Debug_FILE_MESSAGE.txt" in the working folder.
void SaveToDebugFile(std::string_view text);

}  // namespace LumoUtil
}  // namespace vellora
