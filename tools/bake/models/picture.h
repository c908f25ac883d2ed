// Draws triangles into an image without a display: portraits, icons and loading pictures come from the game's models.
#pragma once

#include "image.h"

namespace vellora::shapes {

struct Shot {
  glm::ivec2 size{256};
  Vec2 view{10, 200};  // the camera's pitch and yaw; at yaw 180 it looks a figure in the face
  Vec3 look{0};
  float span = 0;        // the height that the picture shows at `look`; 0 frames the whole subject
  float margin = 1.06f;  // around a whole subject
  float fov = 22;
  Vec2 sun{35, 165};  // pitch and yaw of the direction that the light travels in
  Colour sunlight{0.86f, 0.82f, 0.74f, 1};
  Colour shade{0.7f, 0.7f, 0.8f, 1};
  float fog = 0;  // density, from `look` onwards; it takes the colour of the sky behind it
  float bloom = 0;
  std::vector<Colour> sky;  // from the top down; none leaves the picture transparent
};

Image Photograph(const std::vector<Triangle>& triangles, Shot shot);

}  // namespace vellora::shapes
