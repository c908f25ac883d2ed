// The interface: positions in pixels, premultiplied colours.
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;

void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColour;
out vec4 oColour;

void main() {
  oColour = vColour;
#ifdef TEXTURED
  oColour *= texture(uTexture, vUv);
#endif
#ifdef GREY
  oColour.rgb = vec3(dot(oColour.rgb, vec3(0.3, 0.59, 0.11)));
#endif
}
#endif
