// The look of a drawn panel: a rounded rectangle with a gradient, a rim, a raised lip and a soft shadow.
#pragma once

#include "engine/ui/geometry.h"

namespace vellora::ui {

struct Mesh;

struct Shape {
  Colour background{0, 0, 0, 0};
  Colour backgroundTo{0, 0, 0, 0};
  bool sideways = false;  // the gradient runs to the right instead of down
  float radius = 0;
  float outline = 0;
  Colour outlineColour{1, 1, 1, 1};
  float shadow = 0;
  Colour shadowColour{0, 0, 0, 0.35f};
  Vec2 shadowOffset{0};
  float lip = 0;
  Colour lipColour{0, 0, 0, 1};
  float gloss = 0;

  bool Visible() const { return background.a > 0 || backgroundTo.a > 0 || outline > 0 || shadow > 0; }
};

// Both add triangles to `mesh`, with edges softened over `pixel` units. A shadow is only a band around the edge, so a
// large panel touches each pixel once, which keeps it cheap without a GPU. A shape drawn with an `alpha` of 1 leaves
// out what its opaque face hides.
void AddShape(Mesh& mesh, const Shape& shape, Box box, float pixel, float alpha = 1);
void AddRoundedBox(Mesh& mesh, Box box, float radius, Colour colour, float pixel);

}  // namespace vellora::ui
