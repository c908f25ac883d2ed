// What widgets draw with. It carries their meshes to the screen and gathers them into as few draw calls as it can.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/mesh.h"
#include "engine/ui/text/text_block.h"

namespace vellora {
class RenderTexture;
}

namespace vellora::ui {

// What a mesh is filled with; with neither texture, its own colours alone.
struct Brush {
  const Texture* texture = nullptr;
  const RenderTexture* camera = nullptr;
  bool grey = false;

  bool operator==(const Brush&) const = default;
};

// Where and how the current object is drawn.
struct Easel {
  Placement placement;  // to pixels
  Box box;              // the object's rectangle, in its own space
  Box clip;             // in pixels
  Colour tint{1, 1, 1, 1};
  bool grey = false;
  float density = 1;  // pixels to a unit when nothing is zoomed
};

class Painter {
 public:
  struct ScreenVertex {
    Vec2 position;
    Vec2 uv;
    std::array<uint8_t, 4> colour;
  };

  struct Batch {
    Brush brush;
    Box bounds;
    std::vector<ScreenVertex> vertices;
  };

  Easel easel;

  // The size of a pixel, in the current object's units.
  float Pixel() const { return 1 / easel.placement.Scale(); }
  // An empty mesh to fill; it is reused, so draw it before asking again.
  Mesh& NewMesh();
  Patch Picture(const Sprite& sprite, float unitsPerSpriteUnit);

  void Draw(Mesh& mesh, Colour tint, Brush brush = {});
  // Of the glyphs that have ink, the first `revealed` are drawn.
  void DrawText(const TextBlock& block, const TextEffects& effects, Colour colour, float revealed);

  void BeginFrame();
  // Whether the texture lives as long as the atlas, which starts afresh only in BeginFrame.
  bool Holds(const Texture* texture) const { return _atlas.Holds(texture); }
  // Hands over what was drawn since the last call, in drawing order.
  std::vector<Batch> TakeBatches() { return std::exchange(_batches, {}); }

 private:
  struct TextLayer {
    Colour colour;
    bool tagged;  // colour tags apply
    float stroke;
    float drop;
  };

  float Density() const;
  void DrawTextLayer(const TextBlock& block, const TextLayer& layer, float revealed);
  Batch& BatchFor(Brush brush, Box bounds);

  Atlas _atlas;
  Mesh _mesh;
  std::vector<Batch> _batches;
};

}  // namespace vellora::ui
