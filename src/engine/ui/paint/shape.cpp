#include "engine/ui/paint/shape.h"

#include <algorithm>
#include <numbers>

#include "engine/ui/paint/mesh.h"

namespace vellora::ui {
namespace {

constexpr int kMostCornerSteps = 20;
constexpr float kGlossInset = 4;
constexpr float kGlossShare = 0.48f;

// How strong a shadow is at a share of its width.
constexpr Vec2 kShadowFalloff[] = {{0, 1}, {0.3f, 0.45f}, {0.65f, 0.12f}, {1, 0}};

// A straight gradient across a box.
struct Wash {
  Vec4 from{0};
  Vec4 to{0};
  Box box;
  bool sideways = false;

  Wash() = default;
  explicit Wash(Vec4 colour) : from(colour), to(colour), box{Vec2(0), Vec2(1)} {}
  Wash(Colour first, Colour last, Box across, bool toTheRight)
      : from(Premultiplied(first)), to(Premultiplied(last)), box(across), sideways(toTheRight) {}

  Vec4 At(Vec2 point) const {
    if (from == to) return from;
    const Vec2 share = glm::clamp((point - box.min) / box.Size(), 0.0f, 1.0f);
    return glm::mix(from, to, sideways ? share.x : 1 - share.y);
  }
};

using Loop = std::vector<Vertex>;

// A rounded rectangle from which loops of equal length are taken, further in or out, to be joined by bands.
class Contour {
 public:
  Contour(Box box, float radius, float pixel, float reach = 0)
      : _box(box),
        _radius(std::min({radius, box.Size().x / 2, box.Size().y / 2})),
        _steps(std::clamp(static_cast<int>(std::sqrt((_radius + reach) / pixel) * 1.4f), 0, kMostCornerSteps)) {}

  bool HasCornersOf(const Contour& other) const { return _radius == other._radius && _steps == other._steps; }

  Loop At(float distance, const Wash& wash, Vec2 shift = Vec2(0)) const {
    distance = std::max(distance, -std::min(_box.Size().x, _box.Size().y) / 2);
    const float radius = _steps == 0 ? 0 : std::max(_radius + distance, 0.0f);
    const Box centres = _box.Grown(distance - radius);
    Loop loop;
    loop.reserve(size_t{4} * (_steps + 1));
    int quarter = 0;
    for (const Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
      for (int step = 0; step <= _steps; ++step) {
        const float angle = (quarter + step / std::max(1.0f, 1.0f * _steps)) * std::numbers::pi_v<float> / 2;
        const Vec2 point = centres.At(corner) + radius * Vec2(std::cos(angle), std::sin(angle)) + shift;
        loop.push_back({point, wash.At(point)});
      }
      ++quarter;
    }
    return loop;
  }

 private:
  Box _box;
  float _radius;
  int _steps;
};

void AddBand(Mesh& mesh, const Loop& inner, const Loop& outer) {
  for (size_t i = 0; i < inner.size(); ++i) {
    const size_t next = (i + 1) % inner.size();
    mesh.AddQuad(inner[i], outer[i], outer[next], inner[next]);
  }
}

// In level strips rather than a fan, whose long slivers a software rasteriser would visit tile by tile.
void AddFace(Mesh& mesh, const Loop& loop) {
  const size_t half = loop.size() / 2;
  const auto right = [&](size_t row) { return loop[(half / 2 + loop.size() - 1 - row) % loop.size()]; };
  const auto left = [&](size_t row) { return loop[half / 2 + row]; };
  for (size_t row = 0; row + 1 < half; ++row) mesh.AddQuad(left(row), right(row), right(row + 1), left(row + 1));
}

void AddFilled(Mesh& mesh, const Contour& contour, const Wash& wash, float pixel) {
  const Loop face = contour.At(-pixel / 2, wash);
  AddFace(mesh, face);
  AddBand(mesh, face, contour.At(pixel / 2, Wash()));
}

void AddShadow(Mesh& mesh, const Shape& shape, Box box, float pixel) {
  const Contour contour(box, shape.radius, pixel, shape.shadow / 2);
  const Vec4 colour = Premultiplied(shape.shadowColour);
  Loop inner = contour.At(-pixel / 2, Wash());
  for (const Vec2 stop : kShadowFalloff) {
    Loop outer = contour.At(pixel / 2 + shape.shadow * stop.x, Wash(colour * stop.y), shape.shadowOffset * stop.x);
    AddBand(mesh, inner, outer);
    inner = std::move(outer);
  }
}

void AddOutline(Mesh& mesh, const Shape& shape, Box box, float pixel) {
  const Contour contour(box, shape.radius, pixel);
  const Wash wash(Premultiplied(shape.outlineColour));
  const float width = std::max(shape.outline, pixel);
  const Loop inner = contour.At(pixel / 2 - width, wash);
  const Loop outer = contour.At(-pixel / 2, wash);
  AddBand(mesh, contour.At(-pixel / 2 - width, Wash()), inner);
  AddBand(mesh, inner, outer);
  AddBand(mesh, outer, contour.At(pixel / 2, Wash()));
}

// Under a face that hides it, only the rest of the lip is drawn: the band between the face and the lip's edge. Both
// have the same corners and the same top, so the band is the strip below the face and its two lower corners.
void AddLip(Mesh& mesh, const Shape& shape, Box box, Box face, float pixel, bool faceHides) {
  const Contour whole(box, shape.radius, pixel);
  const Contour covered(face, shape.radius, pixel);
  if (!faceHides || shape.radius <= 0 || face.Empty() || !whole.HasCornersOf(covered)) {
    AddRoundedBox(mesh, box, shape.radius, shape.lipColour, pixel);
    return;
  }
  const Wash wash(Premultiplied(shape.lipColour));
  const Loop edge = whole.At(-pixel / 2, wash);
  AddBand(mesh, covered.At(-pixel / 2, wash), edge);
  AddBand(mesh, edge, whole.At(pixel / 2, Wash()));
}

void AddGloss(Mesh& mesh, const Shape& shape, Box face, float pixel) {
  Box sheen = face.Grown(-kGlossInset);
  sheen.min.y = sheen.At({0, 1 - kGlossShare}).y;
  if (sheen.Empty()) return;
  const Wash wash(Colour(1, 1, 1, shape.gloss * 1.6f), Colour(1, 1, 1, shape.gloss * 0.3f), sheen, false);
  AddFilled(mesh, Contour(sheen, std::max(shape.radius - kGlossInset, 0.0f), pixel), wash, pixel);
}

}  // namespace

void AddShape(Mesh& mesh, const Shape& shape, Box box, float pixel, float alpha) {
  if (box.Empty()) return;
  if (shape.shadow > 0) AddShadow(mesh, shape, box, pixel);
  const Box face = box.Inset({.bottom = shape.lip});
  const bool faceHides = alpha >= 1 && shape.background.a >= 1 && shape.backgroundTo.a >= 1;
  if (shape.lip > 0) AddLip(mesh, shape, box, face, pixel, faceHides);

  if (!face.Empty() && (shape.background.a > 0 || shape.backgroundTo.a > 0)) {
    const Wash wash(shape.background, shape.backgroundTo, face, shape.sideways);
    const Contour contour(face, shape.radius, pixel);
    // A square panel often meets the screen's edge or another panel, where a soft edge would show as a seam.
    shape.radius > 0 ? AddFilled(mesh, contour, wash, pixel) : AddFace(mesh, contour.At(0, wash));
  }
  if (shape.gloss > 0) AddGloss(mesh, shape, face, pixel);
  if (shape.outline > 0) AddOutline(mesh, shape, box, pixel);
}

void AddRoundedBox(Mesh& mesh, Box box, float radius, Colour colour, float pixel) {
  if (!box.Empty()) AddFilled(mesh, Contour(box, radius, pixel), Wash(Premultiplied(colour)), pixel);
}

}  // namespace vellora::ui
