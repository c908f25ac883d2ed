// Models are lit and fogged per vertex: a fragment costs next to nothing, which a software driver needs.
#ifdef VERTEX
#include "air.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // and how far it lies from an inlaid line
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aDetail;  // node, paint, glow, joint
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;

uniform mat4 uViewProjection;
#ifdef POSED
uniform vec4 uNodes[3 * 64];
#endif

#ifndef DEPTH_ONLY
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uLight;
uniform vec3 uToLight;
uniform vec4 uPaints[9];
uniform vec4 uColour;
uniform vec4 uSurface;  // glow, rim, grey, fog
uniform vec3 uVeil;     // haze; 0 when the material only adds light; 1 when it is opaque
out vec4 vColour;
#endif

#ifdef SPOT
uniform vec4 uSpotPlace;  // position, range
uniform vec4 uSpotAim;    // direction, cosine of half the angle
uniform vec3 uSpotColour;

vec3 Spot(vec3 world, vec3 normal) {
  vec3 toLight = uSpotPlace.xyz - world;
  float reach = length(toLight) / uSpotPlace.w;
  toLight = normalize(toLight);
  float cone = smoothstep(uSpotAim.w, mix(uSpotAim.w, 1.0, 0.4), -dot(toLight, uSpotAim.xyz));
  return uSpotColour * cone * max(1.0 - reach * reach, 0.0) * max(dot(normal, toLight), 0.0);
}
#endif

#ifdef SHADOWED
uniform mat4 uToShadow;
out vec3 vShadow;
out vec3 vDirect;
#endif

#ifdef JOINTS
// A flagstone's joints show the trim, as a gap between stones would show the trim beneath; its lines, the inlay.
const int kJointPaint = 2;
const int kLinePaint = 3;
const float kJointShade = 0.93;
out vec2 vRamps;  // how far from the joint, in halves of its width, and from the line, in its widths
// A stone is flat and small, so its light hardly changes across it, and a colour each triangle costs its pixels less.
flat out vec3 vToJoint;
flat out vec3 vToLine;

// What a paint in place of the stone's adds to its colour, in the same light.
vec3 Instead(vec4 paint, vec3 base, vec3 ambient, vec3 direct, float glow, float share) {
  vec3 colour = aTint.rgb * uColour.rgb * paint.rgb;
  colour = mix(colour, vec3(dot(colour, vec3(0.3, 0.55, 0.15))), uSurface.z);
  float itsGlow = max(paint.a, uSurface.x);
  vec3 itsLight = mix(ambient, vec3(1.0), itsGlow) + direct * (1.0 - itsGlow);
  vec3 light = mix(ambient, vec3(1.0), glow) + direct * (1.0 - glow);
  return (colour * itsLight - base * light) * share;
}
#endif

void main() {
#ifdef POSED
  int node = 3 * int(aDetail.x * 255.0 + 0.5);
  vec4 row0 = uNodes[node], row1 = uNodes[node + 1], row2 = uNodes[node + 2];
#else
  vec4 row0 = aRow0, row1 = aRow1, row2 = aRow2;
#endif
  vec4 local = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
  gl_Position = uViewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
  // The cofactors carry normals through uneven and mirrored scales.
  vec3 across = cross(row1.xyz, row2.xyz);
  vec3 normal = vec3(dot(across, aNormal.xyz), dot(cross(row2.xyz, row0.xyz), aNormal.xyz),
                     dot(cross(row0.xyz, row1.xyz), aNormal.xyz));
  normal = normalize(normal) * sign(dot(row0.xyz, across));

  vec3 ray = world - uEye;
  float far = length(ray);
  ray /= far;

  vec4 paint = uPaints[int(aDetail.y * 255.0 + 0.5)];
  vec4 base = aColour * aTint * uColour * vec4(paint.rgb, 1.0);
  base.rgb = mix(base.rgb, vec3(dot(base.rgb, vec3(0.3, 0.55, 0.15))), uSurface.z);
  float glow = max(max(aDetail.z, paint.a), uSurface.x);

  vec3 ambient = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
  vec3 direct = uLight * clamp(dot(normal, uToLight) * 0.85 + 0.15, 0.0, 1.0);
#ifdef SPOT
  direct += Spot(world, normal);
#endif
  float edge = 1.0 - abs(dot(normal, ray));
  vec3 rim = uSurface.y * edge * edge * edge * (0.35 + 0.65 * uFog.rgb);

  float thickness = far * uFog.a * uSurface.w;
  float clear = (1.0 - uVeil.x) / (1.0 + thickness * (0.35 + thickness * (1.0 + thickness)));
  // What is opaque cannot show what is behind it, so it fades into the air instead.
  float solid = mix(1.0, base.a, uVeil.z);
  base.a = max(base.a, uVeil.z);
  // Mist is paler than the sea beneath it; fading towards the sea itself would turn warm rock grey.
  vec3 mist = mix(Air(ray), uFog.rgb, 0.7 * Depth(ray) * solid);
  clear *= solid;
#ifdef JOINTS
  vToJoint = Instead(vec4(uPaints[kJointPaint].rgb * kJointShade, 0.0), base.rgb, ambient, direct, glow, clear * base.a);
  vToLine = Instead(uPaints[kLinePaint], base.rgb, ambient, direct, glow, clear * base.a);
  vRamps = vec2(aDetail.w * 255.0, aNormal.w * 127.0);
#endif
  direct *= base.rgb * (1.0 - glow) * clear * base.a;
  vec3 colour = (base.rgb * mix(ambient, vec3(1.0), glow) + rim) * clear + mist * (1.0 - clear) * uVeil.y;
  vColour = vec4(colour * base.a + direct, base.a * uVeil.y);
#endif

#ifdef SHADOWED
  vShadow = (uToShadow * vec4(world, 1.0)).xyz;
  // A shadow takes most green and least blue, which leaves it violet, not grey.
  vDirect = 0.45 * direct + vec3(0.14, 0.24, 0.04) * clear * vColour.rgb;
#endif
}
#endif

#ifdef FRAGMENT
#ifdef DEPTH_ONLY
void main() {}
#else
in vec4 vColour;
out vec4 oColour;
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
in vec3 vShadow;
in vec3 vDirect;
#endif
#ifdef JOINTS
in vec2 vRamps;
flat in vec3 vToJoint;
flat in vec3 vToLine;

// The shares of the pixel that the joint and the line cover, of which the ramps' change across the pixel tells how
// much it spans: a joint or a line thinner than a pixel is a fainter one instead of a broken one, and far away it
// fades into the stone. The stone beyond a joint holds its other half. What lies beyond a line is not the stone's to
// draw, so each pixel takes the stretch of the ramp that ends at its middle: the pixels across a line take all of
// it between them, wherever it falls.
vec2 Cover() {
  vec2 span = max(fwidth(vRamps), vec2(1.0e-3));
  vec2 near = max(vRamps - vec2(0.5, 1.0) * span, vec2(-1.0, 0.0));
  vec2 far = min(vRamps + vec2(0.5, 0.0) * span, vec2(1.0));
  return clamp(far - near, vec2(0.0), span) / span;
}
#endif

void main() {
  oColour = vColour;
#ifdef JOINTS
  vec2 cover = Cover();
  oColour.rgb += mix(vToJoint * cover.x, vToLine, cover.y);
#endif
#ifdef SHADOWED
  oColour.rgb -= vDirect * (1.0 - texture(uShadowMap, vShadow));
#endif
}
#endif
#endif
