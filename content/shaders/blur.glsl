// One direction of a nine-pixel Gaussian, in five filtered reads.
#include "screen.glsl"

#ifdef FRAGMENT
uniform vec2 uStep;

void main() {
  vec2 near = uStep * 1.385, far = uStep * 3.231;
  oColour = texture(uPicture, vPlace) * 0.228 +
            (texture(uPicture, vPlace + near) + texture(uPicture, vPlace - near)) * 0.316 +
            (texture(uPicture, vPlace + far) + texture(uPicture, vPlace - far)) * 0.070;
}
#endif
