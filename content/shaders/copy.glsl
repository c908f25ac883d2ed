// Lays a picture over the screen; with BLOOM, only its light.
#include "screen.glsl"

#ifdef FRAGMENT
uniform float uStrength;

void main() {
  vec4 colour = texture(uPicture, vPlace);
#ifdef BLOOM
  oColour = vec4(colour.rgb * colour.rgb * uStrength * 0.5, 0.0);
#else
  oColour = vec4(colour.rgb, 1.0) * uStrength;
#endif
}
#endif
