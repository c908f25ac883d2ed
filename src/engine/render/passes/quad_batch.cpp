/*
 * Gathers textured quads into one vertex list and replays it with one draw call for each stretch
 * of quads that share a texture. Small sprites are copied into an atlas that all batches share, so
 * neighbouring quads with different sprites can still go out together. Adding a quad appends four
 * vertices and extends or opens a run; drawing walks runs and vertices side by side, in the order
 * they were added, and leaves the batch as it was.
 */
#include "engine/render/passes/quad_batch.h"

#include <map>

#include "engine/render/gl/gl.h"
#include "engine/render/passes/view.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_kinds.h"

namespace vellora {
namespace {

// Sixteen cells hold every small picture of the effects and billboards, with a few to spare. One that finds no
// room, or is larger, has a texture of its own.
constexpr int kAtlasSize = 512;
constexpr int kCellSize = 128;
constexpr int kCellsAcross = kAtlasSize / kCellSize;
constexpr float kFaintest = 1.0f / 255;

class Atlas {
 public:
  const QuadBatch::Picture& Find(const Sprite* sprite) {
    // The places found so far are worthless once the texture is lost, so they go with it and
    // sprites are placed again when asked for. Assigning over the object keeps the address of
    // `_texture`, which pictures given out earlier hold.
    if (_texture.IsLost()) *this = Atlas();
    auto found = _pictures.find(sprite);
    if (found == _pictures.end()) found = _pictures.emplace(sprite, Place(sprite)).first;
    return found->second;
  }

 private:
  QuadBatch::Picture Place(const Sprite* sprite) {
    Bitmap bitmap = sprite ? sprite->Rasterise() : Bitmap(2, 2);
    if (!sprite) std::ranges::fill(bitmap.pixels, 255);
    const bool fits = std::max(bitmap.width, bitmap.height) <= kCellSize && _cellsUsed < kCellsAcross * kCellsAcross;
    // White skips this way out, so it has to be placed while a cell is still free.
    if (sprite && !fits) return {&sprite->AsTexture(), Vec2(0.0f), Vec2(1.0f)};

    // Cells fill row by row: with `_cellsUsed` at 5, the corner is pixel (128, 128).
    const glm::ivec2 corner = glm::ivec2(_cellsUsed % kCellsAcross, _cellsUsed / kCellsAcross) * kCellSize;
    ++_cellsUsed;
    _texture.Write(corner.x, corner.y, bitmap);
    const Vec2 size(bitmap.width, bitmap.height);
    // Half a texel in from each edge, so that filtering does not mix in the next cell: a picture
    // 128 wide in the first cell spans 0.5/512 to 127.5/512.
    return {&_texture, (Vec2(corner) + 0.5f) / float{kAtlasSize}, (Vec2(corner) + size - 0.5f) / float{kAtlasSize}};
  }

  Texture _texture = Texture::Sheet(kAtlasSize, kAtlasSize);
  int _cellsUsed = 0;
  std::map<const Sprite*, QuadBatch::Picture> _pictures;
};

// Added colours get alpha 0, so one blend state for premultiplied colour serves both kinds within
// a single draw. Red 1 at alpha 0.5 becomes 128, with alpha 0 if added and 128 otherwise.
std::array<uint8_t, 4> Premultiplied(const Colour& colour, Blend blend) {
  const Colour clamped = glm::clamp(colour, 0.0f, 1.0f);
  const glm::u8vec4 bytes(Vec4(Vec3(clamped), blend == Blend::Add ? 0.0f : 1.0f) * clamped.a * 255.0f + 0.5f);
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

gl::Program& ProgramFor(bool celestial) {
  static gl::Program nearProgram("quads");
  static gl::Program celestialProgram("quads", "CELESTIAL");
  return celestial ? celestialProgram : nearProgram;
}

}  // namespace

QuadBatch::QuadBatch(const View* view) : _view(view) {
  if (!view) return;
  _right = view->rotation * kRight;
  _up = view->rotation * kUp;
}

QuadBatch::Picture QuadBatch::PictureOf(const Sprite* sprite) {
  static Atlas atlas;
  atlas.Find(nullptr);  // white is sure of a cell
  return atlas.Find(sprite);
}

gl::QuadStream& QuadBatch::Stream() {
  static gl::QuadStream stream(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                {2, GL_FLOAT, offsetof(Vertex, place)},
                                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour)}});
  return stream;
}

void QuadBatch::Ready() {
  const Vertex nowhere[4]{};
  std::vector<const Texture*> textures{PictureOf(nullptr).texture};
  for (const Texture& kind : TextureKinds(Sprite::kSampling)) textures.push_back(&kind);
  glDisable(GL_CULL_FACE);
  for (const bool celestial : {false, true}) {
    ProgramFor(celestial).Use();
    for (const Texture* texture : textures) {
      texture->Bind();
      Stream().Draw(nowhere, 1);
    }
  }
}

Vec3 QuadBatch::TowardsEye(const Vec3& point) const { return _view ? Normalised(_view->eye - point) : -kForward; }

float QuadBatch::Clearness(const Vec3& point) const {
  return _view ? _view->Clearness(glm::distance(_view->eye, point)) : 1.0f;
}

void QuadBatch::Add(const Picture& picture, const Vec3& centre, const Vec3& right, const Vec3& up, const Colour& colour,
                    Blend blend) {
  Add(picture, {centre - right + up, centre + right + up, centre + right - up, centre - right - up}, colour, colour,
      blend);
}

void QuadBatch::Add(const Picture& picture, const std::array<Vec3, 4>& corners, const Colour& top, const Colour& bottom,
                    Blend blend) {
  // Both ends must be too faint to show; a quad that fades from visible to clear is kept.
  if (top.a < kFaintest && bottom.a < kFaintest) return;
  // Only the latest run may grow, since joining an earlier one would change what covers what:
  // textures A, A, B, A make three runs.
  if (_runs.empty() || _runs.back().texture != picture.texture) _runs.push_back({picture.texture, 0});
  ++_runs.back().quadCount;
  const auto upper = Premultiplied(top, blend);
  const auto lower = Premultiplied(bottom, blend);
  _vertices.insert(_vertices.end(), {{corners[0], picture.topLeft, upper},
                                     {corners[1], {picture.bottomRight.x, picture.topLeft.y}, upper},
                                     {corners[2], picture.bottomRight, lower},
                                     {corners[3], {picture.topLeft.x, picture.bottomRight.y}, lower}});
}

void QuadBatch::Draw(const Mat4& viewProjection, bool celestial) const {
  if (_runs.empty()) return;
  gl::Program& program = ProgramFor(celestial);
  program.Use();
  program.Set("uViewProjection", viewProjection);
  // The air comes from the view, so a celestial batch must have been made with one.
  if (celestial) _view->SetAir(program);
  glDisable(GL_CULL_FACE);

  const Vertex* first = _vertices.data();
  for (const Run& run : _runs) {
    run.texture->Bind();
    Stream().Draw(first, run.quadCount);
    first += run.quadCount * 4;
  }
}

}  // namespace vellora
