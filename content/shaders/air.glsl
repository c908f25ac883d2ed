// The colour of the air in any direction. The sky is painted with it and fog fades towards it, so that far things
// melt into what is behind them. Evaluated per vertex only.
uniform vec3 uEye;
uniform vec4 uFog;  // the horizon's colour, and the density
uniform vec3 uZenith;
uniform vec3 uDepths;
uniform vec4 uGlow;
uniform vec3 uGlowDirection;
uniform float uHorizon;

// 0 at the horizon, 1 straight down.
float Depth(vec3 direction) {
  float left = 1.0 - clamp((uHorizon - direction.y) * 1.25, 0.0, 1.0);
  return 1.0 - left * left * left;
}

vec3 Air(vec3 direction) {
  float left = 1.0 - clamp(direction.y - uHorizon, 0.0, 1.0);
  float left2 = left * left;
  float left4 = left2 * left2;
  // Blue arrives first and red lingers, which keeps a warm horizon from passing through grey.
  vec3 rise = 1.0 - vec3(left2 * left, left4, left4 * left2);
  vec3 colour = mix(mix(uFog.rgb, uZenith, rise), uDepths, Depth(direction));
  colour += (0.28 * left4 * (1.0 - left4)) * uFog.rgb;
  float near = max(dot(direction, uGlowDirection), 0.0);
  near *= near;
  near *= near;
  float core = near * near;
  core *= core;
  return mix(colour, uGlow.rgb, uGlow.a * (0.3 * near + 0.7 * core * core));
}
