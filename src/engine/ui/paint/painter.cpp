/*
 * Turns meshes in an object's own units into clipped, tinted batches in pixels. Draw applies the
 * easel's placement, tint and clip, and BatchFor then picks the batch that receives the triangles.
 * Text takes the same path: DrawText stacks its layers, and DrawTextLayer builds boxes from atlas
 * patches in the one shared mesh. Easel settings are read at the moment of drawing, so they must
 * be set before each call.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <ranges>

namespace vellora::ui {
namespace {

constexpr float kLargestGlyph = 600;  // pixels

Vec4 Drained(Vec4 colour) { return Vec4(Vec3(glm::dot(Vec3(colour), Vec3(0.3f, 0.59f, 0.11f))), colour.a); }

std::array<uint8_t, 4> ToBytes(Vec4 colour) {
  // Adding a half rounds to the nearest byte, as 0.5 becomes 128; the clamp comes first because a
  // byte cannot hold anything beyond 255.
  const glm::u8vec4 bytes(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

void Painter::BeginFrame() { _atlas.Trim(); }

Mesh& Painter::NewMesh() {
  _mesh.vertices.clear();
  return _mesh;
}

// Zoom counts in half doublings only, or every frame of a pop or a pulse would rasterise anew.
float Painter::Density() const {
  const float zoom = std::clamp(easel.placement.Scale() / easel.density, 0.5f, 4.0f);
  // The 0.2 favours the sharper step: a zoom of 1.2 gives 0.73, which rounds to 1 and so to 1.41,
  // while 1.1 gives 0.48 and stays at 1.
  return easel.density * std::exp2(std::round(std::log2(zoom) * 2 + 0.2f) / 2);
}

Patch Painter::Picture(const Sprite& sprite, float unitsPerSpriteUnit) {
  return _atlas.Picture(sprite, unitsPerSpriteUnit * Density());
}

void Painter::Draw(Mesh& mesh, Colour tint, Brush brush) {
  if (mesh.vertices.empty()) return;
  const Vec4 factor = Premultiplied(tint) * Premultiplied(easel.tint);
  const bool grey = brush.grey || easel.grey;
  // Without a texture the vertex colours carry the grey already, so the flag is dropped and the
  // mesh can share a batch with coloured ones.
  brush.grey = grey && (brush.texture || brush.camera);

  Box bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (Vertex& vertex : mesh.vertices) {
    // The mesh is changed in place and ends up in pixels, so it cannot be drawn a second time as
    // it is.
    vertex.position = easel.placement.Apply(vertex.position);
    vertex.colour = grey ? Drained(vertex.colour * factor) : vertex.colour * factor;
    bounds = bounds.Union({vertex.position, vertex.position});
  }
  // Clipping the triangles, not the pixels, leaves clipped and unclipped meshes free to share a draw call.
  const Box shown = bounds.Intersection(easel.clip);
  if (shown.Empty()) return;
  if (shown != bounds) mesh.CutTo(easel.clip);

  auto& vertices = BatchFor(brush, shown).vertices;
  for (const Vertex& vertex : mesh.vertices) vertices.push_back({vertex.position, vertex.uv, ToBytes(vertex.colour)});
}

// A mesh may join an earlier batch as long as it overlaps nothing that is drawn after that one.
Painter::Batch& Painter::BatchFor(Brush brush, Box bounds) {
  for (Batch& batch : std::views::reverse(_batches)) {
    // The brush is compared before the overlap, since a mesh may cover its own batch: its
    // triangles are appended and so drawn later. A panel can pass over a batch of text to join
    // earlier panels, unless it overlaps that text's bounds.
    if (batch.brush == brush) {
      batch.bounds = batch.bounds.Union(bounds);
      return batch;
    }
    if (!batch.bounds.Intersection(bounds).Empty()) break;
  }
  return _batches.emplace_back(Batch{brush, bounds, {}});
}

void Painter::DrawText(const TextBlock& block, const TextEffects& effects, Colour colour, float revealed) {
  const auto faded = [&](Colour effect) { return Colour(effect.r, effect.g, effect.b, effect.a * colour.a); };
  // Later layers cover earlier ones, hence shadow, stroke, face. Each gets its own copy of
  // `revealed` and so shows the same glyphs.
  if (effects.shadow != 0) {
    DrawTextLayer(block, {faded(effects.shadowColour), false, effects.stroke, effects.shadow}, revealed);
  }
  if (effects.stroke > 0) DrawTextLayer(block, {faded(effects.strokeColour), false, effects.stroke, 0}, revealed);
  DrawTextLayer(block, {colour, true, 0, 0}, revealed);
}

void Painter::DrawTextLayer(const TextBlock& block, const TextLayer& layer, float revealed) {
  const Colour white(1, 1, 1, 1);
  const Placement& placement = easel.placement;
  const float density = Density();
  const bool unzoomed = placement.right == Vec2(density, 0) && placement.up == Vec2(0, density);
  const Texture* texture = nullptr;
  Mesh& mesh = NewMesh();
  for (const Glyph& glyph : block.glyphs) {
    if (glyph.quad.Empty()) continue;
    if (revealed <= 0) break;
    // At a density of 2, a glyph of size 400 would need 800 pixels; the scale falls to 1.5 for
    // 600, and dividing the patch by it below restores the size in units.
    const float scale = std::min(density, kLargestGlyph / glyph.size);
    const Patch& patch = _atlas.Glyph(*glyph.font, glyph.character, glyph.size * scale, layer.stroke * scale);
    if (!patch.texture) continue;
    if (patch.texture != texture) {
      // One draw takes one texture, so a change of page flushes the mesh. The first time round it
      // is empty and Draw returns at once. `mesh` stays valid, as NewMesh clears and returns the
      // same object.
      Draw(mesh, white, {texture});
      NewMesh();
      texture = patch.texture;
    }
    // A baseline on the pixel grid keeps the letters crisp; x stays exact, which keeps their spacing even.
    Vec2 pen = glyph.pen - Vec2(0, layer.drop);
    // Dividing by the density undoes the placement only when nothing is turned or zoomed.
    if (unzoomed) pen.y = (std::round(placement.Apply(pen).y) - placement.origin.y) / density;
    Colour colour = layer.tagged && glyph.colour ? *glyph.colour : layer.colour;
    if (layer.tagged && glyph.colour) colour.a *= layer.colour.a;
    // With 2.5 revealed, two glyphs are opaque, the third has half its alpha, and the loop then
    // stops at -0.5.
    colour.a *= std::min(revealed--, 1.0f);
    mesh.AddBox({pen + patch.pixels.min / scale, pen + patch.pixels.max / scale}, patch.uv, Premultiplied(colour));
  }
  Draw(mesh, white, {texture});
}

}  // namespace vellora::ui
