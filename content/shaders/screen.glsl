// What every whole-screen effect starts from: vPlace runs 0..1 from the bottom left.
#ifdef VERTEX
out vec2 vPlace;

void main() {
  vPlace = vec2((gl_VertexID & 1) * 2, gl_VertexID & 2);
  gl_Position = vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uPicture;
in vec2 vPlace;
out vec4 oColour;
#endif
