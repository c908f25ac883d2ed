#include "engine/render/passes/model_pass.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/model_asset.h"

namespace vellora {
namespace {

// Below this share of the screen's height (about two pixels), or this much left by the fog, nothing is seen.
constexpr float kSmallestVisible = 0.003f;
constexpr float kFaintestVisible = 0.02f;

// A software driver's drawing threads start on what they are handed only when it is handed over, and the near models,
// which cover most of the screen, are drawn first: handing them over in parts lets those threads fill the pixels while
// this thread still works on the triangles of the rest. Each part costs the driver time and memory, so the first part
// is small, to start the threads early, and each later one twice the one before.
constexpr size_t kFirstHandOver = 4000;

// Where the map reaches more than this share of a model, it is drawn whole with the look-up.
constexpr float kSplitAbove = 0.7f;

// A triangle's corners are placed on the processor as the driver places them, but for rounding.
constexpr float kCutMargin = 2.0f;
// A corner this near the eye's plane, or behind it, is clipped: the triangle may reach anywhere.
constexpr float kNearestCorner = 1e-4f;

// Twice the area in pixels that a triangle turned away from the viewer must cover for it to be left out.
constexpr float kPlainlyTurned = 1.0f;

using PixelBox = ModelPass::PixelBox;

// The pixels that a rectangle touches, and one more on each side so that no edge rounds inwards.
PixelBox PixelsOf(const ScreenArea& area, Vec2 pixels) {
  if (area.Empty()) return {};
  const glm::ivec2 limit(pixels);
  const glm::ivec2 low(glm::floor((area.min * 0.5f + 0.5f) * pixels));
  const glm::ivec2 high(glm::ceil((area.max * 0.5f + 0.5f) * pixels));
  return {glm::clamp(low - 1, glm::ivec2(0), limit), glm::clamp(high + 1, glm::ivec2(0), limit)};
}

void Scissor(const PixelBox& box) { glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y); }

std::array<Vec4, 3> RowsOf(const Mat4& matrix) {
  const Mat4 rows = glm::transpose(matrix);
  return {rows[0], rows[1], rows[2]};
}

bool IsDrawn(const Model& model, const View& view) {
  return model.visible && model.Asset() && view.Shows(model.Owner());
}

float DistanceTo(const Bounds& bounds, const Vec3& point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

void SetMaterial(gl::Program& program, const Material& material, const ModelAsset& asset) {
  std::array<Vec4, kPaintNames.size() + 1> paints{Vec4(1.0f, 1.0f, 1.0f, 0.0f)};
  for (size_t i = 0; i < kPaintNames.size(); ++i) paints[i + 1] = material.paints[i].value_or(asset.paints[i]);
  program.Set("uPaints", paints);
  program.Set("uColour", material.colour);
  program.Set("uSurface", Vec4(material.glow, material.rim, material.grey, material.fog));
  program.Set("uVeil", Vec3(material.haze, material.blend != Blend::Add, material.blend == Blend::Opaque));
}

void SetNodes(gl::Program& program, const Model& model) {
  std::vector<Vec4> rows;
  for (size_t node = 0; node < model.Nodes().size(); ++node) {
    for (const Vec4& row : RowsOf(model.NodeToWorld(node))) rows.push_back(row);
  }
  program.Set("uNodes", rows);
}

}  // namespace

int64_t ModelPass::PixelBox::Size() const {
  const glm::ivec2 size = glm::max(max - min, 0);
  return int64_t{size.x} * size.y;
}

ModelPass::Item ModelPass::MakeItem(const Model& model, int level, float distance) {
  const Mat4& toWorld = model.Owner().LocalToWorld();
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
  const Material* material = model.material ? model.material : Material::Default();
  return {{model.Asset(), material, model.Nodes().empty() ? nullptr : &model, model.Asset()->levels.at(level), mirrored,
           false},
          distance,
          {RowsOf(toWorld), model.tint}};
}

std::vector<std::span<const ModelPass::Item>> ModelPass::Batches(std::span<const Item> items) {
  std::vector<std::span<const Item>> batches;
  for (auto first = items.begin(); first != items.end();) {
    const auto end = std::find_if(first, items.end(), [&](const Item& item) { return item.look != first->look; });
    batches.emplace_back(first, end);
    first = end;
  }
  return batches;
}

void ModelPass::Prepare(const View& view, bool withShadows, bool shadowsFinishedLater) {
  _shadowMap.Forget();
  if (withShadows && view.sun) DrawShadowMap(view, shadowsFinishedLater);
  Gather(view);
}

void ModelPass::DrawShadowMap(const View& view, bool finishedLater) {
  std::vector<Item> casters;
  Bounds all;
  for (const Model* model : Model::AllEnabled()) {
    if (!model->castsShadow || !IsDrawn(*model, view)) continue;
    const Bounds bounds = model->WorldBounds();
    if (bounds.Empty() || glm::distance(bounds.Centre(), view.sun->Owner().Position()) > view.sun->shadowRadius)
      continue;
    all.Include(bounds);
    casters.push_back(MakeItem(*model, model->LevelCount() - 1, 0.0f));
  }
  if (casters.empty()) return;

  const Mat4 viewProjection = _shadowMap.Begin(all, view.toLight);
  for (const std::span<const Item> batch : Batches(casters)) {
    gl::Program& program = ProgramFor(kDepthOnly | (batch[0].look.posed ? kPosed : 0u));
    program.Use();
    program.Set("uViewProjection", viewProjection);
    Submit(program, batch, batch[0].look.range);
  }
  _shadowMap.End(!finishedLater);
}

void ModelPass::Gather(const View& view) {
  _opaque.clear();
  _blended.clear();
  for (const Model* model : Model::AllEnabled()) {
    if (!IsDrawn(*model, view)) continue;
    const Bounds bounds = model->WorldBounds();
    if (bounds.Empty() || !view.frustum.Touches(bounds)) continue;

    const Vec3 size = bounds.Size();
    const float height =
        view.ScreenHeight(std::max({size.x, size.y, size.z}), glm::distance(bounds.Centre(), view.eye));
    const int level = model->LevelAt(height);
    if (level < 0 || height < kSmallestVisible) continue;

    Item item = MakeItem(*model, level, DistanceTo(bounds, view.eye));
    const Material& material = *item.look.material;
    if (view.Clearness(item.distance * material.fog) < kFaintestVisible) continue;
    if (model->receivesShadow && !model->castsShadow) {
      model->Asset()->keepsShape = true;
      item.shadowArea = _shadowMap.Footprint(bounds, view.viewProjection);
      item.look.shadowed = !item.shadowArea.Empty();
      if (item.look.shadowed) item.area = AreaOnScreen(bounds, {}, view.viewProjection);
    }
    if (material.blend == Blend::Opaque) {
      _opaque.push_back(item);
    } else if (material.colour.a * model->tint.a > 0.0f) {
      _blended.push_back(item);
    }
  }
}

// Near things first, so that the depth test spares the shading of what they hide.
void ModelPass::DrawOpaque(const View& view) {
  std::ranges::sort(_opaque, {}, [](const Item& item) { return std::tie(item.look, item.distance); });
  std::vector<std::span<const Item>> batches = Batches(_opaque);
  std::ranges::sort(batches, {}, [](std::span<const Item> batch) { return batch[0].distance; });
  _inUse = nullptr;
  size_t part = kFirstHandOver;
  size_t notHandedOver = 0;
  for (const std::span<const Item> batch : batches) {
    Draw(view, batch);
    notHandedOver += TrianglesOf(batch);
    if (notHandedOver >= part) {
      glFlush();
      notHandedOver = 0;
      part *= 2;
    }
  }
}

void ModelPass::DrawBlended(const View& view) {
  std::ranges::stable_sort(_blended, std::greater{}, &Item::distance);
  _inUse = nullptr;
  for (const std::span<const Item> batch : Batches(_blended)) Draw(view, batch);
}

void ModelPass::DrawAlone(const View& view, const ModelAsset& asset, const Material& material, const Mat4& toWorld) {
  // Its flagstones are moved after the rest of its triangles, out of its nodes' ranges.
  if (asset.hasJoints) throw std::invalid_argument("a model drawn node by node cannot have flagstones");
  std::vector<ModelAsset::Range> seen;
  for (const ModelAsset::Node& node : asset.nodes) {
    if (node.range.indexCount == 0 || !view.frustum.Touches(node.bounds.Transformed(toWorld))) continue;
    if (!seen.empty() && seen.back().firstIndex + seen.back().indexCount == node.range.firstIndex) {
      seen.back().indexCount += node.range.indexCount;
    } else {
      seen.push_back(node.range);
    }
  }
  _inUse = nullptr;
  for (const ModelAsset::Range& range : seen) {
    const Item item{{&asset, &material, nullptr, range, false, false}, 0.0f, {RowsOf(toWorld), kWhite}};
    Draw(view, {&item, 1});
  }
}

// One triangle whose corners are one point.
std::span<const ModelPass::Item> ModelPass::Nowhere() {
  static const ModelAsset asset = [] {
    ModelAsset nowhere;
    nowhere.vertices.resize(1);
    nowhere.indices = {0, 0, 0};
    nowhere.levels = {{0, 3}};
    return nowhere;
  }();
  static const Item item{{&asset, Material::Default(), nullptr, asset.levels[0], false, false}, 0.0f, {}};
  return {&item, 1};
}

void ModelPass::ReadyShadowMap() {
  _shadowMap.Begin({Vec3(-1.0f), Vec3(1.0f)}, kUp);
  for (const unsigned posed : {0u, unsigned{kPosed}}) {
    gl::Program& program = ProgramFor(kDepthOnly | posed);
    program.Use();
    Submit(program, Nowhere(), Nowhere()[0].look.range);
  }
  _shadowMap.End(false);
  _shadowMap.Forget();
}

void ModelPass::Ready() {
  _inUse = nullptr;
  // Flagstones are never posed.
  for (unsigned features = 0; features < kDepthOnly; ++features) {
    for (const unsigned joints : {0u, unsigned{kJoints}}) {
      if ((features & kPosed) && joints) continue;
      gl::Program& program = ProgramFor(features | joints);
      program.Use();
      if (features & kShadowed) _shadowMap.Bind();
      Submit(program, Nowhere(), Nowhere()[0].look.range);
    }
  }
}

// The map darkens a small part of a large model, and the look-up costs more than all the rest of its pixels: the part
// that the map reaches is drawn with the look-up, and the rest of the model without, in strips around it.
void ModelPass::Draw(const View& view, std::span<const Item> batch) {
  const Look& look = batch[0].look;
  if (!look.shadowed) return Draw(view, batch, false);
  ScreenArea area;
  ScreenArea shadowArea;
  for (const Item& item : batch) {
    area.Include(item.area);
    shadowArea.Include(item.shadowArea);
  }
  const PixelBox all = PixelsOf(area, view.pixels);
  const PixelBox shadowed = PixelsOf(shadowArea.Intersection(area), view.pixels);
  if (shadowed.Size() >= all.Size() * kSplitAbove) return Draw(view, batch, true);

  const PixelBox pieces[] = {shadowed,
                             {all.min, {all.max.x, shadowed.min.y}},
                             {{all.min.x, shadowed.max.y}, all.max},
                             {{all.min.x, shadowed.min.y}, {shadowed.min.x, shadowed.max.y}},
                             {{shadowed.max.x, shadowed.min.y}, {all.max.x, shadowed.max.y}}};
  glEnable(GL_SCISSOR_TEST);
  if (Cut(view, batch, pieces)) {
    for (size_t piece = 0; piece < std::size(pieces); ++piece) {
      Scissor(pieces[piece]);
      Draw(view, batch, piece == 0, _cutRanges[piece], _cutBuffer.Id());
    }
  } else {
    Scissor(shadowed);
    Draw(view, batch, true);
    for (const PixelBox& strip : std::span(pieces).subspan(1)) {
      if (strip.Size() == 0) continue;
      Scissor(strip);
      Draw(view, batch, false);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

void ModelPass::Draw(const View& view, std::span<const Item> batch, bool shadowed) {
  Draw(view, batch, shadowed, batch[0].look.range, 0);
}

// A model's flagstones are drawn apart, with the shader that draws their joints, which the rest need not pay for.
void ModelPass::Draw(const View& view, std::span<const Item> batch, bool shadowed, const ModelAsset::Range& range,
                     GLuint indices) {
  const size_t plain = range.indexCount - range.jointedCount;
  if (plain > 0) Draw(view, batch, shadowed, {range.firstIndex, plain}, indices, 0);
  if (range.jointedCount > 0) {
    Draw(view, batch, shadowed, {range.firstIndex + plain, range.jointedCount}, indices, kJoints);
  }
}

void ModelPass::Draw(const View& view, std::span<const Item> batch, bool shadowed, const ModelAsset::Range& range,
                     GLuint indices, unsigned joints) {
  const Look& look = batch[0].look;
  gl::Program& program =
      ProgramFor((look.posed ? kPosed : 0u) | (shadowed ? kShadowed : 0u) | (view.spot ? kSpot : 0u) | joints);
  if (&program != std::exchange(_inUse, &program)) {
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    view.SetAir(program);
    view.SetLight(program);
    if (shadowed) {
      program.Set("uToShadow", _shadowMap.WorldToMap());
      _shadowMap.Bind();
    }
  }
  SetMaterial(program, *look.material, *look.asset);
  Submit(program, batch, range, indices);
}

// Each piece of the screen draws only the triangles that may reach into it, not all of the model's again: the driver
// shades the corners and sets up each triangle that it is given, and only then finds that it lies outside the
// scissor. The triangles keep their order, so the picture is the same.
bool ModelPass::Cut(const View& view, std::span<const Item> batch, std::span<const PixelBox> pieces) {
  const Look& look = batch[0].look;
  // The first upload keeps the shape.
  look.asset->BindMesh();
  const ModelAsset::Shape& shape = look.asset->KeptShape();
  const ModelAsset::Range& range = look.range;
  if (look.posed || shape.indices.size() < range.firstIndex + range.indexCount) return false;

  const size_t triangles = range.indexCount / 3;
  const bool culled = !look.material->twoSided;
  // The side that faces the viewer turns anticlockwise on the screen, unless the model is mirrored.
  const float facing = look.mirrored ? -1.0f : 1.0f;
  _triangleAreas.assign(triangles, ScreenArea{});
  for (const Item& item : batch) {
    const Mat4 toWorld = glm::transpose(
        Mat4(item.instance.rows[0], item.instance.rows[1], item.instance.rows[2], Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    const Mat4 toClip = view.viewProjection * toWorld;
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
      ScreenArea area;
      std::array<Vec2, 3> pixels;
      bool placed = true;
      for (size_t corner = 0; corner < 3; ++corner) {
        const uint32_t index = shape.indices[range.firstIndex + 3 * triangle + corner];
        const Vec4 clip = index < shape.positions.size() ? toClip * Vec4(shape.positions[index], 1.0f) : Vec4(0.0f);
        if (!(clip.w > kNearestCorner)) {
          area = {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
          placed = false;
          break;
        }
        pixels[corner] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixels;
        area.min = glm::min(area.min, pixels[corner]);
        area.max = glm::max(area.max, pixels[corner]);
      }
      // A triangle that plainly shows its back is culled by the driver, and need not be given it.
      if (culled && placed) {
        const Vec2 along = pixels[1] - pixels[0];
        const Vec2 across = pixels[2] - pixels[0];
        if ((along.x * across.y - along.y * across.x) * facing < -kPlainlyTurned) continue;
      }
      _triangleAreas[triangle].Include(area);
    }
  }

  _cut.clear();
  _cutRanges.clear();
  const size_t plain = (range.indexCount - range.jointedCount) / 3;
  for (const PixelBox& piece : pieces) {
    const Vec2 low = Vec2(piece.min) - kCutMargin;
    const Vec2 high = Vec2(piece.max) + kCutMargin;
    // The plain triangles first, then the flagstones, as in the model's own range.
    ModelAsset::Range& kept = _cutRanges.emplace_back(ModelAsset::Range{.firstIndex = _cut.size()});
    for (size_t triangle = 0; piece.Size() > 0 && triangle < triangles; ++triangle) {
      const ScreenArea& area = _triangleAreas[triangle];
      // Written so that a corner that is not a number keeps the triangle.
      if (area.max.x < low.x || area.min.x > high.x || area.max.y < low.y || area.min.y > high.y) continue;
      const auto corners = shape.indices.begin() + static_cast<std::ptrdiff_t>(range.firstIndex + 3 * triangle);
      _cut.insert(_cut.end(), corners, corners + 3);
      if (triangle >= plain) kept.jointedCount += 3;
    }
    kept.indexCount = _cut.size() - kept.firstIndex;
  }
  if (!_cutBuffer) _cutBuffer = gl::Handle(gl::Kind::Buffer);
  // Bound elsewhere than to the indices, which would rebind those of the vertex array in use.
  glBindBuffer(GL_COPY_WRITE_BUFFER, _cutBuffer.Id());
  glBufferData(GL_COPY_WRITE_BUFFER, std::span(_cut).size_bytes(), _cut.data(), GL_STREAM_DRAW);
  return true;
}

void ModelPass::Submit(gl::Program& program, std::span<const Item> batch, const ModelAsset::Range& range,
                       GLuint indices) {
  static constexpr int kFirstInstanceLocation = 4;
  static constexpr gl::Attribute kInstanceAttributes[] = {
      {4, GL_FLOAT, 0}, {4, GL_FLOAT, sizeof(Vec4)}, {4, GL_FLOAT, 2 * sizeof(Vec4)}, {4, GL_FLOAT, 3 * sizeof(Vec4)}};
  const Look& look = batch[0].look;
  if (look.posed) SetNodes(program, *look.posed);
  gl::Switch(GL_CULL_FACE, !look.material->twoSided);
  glFrontFace(look.mirrored ? GL_CW : GL_CCW);

  _instances.resize(batch.size());
  std::ranges::transform(batch, _instances.begin(), &Item::instance);
  look.asset->BindMesh();
  if (indices) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  if (!_instanceBuffer) _instanceBuffer = gl::Handle(gl::Kind::Buffer);
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, std::span(_instances).size_bytes(), _instances.data(), GL_STREAM_DRAW);
  gl::SetAttributes(kInstanceAttributes, sizeof(Instance), kFirstInstanceLocation, 1);

  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(range.firstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(batch.size()));
  if (indices) look.asset->RebindIndices();
  gl::CountDraw(range.indexCount / 3 * batch.size());
}

gl::Program& ModelPass::ProgramFor(unsigned features) {
  static constexpr std::pair<Feature, const char*> kDefines[] = {{kPosed, " POSED"},
                                                                 {kShadowed, " SHADOWED"},
                                                                 {kSpot, " SPOT"},
                                                                 {kDepthOnly, " DEPTH_ONLY"},
                                                                 {kJoints, " JOINTS"}};
  if (const auto found = _programs.find(features); found != _programs.end()) return found->second;
  std::string defines;
  for (const auto& [feature, define] : kDefines) {
    if (features & feature) defines += define;
  }
  return _programs.try_emplace(features, "model", defines).first->second;
}

}  // namespace vellora
