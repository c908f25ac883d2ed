// The dome above the horizon and, with SEA, the plain of cloud below it. Both lie on the far plane.
#ifdef VERTEX
#include "air.glsl"

layout(location = 0) in vec3 aPosition;  // from the eye; the sea's lies one unit below it
uniform mat4 uTurnProjection;
out vec3 vColour;
#ifdef SEA
uniform vec3 uSeaPlace;  // the eye's place and the sea's depth, in tiles
uniform vec3 uDeep;
uniform vec3 uCrest;
out vec3 vCrest;
out vec2 vPlace;
#endif

void main() {
  vec3 direction = normalize(aPosition);
  gl_Position = (uTurnProjection * vec4(aPosition, 0.0)).xyww;
  vColour = Air(direction);
#ifdef SEA
  // Seen steeply, the sea runs from its deep colour to its crests'; at the horizon it is all air.
  float clear = sqrt(Depth(direction));
  vCrest = (uCrest - uDeep) * clear;
  vColour += (uDeep - uDepths) * Depth(direction) - 0.5 * (uCrest - uDeep) * (clear - Depth(direction));
  vPlace = uSeaPlace.xy + aPosition.xz * uSeaPlace.z;
#endif
}
#endif

#ifdef FRAGMENT
in vec3 vColour;
out vec4 oColour;
#ifdef SEA
uniform sampler2D uSea;
in vec3 vCrest;
in vec2 vPlace;
#endif

void main() {
#ifdef SEA
  oColour = vec4(vColour + vCrest * texture(uSea, vPlace).rgb, 1.0);
#else
  oColour = vec4(vColour, 1.0);
#endif
}
#endif
