/*
 * Builds solids out of flat faces and turns them into coloured triangles. Loft joins
 * cross-sections with quads, closes the ends with Fill where asked and winds everything outwards.
 * Triangulate then roughens, places, smooths and colours a solid, in that order, since normals and
 * heights are meant as they are after placement. The winding of a face's points decides its
 * normal, so whatever mirrors or reverses a face has to keep the two in step.
 */
#include "solid.h"

#include <algorithm>
#include <limits>
#include <map>

#include "expression.h"

namespace vellora::shapes {
namespace {

constexpr float kSamePoint = 1e-5f;
// Compared with a unit normal's y, so a face looks up when it tilts less than about 53 degrees
// from level.
constexpr float kLooksUp = 0.6f;

// Sums a fan of triangles from the first point. The result points along the normal and is twice
// the area long; for a concave outline the surplus parts cancel.
Vec3 AreaVector(const std::vector<Vec3>& points) {
  Vec3 sum(0);
  for (size_t i = 2; i < points.size(); ++i) sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  return sum;
}

// Where a loft closes to a point, neighbouring corners coincide.
std::vector<Vec3> WithoutRepeats(std::vector<Vec3> points) {
  const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePoint; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  while (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

// Adds up signed pyramids between a middle point and the faces; a negative sum means that they
// wind inwards. Faces are turned all together or not at all, so they must already agree with one
// another.
void TurnOutwards(Solid& solid) {
  Vec3 centre(0);
  for (const Face& face : solid) centre += face.points[0] / static_cast<float>(solid.size());
  float volume = 0;
  for (const Face& face : solid) volume += glm::dot(face.points[0] - centre, AreaVector(face.points));
  if (volume >= 0) return;
  for (Face& face : solid) face.TurnOver();
}

bool IsEar(const std::vector<Vec3>& outline, const std::vector<Vec3>& ear, Vec3 normal) {
  const auto leftOf = [&](int edge, Vec3 point) {
    return glm::dot(glm::cross(ear[(edge + 1) % 3] - ear[edge], point - ear[edge]), normal);
  };
  const auto inside = [&](Vec3 point) {
    // The ear's own corners, and points equal to them, do not count. The slightly negative limit
    // makes a point on the ear's edge count as inside.
    return std::ranges::find(ear, point) == ear.end() &&
           std::min({leftOf(0, point), leftOf(1, point), leftOf(2, point)}) > -1e-7f;
  };
  // The corner must bulge outwards, and no other point of the outline may lie in the triangle that
  // is cut off.
  return leftOf(0, ear[2]) > 0 && std::ranges::none_of(outline, inside);
}

float Jitter(Vec3 at, float seed, float salt) { return Hash({at.x, at.y, at.z, seed, salt}) * 2 - 1; }

void Roughen(Solid& solid, const Finish& finish) {
  solid = Facets(solid);  // a displaced quad would not be flat
  for (Face& face : solid) {
    for (Vec3& p : face.points) {
      // The shift depends on where the point is and not on its face, so corners that coincide move
      // together and no cracks open.
      p += finish.noise * Vec3(Jitter(p, finish.seed, 1), Jitter(p, finish.seed, 2), Jitter(p, finish.seed, 3));
    }
  }
}

void Place(Solid& solid, const Mat4& placement) {
  for (Face& face : solid) {
    for (Vec3& point : face.points) point = placement * Vec4(point, 1);
    // A mirroring placement reverses the winding, which would turn the normals inwards.
    if (glm::determinant(placement) < 0) face.TurnOver();
  }
  // A face without area has no direction to normalise, so it goes before any normal is asked for.
  std::erase_if(solid, [](const Face& face) { return glm::length(AreaVector(face.points)) < 1e-10f; });
}

// The normals of the faces that meet at each point.
class Neighbours {
 public:
  explicit Neighbours(const Solid& solid) {
    for (const Face& face : solid) {
      for (const Vec3& point : face.points) _normals[Cell(point)].push_back(face.Normal());
    }
  }

  Vec3 Smoothed(Vec3 point, Vec3 normal, float degrees) const {
    // A trace of the face's own normal keeps the sum from being zero when none of the others
    // passes the test.
    Vec3 sum = normal * 1e-3f;
    for (const Vec3& other : _normals.at(Cell(point))) {
      // At 60 degrees the sides of a cube, 90 apart, stay sharp, while faces 30 apart blend.
      if (glm::dot(other, normal) > std::cos(glm::radians(degrees))) sum += other;
    }
    return glm::normalize(sum);
  }

 private:
  static std::array<long, 3> Cell(Vec3 p) {
    // Rounding to a grid lets corners match that differ only by rounding errors.
    return {std::lround(p.x * 4093), std::lround(p.y * 4093), std::lround(p.z * 4093)};
  }

  std::map<std::array<long, 3>, std::vector<Vec3>> _normals;
};

Vec2 HeightRange(const Solid& solid) {
  Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (const Face& face : solid) {
    for (const Vec3& point : face.points) range = {std::min(range.x, point.y), std::max(range.y, point.y)};
  }
  return range;
}

Colour ColourAt(const Face& face, float height, const Finish& finish) {
  // Faces that do not come from a loft's sides have column -1, and -1 % 2 is -1, so caps stay
  // without stripes.
  Colour colour = finish.stripe && face.column % 2 == 1 ? *finish.stripe : face.colour;
  if (finish.fade) colour = glm::mix(*finish.fade, colour, height);
  // Comes after stripe and fade because it replaces both.
  if (finish.top && face.Normal().y > kLooksUp) colour = *finish.top;
  const float brightness = 1 + finish.vary * Jitter(face.points[0] + face.points[2] * 3.0f, finish.seed, 4);
  return {Vec3(colour) * brightness, colour.a};
}

Triangle Reversed(Triangle triangle) {
  std::swap(triangle.corners[1], triangle.corners[2]);
  for (Vertex& corner : triangle.corners) corner.normal = -corner.normal;
  return triangle;
}

}  // namespace

Vec3 Face::Normal() const { return glm::normalize(AreaVector(points)); }

void Face::TurnOver() {
  std::ranges::reverse(points);
  std::ranges::reverse(ramps);
}

Solid Loft(const std::vector<Section>& sections, LoftKind kind) {
  Solid solid;
  const int count = static_cast<int>(sections.front().points.size());
  for (size_t row = 1; row < sections.size(); ++row) {
    const std::vector<Vec3>&low = sections[row - 1].points, &high = sections[row].points;
    // A strip has no column from its last point back to its first: 8 points make 7 faces a row,
    // against 8 for a closed loop.
    for (int column = 0; column < count - (kind == LoftKind::Strip); ++column) {
      const int next = (column + 1) % count;
      const auto points = WithoutRepeats({low[column], low[next], high[next], high[column]});
      if (points.size() >= 3) solid.push_back({points, sections[row].colour, column});
    }
  }
  if (kind == LoftKind::Capped) {
    const std::vector<Vec3>& first = sections.front().points;
    // The first cap is reversed so that it looks away from the last one, as TurnOutwards needs.
    std::ranges::move(Fill({first.rbegin(), first.rend()}, sections.front().colour), std::back_inserter(solid));
    std::ranges::move(Fill(sections.back().points, sections.back().colour), std::back_inserter(solid));
  }
  TurnOutwards(solid);
  return solid;
}

Solid Fill(const std::vector<Vec3>& outline, Colour colour) {
  Solid solid;
  std::vector<Vec3> rest = WithoutRepeats(outline);
  const Vec3 normal = glm::normalize(AreaVector(rest));
  // Cuts off one ear at a time and starts again from the first point, so an outline of 6 corners
  // gives 4 triangles. A full round without an ear ends the loop, whatever the outline.
  for (size_t i = 0; rest.size() >= 3 && i < rest.size();) {
    const std::vector<Vec3> ear = {rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
    if (IsEar(rest, ear, normal)) {
      solid.push_back({ear, colour});
      rest.erase(rest.begin() + i);
      i = 0;
    } else {
      ++i;
    }
  }
  return solid;
}

Solid Facets(const Solid& solid) {
  Solid facets;
  for (const Face& face : solid) {
    // A fan from the first point, which is right because faces are convex.
    for (size_t i = 2; i < face.points.size(); ++i) {
      Face& facet =
          facets.emplace_back(Face{{face.points[0], face.points[i - 1], face.points[i]}, face.colour, face.column});
      if (!face.ramps.empty()) facet.ramps = {face.ramps[0], face.ramps[i - 1], face.ramps[i]};
    }
  }
  return facets;
}

std::vector<Triangle> Triangulate(Solid solid, const Finish& finish, const Mat4& placement) {
  // Done before placement, so the noise is measured in the solid's own units and scales with it.
  if (finish.noise > 0) Roughen(solid, finish);
  Place(solid, placement);
  const Neighbours neighbours(solid);
  const Vec2 heights = HeightRange(solid);
  std::vector<Triangle> triangles;
  for (const Face& face : solid) {
    const Vec3 normal = face.Normal();
    const auto corner = [&](size_t index) {
      const Vec3 point = face.points[index];
      // Runs from 0 at the bottom to 1 at the top; the lower limit keeps a level solid from
      // dividing by zero.
      const float height = (point.y - heights.x) / std::max(heights.y - heights.x, kSamePoint);
      const Vec2 ramp = face.ramps.empty() ? Vec2(kNoJoint, kNoLine) : face.ramps[index];
      return Vertex{point, finish.smooth > 0 ? neighbours.Smoothed(point, normal, finish.smooth) : normal,
                    ColourAt(face, height, finish), ramp.x, ramp.y};
    };
    for (size_t i = 2; i < face.points.size(); ++i) {
      triangles.push_back({{corner(0), corner(i - 1), corner(i)}, finish.material});
      // Gives the back a triangle of its own, with its normals turned round for the lighting.
      if (finish.twoSided) triangles.push_back(Reversed(triangles.back()));
    }
  }
  return triangles;
}

}  // namespace vellora::shapes
