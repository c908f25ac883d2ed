// How a model's surface is drawn. Materials are authored in content/materials/<file>.xml.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vellora {

class MarkupReader;

enum class Blend { Opaque, Alpha, Add };

// The attribute blend="opaque|alpha|add".
void ReadBlend(MarkupReader& reader, Blend& blend);

// Parts of a model whose colour a material may replace, so that one shape serves every world.
inline constexpr std::array<std::string_view, 8> kPaintNames = {"stone", "trim", "inlay", "rock",
                                                                "cap",   "leaf", "wood",  "crystal"};

class Material {
 public:
  // "<file>/<name>". Materials are shared, and last as long as the program. Throws for an unknown name.
  static Material* Find(std::string_view name);

  // Lit, opaque, with the model's own colours.
  static Material* Default();

  std::string name;
  Colour colour{1.0f, 1.0f, 1.0f, 1.0f};  // multiplies the model's colours
  Blend blend = Blend::Opaque;
  float glow = 0.0f;  // 1 ignores the light
  float rim = 0.0f;   // light on the edges that turn away from the eye
  float grey = 0.0f;  // 1 drains all colour
  float fog = 1.0f;   // the share of the scene's fog it takes
  float haze = 0.0f;  // the least fog it takes, however near
  bool twoSided = false;

  // Red, green, blue and glow for each of kPaintNames.
  std::array<std::optional<Vec4>, kPaintNames.size()> paints;
};

}  // namespace vellora
