// The debug console's triangles, given in pixels from the top left.
#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColour;

void main() {
  vUv = uv;
  vColour = vec4(colour.rgb * colour.a, colour.a);
  gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D font;
in vec2 vUv;
in vec4 vColour;
out vec4 result;

void main() { result = vColour * texture(font, vUv); }
#endif
