// Billboards, lines and particles. Colours are premultiplied, so light that adds is a colour with no alpha.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPlace;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vPlace;
out vec4 vColour;
#ifdef CELESTIAL
uniform vec3 uEye;
uniform float uHorizon;
out float vRisen;
#endif

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vPlace = aPlace;
  vColour = aColour;
#ifdef CELESTIAL
  gl_Position.z = gl_Position.w;
  vec3 ray = aPosition - uEye;
  vRisen = (ray.y / length(ray.xz) - uHorizon) * 16.0;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
in vec2 vPlace;
in vec4 vColour;
#ifdef CELESTIAL
in float vRisen;
#endif
out vec4 oColour;

void main() {
  oColour = texture(uPicture, vPlace) * vColour;
#ifdef CELESTIAL
  oColour *= clamp(vRisen, 0.0, 1.0);
#endif
}
#endif
