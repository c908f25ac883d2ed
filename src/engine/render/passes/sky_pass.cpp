/*
 * Draws the far background as shells of quads whose corners are directions from the eye, so the
 * camera's turn moves them on screen and its place does not. Draw builds one turn-and-projection
 * matrix, fills the dome with it and hands it on to DrawSea, which works from the state that Draw
 * left. Both shells start at View::kHorizon, so they meet there without a gap. A view passed to
 * DrawScenery or Draw must have a sky.
 */
#include "engine/render/passes/sky_pass.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/render/passes/model_pass.h"
#include "engine/render/sky.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_kinds.h"

namespace vellora {
namespace {

// Nine degrees each. Ten bands of rings make the dome 400 quads, and eight make the sea 320.
constexpr int kSectors = 40;

// The sines of the rings' angles, as shares of the way from the horizon to the pole. They crowd where the colour
// changes fastest.
constexpr float kDomeRings[] = {0.0f, 0.04f, 0.09f, 0.15f, 0.22f, 0.3f, 0.39f, 0.5f, 0.65f, 0.83f, 1.0f};
constexpr float kSeaRings[] = {0.0f, 0.015f, 0.05f, 0.11f, 0.2f, 0.33f, 0.5f, 0.75f, 1.0f};

// The scenery is modelled for this far plane.
constexpr float kSceneryFarClip = 1500.0f;

const Vec2 kSeaDrift{5.0f, -3.0f};
// The sea's place is wrapped to a single tile, which only works with a picture that repeats.
constexpr Sampling kSeaSampling{.repeat = true, .mipmaps = true};

// Quads from the horizon to one pole; `place` turns a direction into a vertex.
template <typename Place>
std::vector<Vec3> Shell(std::span<const float> rings, float pole, const Place& place) {
  const auto corner = [&](size_t ring, int sector) {
    // Halfway up the dome, y is -0.125 + 0.5 * 1.125 = 0.4375.
    const float y = Lerp(View::kHorizon, pole, rings[ring]);
    // Sector 40 wraps to 0, so the last quad ends on exactly the corners where the first began,
    // and rounding leaves no seam.
    const float angle = 2 * kPi * static_cast<float>(sector % kSectors) / kSectors;
    const float across = std::sqrt(std::max(1.0f - y * y, 0.0f));
    return place(Vec3(across * std::sin(angle), y, across * std::cos(angle)));
  };
  std::vector<Vec3> corners;
  for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (int sector = 0; sector < kSectors; ++sector) {
      corners.insert(corners.end(), {corner(ring, sector), corner(ring, sector + 1), corner(ring + 1, sector + 1),
                                     corner(ring + 1, sector)});
    }
  }
  return corners;
}

// Only the quads that may be in view.
void DrawShell(gl::QuadStream& stream, const std::vector<Vec3>& shell, const Mat4& turnProjection) {
  std::vector<Vec3> seen;
  for (auto quad = shell.begin(); quad != shell.end(); quad += 4) {
    glm::bvec4 beyond(true);
    for (const Vec3& corner : std::span(quad, 4)) {
      const Vec4 clip = turnProjection * Vec4(corner, 0.0f);
      // A flag survives only if all four corners lie beyond that same side. A quad with corners
      // off different sides is kept, as it may still cross the screen.
      beyond = beyond && glm::greaterThan(Vec4(clip.x, -clip.x, clip.y, -clip.y), Vec4(clip.w));
    }
    if (!glm::any(beyond)) seen.insert(seen.end(), quad, quad + 4);
  }
  stream.Draw(seen.data(), seen.size() / 4);
}

}  // namespace

void SkyPass::DrawScenery(const View& view, ModelPass& models) {
  const Sky& sky = *view.lighting.sky;
  // A far plane of 3000 doubles the scenery. Scaled about the eye, it looks the same size but
  // keeps its place relative to the far plane.
  const Vec3 scale(view.farClip / kSceneryFarClip);
  if (sky.clouds)
    models.DrawAlone(view, *sky.clouds, *sky.cloudMaterial, Compose(view.eye, AngleAxis(sky.rotation, kUp), scale));
  if (sky.backdrop) models.DrawAlone(view, *sky.backdrop, *sky.backdropMaterial, Compose(view.eye, kNoRotation, scale));
}

void SkyPass::Draw(const View& view) {
  static const std::vector<Vec3> kDome = Shell(kDomeRings, 1.0f, [](const Vec3& direction) { return direction; });
  const Mat4 turnProjection = view.projection * glm::mat4_cast(glm::inverse(view.rotation));
  _domeProgram.Use();
  _domeProgram.Set("uTurnProjection", turnProjection);
  view.SetAir(_domeProgram);
  DrawShell(_quads, kDome, turnProjection);
  DrawSea(view, turnProjection);
}

void SkyPass::Ready() {
  const Vec3 nowhere[4]{};
  _domeProgram.Use();
  _quads.Draw(nowhere, 1);
  _seaProgram.Use();
  for (const Texture& kind : TextureKinds(kSeaSampling)) {
    kind.Bind();
    _quads.Draw(nowhere, 1);
  }
}

void SkyPass::DrawSea(const View& view, const Mat4& turnProjection) {
  static const std::vector<Vec3> kSea =
      Shell(kSeaRings, -1.0f, [](const Vec3& direction) { return direction / -direction.y; });
  const Sky& sky = *view.lighting.sky;
  if (sky.sea) {
    // Checked first because emplace's arguments would rasterise the picture on each frame. The
    // callback keeps the bare pointer, so the sprite must outlive this pass.
    if (!_seas.contains(sky.sea))
      _seas.emplace(sky.sea, Texture(
                                 sky.sea->Rasterise(), [sea = sky.sea] { return sea->Rasterise(); }, kSeaSampling));
    _seas.at(sky.sea).Bind();

    const Vec2 place = Vec2(view.eye.x, view.eye.z) + kSeaDrift * static_cast<float>(Time::Now());
    _seaProgram.Use();
    _seaProgram.Set("uTurnProjection", turnProjection);
    // An offset of 950 on a tile of 900 becomes 0.056, so the shader gets small numbers however
    // far the camera travels.
    _seaProgram.Set("uSeaPlace", Vec3(glm::fract(place / sky.seaTile), sky.seaDepth / sky.seaTile));
    _seaProgram.Set("uDeep", Vec3(view.SeaDeep()));
    _seaProgram.Set("uCrest", Vec3(view.SeaCrest()));
    view.SetAir(_seaProgram);
  }
  // Without a sea picture, the dome's program is still in use from Draw and fills this part too.
  DrawShell(_quads, kSea, turnProjection);
}

}  // namespace vellora
