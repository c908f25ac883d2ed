// Smooths the stair-steps that one sample a pixel leaves along edges. Where the light changes sharply, it finds which
// way the edge runs and how far along it the step reaches, and takes in as much of the pixel across the edge as the
// pixel's share of the step would cover. With MARK it copies the picture instead, and marks the pixels that lie on an
// edge as the nearest in the depth buffer.
#include "screen.glsl"

#ifdef FRAGMENT
// A change of light smaller than this, or than this share of the brightest of five pixels, is no edge.
const float kLeast = 0.04;
const float kShare = 0.1;
// The steps along an edge, in pixels, are 1, 1.5, 2, 2, 4 and 8; `uSteps` of them, up to six, are taken. The step
// is worked out from its number, as the driver would look it up in an array for each pixel apart.
uniform int uSteps;
float Step(int i) { return i == 1 ? 1.5 : (i < 4 ? 2.0 : (i == 4 ? 4.0 : 8.0)); }

// The same picture, read without a filter and clamped to its edge: the texels around the pixel's own, which the
// driver reads at whole offsets more cheaply than by their places.
uniform sampler2D uTexels;
#define COLOUR_AT(x, y) textureLodOffset(uTexels, middleOfPixel, 0.0, ivec2(x, y))

float Light(vec4 colour) { return dot(colour.rgb, vec3(0.299, 0.587, 0.114)); }
float LightAt(vec2 place) { return Light(texture(uPicture, place)); }

void main() {
  vec2 texel = 1.0 / vec2(textureSize(uTexels, 0));
  vec2 middleOfPixel = gl_FragCoord.xy * texel;
  vec4 colour = COLOUR_AT(0, 0);
  vec4 north = COLOUR_AT(0, 1);
  vec4 south = COLOUR_AT(0, -1);
  vec4 east = COLOUR_AT(1, 0);
  vec4 west = COLOUR_AT(-1, 0);
  float m = Light(colour);
  float n = Light(north);
  float s = Light(south);
  float e = Light(east);
  float w = Light(west);
  float lightest = max(max(max(n, s), max(e, w)), m);
  float range = lightest - min(min(min(n, s), min(e, w)), m);
  bool edge = range >= max(kLeast, lightest * kShare);
#ifdef MARK
  oColour = colour;
  gl_FragDepth = edge ? 0.0 : 1.0;
#else
  // Where the target has no depth buffer to keep the others out, they are drawn again as they were.
  if (!edge) {
    oColour = colour;
    return;
  }
  float ne = Light(COLOUR_AT(1, 1));
  float nw = Light(COLOUR_AT(-1, 1));
  float se = Light(COLOUR_AT(1, -1));
  float sw = Light(COLOUR_AT(-1, -1));
  // An edge that lies level changes the light from row to row; one that stands, from column to column.
  float rows = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float columns = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool level = rows >= columns;

  // The neighbour across the edge is the one that differs more.
  float before = level ? s : w;
  float after = level ? n : e;
  bool forwards = abs(after - m) >= abs(before - m);
  ivec2 alongPixel = level ? ivec2(1, 0) : ivec2(0, 1);
  ivec2 acrossPixel = (level ? ivec2(0, 1) : ivec2(1, 0)) * (forwards ? 1 : -1);
  vec4 across = level ? (forwards ? north : south) : (forwards ? east : west);
  float middle = 0.5 * (m + (forwards ? after : before));
  float enough = 0.25 * max(abs(after - m), abs(before - m));

  // Walks both ways along the boundary with that neighbour until the light there leaves the middle: the step's ends.
  // The first step lands halfway between two pixels' centres, where a filtered read is their mean: of two of the
  // neighbours already read.
  vec2 along = vec2(alongPixel) * texel;
  vec2 onEdge = (gl_FragCoord.xy + 0.5 * vec2(acrossPixel)) * texel;
  vec2 back = onEdge - along;
  vec2 ahead = onEdge + along;
  float backAcross = level ? (forwards ? nw : sw) : (forwards ? se : sw);
  float aheadAcross = level ? (forwards ? ne : se) : (forwards ? ne : nw);
  float backLight = 0.5 * ((level ? w : s) + backAcross) - middle;
  float aheadLight = 0.5 * ((level ? e : n) + aheadAcross) - middle;
  bool backEnded = abs(backLight) >= enough;
  bool aheadEnded = abs(aheadLight) >= enough;
  for (int i = 1; i < uSteps && !(backEnded && aheadEnded); ++i) {
    float step = Step(i);
    if (!backEnded) {
      back -= along * step;
      backLight = LightAt(back) - middle;
      backEnded = abs(backLight) >= enough;
    }
    if (!aheadEnded) {
      ahead += along * step;
      aheadLight = LightAt(ahead) - middle;
      aheadEnded = abs(aheadLight) >= enough;
    }
  }
  float backward = dot(onEdge - back, along) / dot(along, along);
  float forward = dot(ahead - onEdge, along) / dot(along, along);
  // Only the pixels on the step's own side take from across the edge: those whose light differs from the nearer end's.
  float endLight = backward < forward ? backLight : aheadLight;
  bool onStep = (m < middle) != (endLight < 0.0);
  float share = onStep ? 0.5 - min(backward, forward) / (backward + forward) : 0.0;

  // Something thinner than a pixel breaks into short dashes of pixels unlike all around them, which crawl as it moves:
  // those are spread across it. A line a pixel wide that runs on is left sharp.
  float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
  float lone = smoothstep(0.0, 1.0, clamp(abs(around - m) / range, 0.0, 1.0));
  float broken = clamp(8.0 / (backward + forward), 0.0, 1.0);
  share = max(share, 0.75 * lone * lone * broken);

  // The same holds for the share taken from across the edge.
  oColour = mix(colour, across, share);
#endif
}
#endif
