/*
 * Builds the solids behind the shape verbs, which FindShape looks up by name. Each maker reads its
 * sizes or points with ReadPoints and its named options from the same Arguments. Most then
 * describe the shape as a row of cross-sections that Loft joins: round shapes go through Revolve,
 * outlines through Thicken. Disc and Flagstone lay out their triangles directly, and Rock roughens
 * a subdivided icosahedron. Sizes that cannot work are refused by throwing.
 */
#include "kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <glm/gtx/spline.hpp>

namespace vellora::shapes {
namespace {

// Compared exactly: only an arc from 0 to 360 closes up. An arc of 90,450 covers as much but is
// built as an open strip.
constexpr Vec2 kWholeTurn(0, 360);

struct Point {
  Value value;
  Colour colour;
};

// A shape's plain values. A colour among them paints what follows; the first also paints what comes before it.
std::vector<Point> ReadPoints(Arguments& arguments, size_t least) {
  const std::vector<Value> values = arguments.Rest();
  const auto first = std::ranges::find(values, true, &Value::isColour);
  // For "1 red 2 blue 3" the points 1 and 2 come out red and 3 blue. Without a colour, everything
  // is white.
  Colour colour = first == values.end() ? Colour(1) : first->AsColour();
  std::vector<Point> points;
  for (const Value& value : values) {
    if (value.isColour) {
      colour = value.AsColour();
    } else {
      points.push_back({value, colour});
    }
  }
  if (points.size() < least) throw std::runtime_error(fmt::format("this shape needs {} size(s) or point(s)", least));
  return points;
}

// Measured from the second axis towards the first: 0 degrees is (0, 1) and 90 degrees is (1, 0).
// Callers rely on this for which way a shape faces and which way round its points run.
Vec2 Direction(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// Profiles and paths: x, y, z and radius, with the colour of the stretch that ends there.
struct Knot {
  Vec4 place;
  Colour colour;
};

// Puts a Catmull-Rom curve through the knots, `steps` pieces to each stretch, so 3 knots with 4
// steps give 9. One step returns the knots as they are. There must be at least one knot.
std::vector<Knot> Curved(const std::vector<Knot>& knots, int steps) {
  // Beyond either end the end knot is repeated, since the spline needs a neighbour on both sides
  // of a stretch.
  const auto at = [&](int index) { return knots[std::clamp<int>(index, 0, knots.size() - 1)].place; };
  std::vector<Knot> curve = {knots.front()};
  for (int i = 1; i < static_cast<int>(knots.size()); ++i) {
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.push_back({glm::catmullRom(at(i - 2), at(i - 1), at(i), at(i + 1), t), knots[i].colour});
    }
    // The knot itself is added rather than computed at t = 1, so the curve meets it exactly.
    curve.push_back(knots[i]);
  }
  return curve;
}

// Turns a profile of (radius, height) about y. A whole turn begins half a side in, so that a flat side faces forwards.
Solid Revolve(const std::vector<Knot>& profile, Arguments& arguments, Vec3 stretch = Vec3(1)) {
  const int sides = arguments.Count("sides", 8, 1);
  const Vec2 arc = arguments.Pair("arc", kWholeTurn);
  const float pleat = arguments.Number("pleat", 0), twist = arguments.Number("twist", 0);
  const bool whole = arc == kWholeTurn, capped = arguments.Number("caps", 1) != 0;
  std::vector<Section> sections;
  for (const Knot& knot : profile) {
    // Counted before this section is added, so the first is not turned. The twist applies per
    // section: 10 gives 0, 10, 20 degrees, and a finer curve therefore turns further in all.
    const float twisted = twist * static_cast<float>(sections.size());
    Section& section = sections.emplace_back(Section{{}, knot.colour});
    // An open arc needs one point more than it has sides, to hold its far end; a whole turn joins
    // back to its first point.
    for (int side = 0; side < sides + !whole; ++side) {
      // With 8 whole sides the points lie at 22.5, 67.5 degrees and so on, which leaves a flat
      // side centred on +z.
      const float angle = glm::mix(arc.x, arc.y, (side + (whole ? 0.5f : 0)) / sides) + twisted;
      // Odd points are drawn in, so a pleat of 0.2 alternates between the full radius and 0.8 of
      // it.
      const Vec2 out = Direction(angle) * knot.place.x * (1 - pleat * (side % 2));
      section.points.push_back(Vec3(out.x, knot.place.y, out.y) * stretch);
    }
  }
  return Loft(sections, !whole ? LoftKind::Strip : capped ? LoftKind::Capped : LoftKind::Tube);
}

Solid Lathe(Arguments& arguments) {
  std::vector<Knot> profile;
  for (const Point& point : ReadPoints(arguments, 2)) profile.push_back({{point.value.AsVec2(), 0, 0}, point.colour});
  return Revolve(Curved(profile, arguments.Count("curve", 1, 1)), arguments);
}

Solid Ball(Arguments& arguments) {
  const Point radii = ReadPoints(arguments, 1)[0];
  const int rings = arguments.Count("rings", 5, 1);
  const Vec2 latitudes = arguments.Pair("cut", {-90, 90});
  std::vector<Knot> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    // The angle is a latitude, so x is the height and y the radius on a unit sphere; the real
    // radii are applied as Revolve's stretch. A cut of 0,90 leaves the upper half.
    const Vec2 direction = Direction(glm::mix(latitudes.x, latitudes.y, static_cast<float>(ring) / rings));
    profile.push_back({{direction.y, direction.x, 0, 0}, radii.colour});
  }
  return Revolve(profile, arguments, radii.value.AsVec3());
}

Solid Ring(Arguments& arguments) {
  const std::vector<Point> sizes = ReadPoints(arguments, 2);
  const int facets = arguments.Count("facets", 4, 3);
  std::vector<Knot> profile;
  for (int facet = 0; facet <= facets; ++facet) {
    // The remainder brings the last knot back to exactly 0 degrees, so it matches the first and
    // the tube closes without a gap. Sizes 1 and 0.2 with 4 facets give the radii 1.2, 1, 0.8, 1,
    // 1.2.
    const Vec2 direction = Direction(360.0f * (facet % facets) / facets);
    const Vec2 out = Vec2(direction.y, direction.x) * sizes[1].value.AsVec2();
    profile.push_back({{sizes[0].value.AsNumber() + out.x, out.y, 0, 0}, sizes[0].colour});
  }
  Solid solid = Revolve(profile, arguments);
  std::erase_if(solid, [](const Face& face) { return face.column < 0; });  // the hole stays open
  return solid;
}

Solid Limb(Arguments& arguments) {
  std::vector<Knot> path;
  for (const Point& point : ReadPoints(arguments, 2)) path.push_back({point.value.AsVec4(), point.colour});
  path = Curved(path, arguments.Count("curve", 1, 1));
  const int sides = arguments.Count("sides", 6, 3);
  const Vec2 flat = arguments.Pair("flat", Vec2(1));
  std::vector<Section> sections;
  Vec3 across(1, 0, 0);
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction at a point runs from the point before it to the one after, or to the only
    // neighbour at an end. A path that doubles straight back to where it came from has no such
    // direction and is refused too.
    const Vec3 chord = path[std::min(i + 1, path.size() - 1)].place - path[i == 0 ? 0 : i - 1].place;
    if (glm::length(chord) == 0) throw std::runtime_error("a limb's points must differ");
    const Vec3 along = glm::normalize(chord);
    // Carrying the last section's axis along keeps the tube from twisting.
    if (std::abs(glm::dot(across, along)) > 0.99f)
      across = glm::cross(along, std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    // Takes out the part that lies along the limb, so the section stands square to the path. The
    // test above keeps what remains from being close to zero.
    across = glm::normalize(across - along * glm::dot(across, along));
    Section& section = sections.emplace_back(Section{{}, path[i].colour});
    for (int side = 0; side < sides; ++side) {
      // A curve can overshoot between two small radii and go below zero, which would turn the
      // section inside out; it is held at a point instead.
      const Vec2 out = Direction(360 * (side + 0.5f) / sides) * flat * std::max(path[i].place.w, 0.0f);
      section.points.push_back(Vec3(path[i].place) + across * out.x + glm::cross(across, along) * out.y);
    }
  }
  return Loft(sections, arguments.Number("caps", 1) != 0 ? LoftKind::Capped : LoftKind::Tube);
}

Solid Box(Arguments& arguments) {
  const Point size = ReadPoints(arguments, 1)[0];
  const Vec3 half = size.value.AsVec3() / 2.0f;
  const float bevel = arguments.Number("bevel", 0);
  const Vec2 taper = arguments.Pair("taper", Vec2(1));
  const auto section = [&](float y, float inset) {
    // Runs from 1 at the bottom to the full taper at the top, so the base keeps the given size.
    const Vec2 scale = glm::mix(Vec2(1), taper, 0.5f + y / (2 * half.y));
    Section made{{}, size.colour};
    for (int corner = 0; corner < 8; ++corner) {
      // Eight points, two for each upright edge, none of them on an axis, so every sign is 1 or
      // -1.
      const Vec2 direction = Direction(22.5f + 45.0f * corner), signs = glm::sign(direction);
      // Each of the two points gives way by the bevel along one side and by the inset along the
      // other. For a half size of 1 and a bevel of 0.1 they are (0.9, 1) and (1, 0.9) in the
      // middle sections. In the end sections, where the inset equals the bevel, both fall on (0.9,
      // 0.9).
      const Vec2 chamfer = std::abs(direction.x) < 0.5f ? Vec2(bevel, inset) : Vec2(inset, bevel);
      const Vec2 out = signs * (Vec2(half.x, half.z) - chamfer) * scale;
      made.points.emplace_back(out.x, y, out.y);
    }
    return made;
  };
  return Loft({section(-half.y, bevel), section(bevel - half.y, 0), section(half.y - bevel, 0), section(half.y, bevel)},
              LoftKind::Capped);
}

struct Outline {
  std::vector<Vec2> points;  // anticlockwise
  Colour colour;

  Vec2 Centre() const {
    Vec2 sum(0);
    for (const Vec2& point : points) sum += point;
    return sum / static_cast<float>(points.size());
  }

  // Moves a corner so that both its edges shift inwards by `distance`: on a square, the corner at
  // (1, 0) goes to (1 - d, d). Left of the direction of travel counts as inwards, hence the
  // anticlockwise order, and neighbouring points must differ for normalize to work. The lower
  // bound of 0.4 stops sharp tips from shooting far across the outline.
  Vec2 Inset(size_t index, float distance) const {
    const size_t count = points.size();
    const Vec2 in = glm::normalize(points[index] - points[(index + count - 1) % count]);
    const Vec2 out = glm::normalize(points[(index + 1) % count] - points[index]);
    return points[index] + Vec2(-in.y - out.y, in.x + out.x) * distance / std::max(1 + glm::dot(in, out), 0.4f);
  }

  // In x and y at depth z, drawn in by `inset` and then scaled towards the centre.
  Section At(float z, float inset = 0, float scale = 1) const {
    Section section{{}, colour};
    for (size_t i = 0; i < points.size(); ++i)
      section.points.emplace_back(glm::mix(Centre(), Inset(i, inset), scale), z);
    return section;
  }
};

Outline ReadOutline(Arguments& arguments) {
  const bool symmetric = arguments.Flag("sym");
  const std::vector<Point> points = ReadPoints(arguments, symmetric ? 2 : 3);
  std::vector<Knot> knots;
  for (const Point& point : points) knots.push_back({{point.value.AsVec2(), 0, 0}, point.colour});
  Outline outline{{}, points[0].colour};
  for (const Knot& knot : Curved(knots, arguments.Count("curve", 1, 1))) outline.points.emplace_back(knot.place);
  // Walks back over the given half and adds its mirror image. Points on the axis are their own
  // image and are left out: (0, 1), (1, 0), (0, -1) gain only (-1, 0). The start is fixed before
  // anything is added.
  for (size_t i = symmetric ? outline.points.size() : 0; i-- > 0;) {
    const Vec2 point = outline.points[i];
    if (point.x != 0) outline.points.emplace_back(-point.x, point.y);
  }
  // An outline that was written closed loses its repeated point, which the next check would
  // otherwise refuse.
  if (outline.points.front() == outline.points.back()) outline.points.pop_back();
  float area = 0;
  for (size_t i = 0; i < outline.points.size(); ++i) {
    const Vec2 a = outline.points[i], b = outline.points[(i + 1) % outline.points.size()];
    if (a == b) throw std::runtime_error("an outline's points must differ");
    // Twice the signed area, negative when the points run clockwise. Inset needs them the other
    // way round.
    area += a.x * b.y - a.y * b.x;
  }
  if (area < 0) std::ranges::reverse(outline.points);
  return outline;
}

Solid Thicken(const Outline& outline, Arguments& arguments) {
  const float half = arguments.Number("depth", 0) / 2;
  const float bevel = arguments.Number("bevel", 0), peak = arguments.Number("peak", 0);
  // With no depth and no peak there is nothing to join, so a single flat face is returned.
  if (half == 0 && peak == 0) return Fill(outline.At(0).points, outline.colour);
  // Any peak shrinks both end sections to the centre, making points instead of flat faces. A depth
  // of 0.4 and a bevel of 0.05 put the sections at -0.2, -0.15, 0.15 and 0.2; a bevel deeper than
  // half brings the shoulders together at 0.
  const float shoulder = std::max(half - bevel, 0.0f), scale = peak > 0 ? 0 : 1;
  return Loft({outline.At(-half - peak, bevel, scale), outline.At(-shoulder), outline.At(shoulder),
               outline.At(half + peak, bevel, scale)},
              LoftKind::Capped);
}

Solid Extrude(Arguments& arguments) { return Thicken(ReadOutline(arguments), arguments); }

// Alternates between the outer and the inner radius, so 5 points make 10 corners, 36 degrees
// apart, the first straight up. The angles run negative to give the anticlockwise order that
// Outline needs, since this outline does not pass through ReadOutline.
Solid Star(Arguments& arguments) {
  const Point radii = ReadPoints(arguments, 1)[0];
  const int corners = 2 * arguments.Count("points", 5, 2);
  Outline outline{{}, radii.colour};
  for (int i = 0; i < corners; ++i)
    outline.points.push_back(Direction(-360.0f * i / corners) * radii.value.AsVec2()[i % 2]);
  return Thicken(outline, arguments);
}

Solid Slab(Arguments& arguments) {
  const Outline outline = ReadOutline(arguments);
  const float depth = arguments.Number("depth", 1), bevel = arguments.Number("bevel", 0);
  // The top lies at height 0, drawn in by the bevel, and the rest hangs below it down to -depth.
  // The taper scales the bottom only.
  std::vector<Section> sections = {outline.At(-depth, 0, arguments.Number("taper", 1)), outline.At(-bevel),
                                   outline.At(0, bevel)};
  for (Section& section : sections) {
    for (Vec3& point : section.points) std::swap(point.y, point.z);
  }
  return Loft(sections, LoftKind::Capped);
}

Solid Disc(Arguments& arguments) {
  const Point radii = ReadPoints(arguments, 1)[0];
  const int sides = arguments.Count("sides", 8, 1);
  const Vec2 arc = arguments.Pair("arc", kWholeTurn);
  const Vec3 centre(0, 0, arguments.Number("dome", 0));
  const auto rim = [&](int side) {
    return Vec3(Direction(glm::mix(arc.x, arc.y, static_cast<float>(side) / sides)) * radii.value.AsVec2(), 0);
  };
  Solid solid;
  // A fan of triangles about the centre, which `dome` moves out along z. Taking the later rim
  // point first makes them run anticlockwise as seen from +z.
  for (int side = 0; side < sides; ++side) solid.push_back({{centre, rim(side + 1), rim(side)}, radii.colour, side});
  return solid;
}

// A flat stone facing +y, `joint=` the widths of the joints at its sides and at its ends (0 for none), `line=` of the
// lines inlaid along its left and right sides. Joints and lines are drawn on the stone rather than made of slivers of
// their own, so that far away they fade instead of breaking up: each triangle about the middle carries how far its
// points lie from the joint at its outer edge, and all of them how far they lie from the nearest line. With a line
// on both sides the middle lies where the two are as far, and the ends are cut there, so that each triangle measures
// from one line only.
Solid Flagstone(Arguments& arguments) {
  const Point size = ReadPoints(arguments, 1)[0];
  const Vec2 half = size.value.AsVec2() / 2.0f;
  const Vec2 joint = arguments.Pair("joint", Vec2(0.07f));
  const Vec2 line = arguments.Pair("line", Vec2(0));
  if (glm::any(glm::lessThan(glm::vec4(joint, line), glm::vec4(0))) ||
      joint.x / 2 + std::max(line.x, line.y) >= half.x || joint.y / 2 >= half.y) {
    throw std::runtime_error("a flagstone's joints and lines must be narrower than it");
  }
  const bool lines = line.x > 0 && line.y > 0;
  // Solves (middle + half.x) / line.x = (half.x - middle) / line.y. Half a width of 0.5 with lines
  // of 0.1 and 0.3 gives -0.25, which is 2.5 line widths from either side.
  const float middle = lines ? half.x * (line.x - line.y) / (line.x + line.y) : 0.0f;
  // Distance from the nearer lined side, counted in widths of its line: 0 at the stone's edge, 1
  // where the line ends.
  const auto lineRamp = [&](const Vec3& point) {
    float ramp = kNoLine;
    if (line.x > 0) ramp = std::min(ramp, (point.x + half.x) / line.x);
    if (line.y > 0) ramp = std::min(ramp, (half.x - point.x) / line.y);
    return ramp;
  };
  Solid solid;
  const Vec3 centre(middle, 0, 0);
  // Each edge from `from` to `to` is `reach` from the middle and its joint `width` wide.
  const auto add = [&](Vec3 from, Vec3 to, float reach, float width, int side) {
    // Counted in half joint widths, since the neighbouring stone draws the other half: a reach of
    // 0.5 and a width of 0.07 give about 14.3 at the middle, against 0 at the edge.
    const float ramp = width > 0 ? reach / (width / 2) : kNoJoint;
    const float farthest = std::max({lineRamp(centre), lineRamp(from), lineRamp(to)});
    // A real distance must stay below the values that stand for no joint and no line, or it would
    // be taken for one of them.
    if ((width > 0 && ramp >= kNoJoint) || (line != Vec2(0) && farthest >= kNoLine)) {
      throw std::runtime_error("a flagstone is too large for the width of its joints or lines");
    }
    const float edge = width > 0 ? 0.0f : kNoJoint;
    solid.push_back({{centre, from, to},
                     size.colour,
                     side,
                     {{ramp, lineRamp(centre)}, {edge, lineRamp(from)}, {edge, lineRamp(to)}}});
  };
  const Vec3 corners[] = {{half.x, 0, half.y}, {half.x, 0, -half.y}, {-half.x, 0, -half.y}, {-half.x, 0, half.y}};
  // At the sides the width takes in the line too, so half of it, joint.x / 2 + line.y, is the
  // strip that the two fill together.
  add(corners[0], corners[1], half.x - middle, joint.x + 2 * line.y, 0);
  for (const int end : {1, 3}) {
    const Vec3 from = corners[end], to = corners[(end + 1) % 4];
    if (!lines) {
      add(from, to, half.y, joint.y, end);
      continue;
    }
    // The nearest line changes at the middle, and one triangle across it could not carry both
    // slopes. With a single line or none there is no such change and the end stays whole.
    const Vec3 cut(middle, 0, from.z);
    add(from, cut, half.y, joint.y, end);
    add(cut, to, half.y, joint.y, end);
  }
  add(corners[2], corners[3], half.x + middle, joint.x + 2 * line.x, 2);
  return solid;
}

Solid Icosahedron(Colour colour) {
  std::vector<Section> sections;
  // The first and last rows shrink to the poles, and each row is turned 36 degrees against the one
  // before, so the bands between them form the 20 triangles.
  for (int row = 0; row < 4; ++row) {
    const Vec2 latitude = Direction(std::array{-90.0f, -26.6f, 26.6f, 90.0f}[row]);
    Section& section = sections.emplace_back(Section{{}, colour});
    for (int side = 0; side < 5; ++side) {
      const Vec2 out = Direction(72.0f * side - 36.0f * row) * latitude.y;
      section.points.emplace_back(out.x, latitude.x, out.y);
    }
  }
  return Facets(Loft(sections, LoftKind::Tube));
}

// Splits each triangle into four, so 20 become 80 and then 320. It expects three points to a face,
// all on the unit sphere, and pushes the new middles out onto it. Two faces that share an edge
// compute the same middle, so no cracks appear.
Solid Subdivided(const Solid& sphere) {
  Solid finer;
  for (const Face& face : sphere) {
    const std::vector<Vec3>& p = face.points;
    const std::vector<Vec3> middles = {glm::normalize(p[0] + p[1]), glm::normalize(p[1] + p[2]),
                                       glm::normalize(p[2] + p[0])};
    finer.push_back({middles, face.colour});
    for (int i = 0; i < 3; ++i) finer.push_back({{p[i], middles[i], middles[(i + 2) % 3]}, face.colour});
  }
  return finer;
}

Solid Rock(Arguments& arguments) {
  const Point radii = ReadPoints(arguments, 1)[0];
  const float rough = arguments.Number("rough", 0.3f), form = arguments.Number("form", 0);
  const Vec2 cut = arguments.Pair("cut", {-2, 2});
  // Moves the place where the noise is sampled, so each form gives a different rock and the same
  // form the same one.
  const Vec3 origin = 50.0f * Vec3(Hash({form, 1}), Hash({form, 2}), Hash({form, 3}));
  Solid solid = Icosahedron(radii.colour);
  for (int level = arguments.Count("detail", 0, 0); level > 0; --level) solid = Subdivided(solid);
  for (Face& face : solid) {
    for (Vec3& point : face.points) {
      // The shift depends only on the point and the origin, so copies of a corner in several faces
      // move together and the surface stays closed. The finer noise adds smaller bumps at 0.6 of
      // the strength.
      point *= 1 + rough * (glm::perlin(origin + point * 1.3f) + 0.6f * glm::perlin(origin + point * 3.7f));
      // The cut is in units of the radius, as the scaling comes after it: -0.2,2 flattens the base
      // 0.2 radii below the centre. At the default roughness the default cut is wide enough to
      // touch nothing.
      point.y = std::clamp(point.y, cut.x, cut.y);
      point *= radii.value.AsVec3();
    }
  }
  return solid;
}

constexpr std::pair<std::string_view, ShapeMaker> kShapes[] = {
    {"ball", Ball}, {"box", Box},   {"disc", Disc}, {"extrude", Extrude}, {"flagstone", Flagstone}, {"lathe", Lathe},
    {"limb", Limb}, {"ring", Ring}, {"rock", Rock}, {"slab", Slab},       {"star", Star},
};

}  // namespace

ShapeMaker FindShape(std::string_view name) {
  for (const auto& [shapeName, maker] : kShapes) {
    if (shapeName == name) return maker;
  }
  return nullptr;
}

}  // namespace vellora::shapes
