/*
 * Renders triangles in software, with a depth buffer, one shadow map and two samples along each
 * side of a pixel. Photograph first settles the span and the point looked at, because the camera's
 * distance and the shadow map's scale are both derived from them. The camera then fills the film
 * with sky, records the depths of opaque triangles, shades those that remain visible and blends
 * the see-through ones over them. Averaging the samples gives the final size, and bloom is added
 * to that.
 */
#include "picture.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <limits>

namespace vellora::shapes {
namespace {

constexpr int kSamples = 2;  // along each side of a pixel
constexpr float kFar = std::numeric_limits<float>::max();

// Pixel x and y, and the distance along the view.
using Projected = std::array<Vec3, 3>;

// Calls visit(index, weights) for each pixel whose centre the triangle covers, if it faces the viewer.
void Rasterise(const Projected& p, glm::ivec2 size, auto&& visit) {
  // Twice the signed area of a, b, c; its sign tells on which side of the line from a to b the
  // point c lies.
  const auto edge = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const float area = edge(p[0], p[1], p[2]);
  // Written as a negation so that an area of NaN is turned away too.
  if (!(area > 0)) return;
  // The limits reach one past the picture on either side, so a triangle wholly outside it gives an
  // empty range: beyond the left edge, low.x is 0 and high.x is -1.
  const glm::ivec2 low = glm::clamp(Vec2(glm::min(p[0], glm::min(p[1], p[2]))), Vec2(0), Vec2(size));
  const glm::ivec2 high = glm::clamp(Vec2(glm::max(p[0], glm::max(p[1], p[2]))), Vec2(-1), Vec2(size - 1));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 centre(x + 0.5f, y + 0.5f);
      const Vec3 weights(edge(p[1], p[2], centre), edge(p[2], p[0], centre), edge(p[0], p[1], centre));
      // The three add up to the area, so the division makes them add up to 1.
      if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) visit(y * size.x + x, weights / area);
    }
  }
}

// The columns are the right, up and forward axes as the picture uses them. A vector times this
// matrix gives its coordinates along those axes, and the matrix times coordinates leads back.
glm::mat3 Facing(Vec2 pitchAndYaw) { return glm::mat3_cast(FromEuler(Vec3(pitchAndYaw, 0))); }

bool IsOpaque(const Triangle& triangle) {
  return std::ranges::all_of(triangle.corners, [](const Vertex& corner) { return corner.colour.a > 0.99f; });
}

void FrameWhole(const std::vector<Triangle>& triangles, Shot& shot) {
  const glm::mat3 axes = Facing(shot.view);
  Vec3 low(kFar), high(-kFar);
  for (const Triangle& triangle : triangles) {
    for (const Vertex& corner : triangle.corners) {
      low = glm::min(low, corner.position * axes);
      high = glm::max(high, corner.position * axes);
    }
  }
  const Vec3 centre = (low + high) / 2.0f;
  // Added rather than assigned, so a `look` given with a span of 0 shifts the picture away from
  // the subject's centre.
  shot.look += axes * centre;
  for (const Triangle& triangle : triangles) {
    for (const Vertex& corner : triangle.corners) {
      const Vec3 p = corner.position * axes - centre;
      // Widths are converted to the height they call for: in a picture twice as wide as high, x
      // counts half.
      const float reach = std::max(std::abs(p.y), std::abs(p.x) * shot.size.y / shot.size.x);
      // The view is span + 2 * z * tan(fov / 2) high at depth z from the centre, so nearer points
      // need a larger span. With a fov of 22 and a margin of 1.06, a reach of 1 at z = -0.5 needs
      // 2 * (1.06 + 0.097), about 2.31.
      shot.span = std::max(shot.span, 2 * (shot.margin * reach - p.z * std::tan(glm::radians(shot.fov / 2))));
    }
  }
}

// What the sun reaches, near the middle of the picture.
class Shadows {
 public:
  // Keeps the depth of the nearest opaque surface for each texel of a square seen along the
  // sunlight. The square is 2.2 times the picture's longer side: a span of 2 at 256 by 256 gives
  // 512 texels of 4.4 / 512 each. Glowing and see-through triangles cast no shadow.
  Shadows(const std::vector<Triangle>& triangles, const Shot& shot)
      : _axes(Facing(shot.sun)),
        _centre(shot.look),
        _side(shot.size.x * 2),
        _texel(2.2f * shot.span * std::max(shot.size.x, shot.size.y) / shot.size.y / _side),
        _depths(_side * _side, kFar) {
    for (const Triangle& triangle : triangles) {
      if (!IsOpaque(triangle) || triangle.material.glow >= 1) continue;
      Projected p;
      for (int i = 0; i < 3; ++i) p[i] = Project(triangle.corners[i].position);
      Rasterise(p, glm::ivec2(_side), [&](int index, Vec3 weights) {
        // Weights may be applied to depths directly because this projection is parallel; the
        // camera's needs a correction.
        _depths[index] = std::min(_depths[index], glm::dot(weights, Vec3(p[0].z, p[1].z, p[2].z)));
      });
    }
  }

  float Light(Vec3 position, Vec3 normal) const {
    // Moving off the surface, together with the two texels of slack below, keeps a face from
    // shadowing itself.
    const Vec3 p = Project(position + normal * _texel * 2.5f);
    // Beyond the map everything is lit. The border also keeps the 3 by 3 neighbourhood inside the
    // array.
    if (std::min(p.x, p.y) < 2 || std::max(p.x, p.y) > _side - 3) return 1;
    float light = 0;
    const Vec2 fraction = glm::fract(Vec2(p));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        // Along each axis the weights are 1 - f, 1 and f, which add up to 2, so dividing by 4
        // makes the nine add up to 1 and the shadow's edge moves smoothly between texels.
        const float weight = Vec3(1 - fraction.x, 1, fraction.x)[x] * Vec3(1 - fraction.y, 1, fraction.y)[y] / 4;
        const int index = (static_cast<int>(p.y) + y - 1) * _side + static_cast<int>(p.x) + x - 1;
        if (_depths[index] > p.z - _texel * 2) light += weight;
      }
    }
    return light;
  }

 private:
  Vec3 Project(Vec3 position) const {
    const Vec3 p = (position - _centre) * _axes;
    return {_side / 2.0f + p.x / _texel, _side / 2.0f - p.y / _texel, p.z};
  }

  glm::mat3 _axes;
  Vec3 _centre;
  int _side;
  float _texel;
  std::vector<float> _depths;
};

class Camera {
 public:
  // The distance is where the field of view spans exactly shot.span: 2 units at 22 degrees put the
  // camera about 5.14 away. The shot is kept by reference and must outlive the camera.
  Camera(const std::vector<Triangle>& triangles, const Shot& shot)
      : _shot(shot),
        _axes(Facing(shot.view)),
        _toSun(-Facing(shot.sun)[2]),
        _sunlight(ToLinear(shot.sunlight)),
        _shade(ToLinear(shot.shade)),
        _distance(shot.span / 2 / std::tan(glm::radians(shot.fov / 2))),
        _shadows(triangles, shot),
        _film(shot.size * kSamples),
        _depths(_film.pixels.size(), kFar) {}

  Image Expose(const std::vector<Triangle>& triangles) {
    for (int y = 0; y < _film.size.y; ++y) std::fill_n(&_film.At(0, y), _film.size.x, SkyAt(y));
    std::vector<const Triangle*> clear;
    for (const Triangle& triangle : triangles) {
      if (IsOpaque(triangle)) {
        // Cover lets through only what is no farther than the stored depth, so plain assignment
        // leaves the nearest.
        Cover(triangle, [&](int index, float depth, Vec3) { _depths[index] = depth; });
      } else {
        clear.push_back(&triangle);
      }
    }
    // With the depths known, only what is seen gets shaded.
    for (const Triangle& triangle : triangles) {
      if (IsOpaque(triangle)) Paint(triangle);
    }
    // Blending depends on order, so the farthest go first, judged by their first corner. They
    // store no depth and thus do not hide each other.
    std::ranges::stable_sort(clear, std::greater(),
                             [&](const Triangle* t) { return Project(t->corners[0].position).z; });
    for (const Triangle* triangle : clear) Paint(*triangle);
    return Develop();
  }

 private:
  Colour SkyAt(int row) const { return Gradient(_shot.sky, static_cast<float>(row) / _film.size.y); }

  Vec3 Project(Vec3 position) const {
    const Vec3 p = (position - _shot.look) * _axes + Vec3(0, 0, _distance);
    return {Vec2(_film.size) / 2.0f + Vec2(p.x, -p.y) * (_distance / p.z * _film.size.y / _shot.span), p.z};
  }

  // Calls visit(index, depth, weights) wherever nothing opaque hides the triangle.
  void Cover(const Triangle& triangle, auto&& visit) {
    Projected p;
    for (int i = 0; i < 3; ++i) p[i] = Project(triangle.corners[i].position);
    const Vec3 depths(p[0].z, p[1].z, p[2].z);
    // Dividing by a depth near or below zero would throw corners across the picture, so a triangle
    // that comes this close is dropped whole.
    if (std::min({depths.x, depths.y, depths.z}) < _distance / 100) return;
    Rasterise(p, _film.size, [&](int index, Vec3 weights) {
      // Across the picture it is 1 / depth that changes evenly. Halfway between corners at depths
      // 1 and 3, the weights 0.5 and 0.5 become 0.75 and 0.25, at depth 1.5.
      weights /= depths;
      const float depth = 1 / (weights.x + weights.y + weights.z);
      // The slack lets a surface pass against its own depth when it is painted.
      if (depth <= _depths[index] * 1.000001f) visit(index, depth, weights * depth);
    });
  }

  void Paint(const Triangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    const glm::mat3 positions(a.position, b.position, c.position), normals(a.normal, b.normal, c.normal);
    const glm::mat3 colours(ToLinear(a.colour), ToLinear(b.colour), ToLinear(c.colour));
    const float glow = std::min(triangle.material.glow, 1.0f);
    Cover(triangle, [&](int index, float depth, Vec3 weights) {
      const Vec3 light = glm::mix(LightAt(positions * weights, glm::normalize(normals * weights)), Vec3(1), glow);
      Vec3 colour = glm::convertLinearToSRGB(glm::min(colours * weights * light, 1.0f));
      // Fog starts at the distance of `look`: with a density of 0.5, a point 2 units beyond keeps
      // exp(-1), about 37%, of its colour. Full glow shines through undimmed.
      const float clearness = std::exp(-_shot.fog * (1 - glow) * std::max(depth - _distance, 0.0f));
      colour = glm::mix(Vec3(SkyAt(index / _film.size.x)), colour, clearness);
      const float opacity = glm::dot(weights, Vec3(a.colour.a, b.colour.a, c.colour.a));
      _film.pixels[index] = Over({colour, std::min(opacity, 1.0f)}, _film.pixels[index]);
    });
  }

  Vec3 LightAt(Vec3 position, Vec3 normal) const {
    // Full shadow still leaves a quarter of the direct light, so shapes stay readable there.
    const float direct =
        std::max(glm::dot(normal, _toSun), 0.0f) * glm::mix(0.25f, 1.0f, _shadows.Light(position, normal));
    // Grows towards outlines, where the normal is square to the view, and is stronger on surfaces
    // that look up.
    const float rim = std::pow(1 - std::abs(glm::dot(normal, _axes[2])), 3.0f) * (0.35f + 0.25f * normal.y);
    return _shade * (1 + 0.3f * normal.y) + _sunlight * (direct + rim);
  }

  Image Develop() const {
    Image image(_shot.size);
    for (int y = 0; y < image.size.y; ++y) {
      for (int x = 0; x < image.size.x; ++x) {
        Colour sum(0);
        for (int i = 0; i < kSamples * kSamples; ++i) {
          const Colour sample = _film.At(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
          // Colours count by their opacity, so empty samples do not darken an edge: one opaque red
          // sample among four gives pure red at an alpha of 0.25.
          sum += Colour(Vec3(sample), 1) * sample.a;
        }
        if (sum.a > 0) image.At(x, y) = {Vec3(sum) / sum.a, sum.a / (kSamples * kSamples)};
      }
    }
    return image;
  }

  const Shot& _shot;
  glm::mat3 _axes;
  Vec3 _toSun, _sunlight, _shade;
  float _distance;
  Shadows _shadows;
  Image _film;
  std::vector<float> _depths;
};

// Averages along each row and turns rows into columns, so that two calls blur both ways.
Image BlurAndTranspose(const Image& image, int radius) {
  Image blurred({image.size.y, image.size.x});
  for (int y = 0; y < image.size.y; ++y) {
    const auto at = [&](int x) { return image.At(std::clamp(x, 0, image.size.x - 1), y); };
    Colour sum(0);
    for (int x = -radius; x <= radius; ++x) sum += at(x);
    for (int x = 0; x < image.size.x; ++x) {
      blurred.At(y, x) = sum / (2.0f * radius + 1);
      // The window slides by one pixel, so the cost does not grow with the radius.
      sum += at(x + radius + 1) - at(x - radius);
    }
  }
  return blurred;
}

void Bloom(Image& image, float strength) {
  Image glare = image;
  for (Colour& pixel : glare.pixels) pixel *= glm::smoothstep(0.7f, 1.0f, (pixel.r + pixel.g + pixel.b) / 3);
  // The number of passes must be even, or the glare would end up transposed. Six make three blurs
  // each way.
  for (int pass = 0; pass < 6; ++pass) glare = BlurAndTranspose(glare, image.size.y / 24);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // Adds a share of what is missing to white, so a channel at 0.5 with a glare of 0.4 becomes
    // 0.7. Alpha stays as it was.
    image.pixels[i] += (1.0f - image.pixels[i]) * Colour(Vec3(glare.pixels[i]) * strength, 0);
  }
}

}  // namespace

Image Photograph(const std::vector<Triangle>& triangles, Shot shot) {
  if (shot.span <= 0) FrameWhole(triangles, shot);
  Image image = Camera(triangles, shot).Expose(triangles);
  if (shot.bloom > 0) Bloom(image, shot.bloom);
  return image;
}

}  // namespace vellora::shapes
