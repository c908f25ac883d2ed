// Covers the screen where the mask is darker than a threshold, with a soft edge.
#include "screen.glsl"

#ifdef FRAGMENT
uniform vec4 uMaskColour;
uniform float uMaskValue;
uniform float uInvert;
const float kSoftness = 0.04;

void main() {
  float level = abs(uInvert - texture(uPicture, vec2(vPlace.x, 1.0 - vPlace.y)).r);
  float cover = clamp((uMaskValue * (1.0 + kSoftness) - level) / kSoftness, 0.0, 1.0);
  oColour = vec4(uMaskColour.rgb, 1.0) * uMaskColour.a * cover;
}
#endif
