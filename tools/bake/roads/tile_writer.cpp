/*
 * Builds the XML tree of one road tile. The constructor makes the root and a group for each sort
 * of part, and the public methods append objects to these through Place, which writes name,
 * position and rotation. Ground pieces start at their entry edge and carry both a surface kind and
 * a collider, except for bends, whose model and colliders are separate objects. Calls simply add
 * up in the order they are made, and Text gives the result.
 */
#include "bake/roads/tile_writer.h"

#include <vector>

namespace vellora::bake::roads {
namespace {

constexpr int kBendColliders = 8;

Element Group(Element root, const char* name) { return root.Add("Object").Set("name", name); }

// The kind that has to be stretched or squeezed least.
int NearestStraight(const SurfaceFamily& family, float length) {
  // The logarithm weighs stretching and squeezing alike: double and half the length are equally
  // bad. A length of 26 picks the 30 piece, or the 20 piece in a family that has no 30.
  const auto distortion = [&](int index) { return std::abs(std::log(length / ((index + 1) * kSlabUnit))); };
  // Index 0 is taken without a null check, so every family needs a straight of one unit.
  int best = 0;
  for (int index = 1; index < std::ssize(family.straights); ++index) {
    if (family.straights[index] && distortion(index) < distortion(best)) best = index;
  }
  return best;
}

}  // namespace

TileWriter::TileWriter()
    : _root(Element(_document).Add("Object").Set("component", "RoadModel").SetFlag("randomCoin", false)),
      _ground(Group(_root, "ground")),
      _zones(Group(_root, "zones")),
      _props(Group(_root, "props")),
      _coins(Group(_root, "formations")),
      _pickups(Group(_root, "pickups")),
      _magnets(Group(_root, "magnets")) {}

Element TileWriter::Place(Element parent, const std::string& name, const Spot& at, float roll) {
  Element object = parent.Add("Object").Set("name", name).Set("position", at.position);
  // The rotation is left out when there is none to write.
  return at.yaw == 0 && roll == 0 ? object : object.Set("rotation", Vec3(0, at.yaw, roll));
}

Element TileWriter::Ground(const Spot& start, const char* kind) {
  // Spots lie at the height of the runner's centre, so ground goes one unit lower.
  return Place(_ground, "slab", start.OnGround())
      .Set("tag", "Ground")
      .Set("component", "PathModel Collider")
      .Set("surface", kind);
}

void TileWriter::Slab(const Spot& start, const char* kind, Vec2 modelSize, Vec2 size) {
  // Scale stretches the model to the wanted size, while the collider is given in model units. A
  // road 9 wide from a model 6 wide has scale 1.5 and collider width 6.
  Ground(start, kind)
      .Set("scale", Vec3(size.x / modelSize.x, 1, size.y / modelSize.y))
      .Set("size", Vec3(modelSize.x, kSlabThickness, modelSize.y))
      .Set("centre", Vec3(0, -kSlabThickness / 2, modelSize.y / 2));
}

void TileWriter::Shaped(const Spot& start, const char* kind, std::span<const Vec2> edge, float stretch) {
  std::vector<Vec3> corners;
  for (const Vec2& point : edge) {
    // Each edge point gives four corners, left and right, top and bottom, so the 4 points of a pad
    // become 16. A hull has no dents, so the outline must be convex.
    for (const float x : {-point.x, point.x}) {
      for (const float y : {0.0f, -kSlabThickness}) corners.emplace_back(x, y, point.y);
    }
  }
  Ground(start, kind).Set("scale", Vec3(stretch, 1, 1)).Set("shape", "hull").Set("points", corners, "  ");
}

void TileWriter::Straight(const Spot& start, const SurfaceFamily& family, float length) {
  constexpr float kLongestPiece = 6.2f * kSlabUnit;
  // Pieces are at most 62 long, which stretches the longest model by 1.24 at most. A length of 100
  // becomes two pieces of 50, and a length of 0 lays nothing.
  const int pieces = static_cast<int>(std::ceil(length / kLongestPiece));
  const float each = length / pieces;
  const int kind = NearestStraight(family, each);
  for (int piece = 0; piece < pieces; ++piece) {
    Slab(start.Ahead(piece * each), family.straights[kind], {family.modelWidth, (kind + 1) * kSlabUnit},
         {family.width, each});
  }
}

void TileWriter::Pad(const Spot& start, const SurfaceFamily& family) {
  const float end = family.modelWidth / 2, swell = family.modelSwell / 2;
  const Vec2 edge[] = {{end, 0}, {swell, kPadSwellFrom}, {swell, kPadSwellTo}, {end, kPadLength}};
  // The outline is in model units and only its width is stretched: for a road 9 wide, the swell of
  // 9.6 becomes 14.4.
  Shaped(start, family.pad, edge, family.width / family.modelWidth);
}

void TileWriter::Taper(const Spot& start, float fromWidth, float toWidth) {
  const Vec2 edge[] = {{fromWidth / 2, 0}, {toWidth / 2, kSlabUnit}};
  // The corners already have their real widths, hence a stretch of 1.
  Shaped(start, "TileHalfConect", edge, 1);
}

void TileWriter::Portal(const Spot& start) {
  Slab(start, "TilePortal", {kPortalWidth, kSlabUnit}, {kPortalWidth, kSlabUnit});
}

void TileWriter::Bend(const Spot& start, const SurfaceFamily& family, float side) {
  // The model turns left.
  Place(_ground, "bend", start.OnGround())
      .Set("scale", Vec3(-side, 1, 1))
      .Set("component", "PathModel")
      .Set("surface", family.bend);

  constexpr float kSlice = 90.0f / kBendColliders;
  // Boxes are as long as their share of the outer edge, 5.7 for a road 6 wide, and overlap on the
  // inside. The 5.1 of the centre line would leave wedges open outside.
  const float length = (kBendRadius + family.width / 2) * kSlice * kDegreesToRadians;
  for (int slice = 0; slice < kBendColliders; ++slice) {
    // Each box lies along the tangent at the middle of its slice, at 5.6, 16.9 and so on to 84.4
    // degrees. Slab builds forward from an entry, hence the step back by half a length.
    const Spot middle = start.Around(kBendRadius, side * kSlice * (slice + 0.5f));
    Slab(middle.Ahead(-length / 2), "NULL", {family.width, length}, {family.width, length});
  }

  // Its +x must point from the circle's centre to the entry, so for a right turn it lies on its back.
  Element turn = Place(_root, "turn", start.Aside(2 * side * kBendRadius), side > 0 ? 180 : 0)
                     .Set("component", "PathModelCurve")
                     .Set("turn", side > 0 ? "right" : "left");
  // The turn object stands two radii to the side, so along its +x the circle's centre is at 26 and
  // the road's entry at 52.
  turn.Add("Object").Set("name", "pivot").Set("x", kBendRadius);
  // The angle on the circle has no sign, so the runner must be past the entry line when it meets this.
  turn.Add("Collider")
      .Set("name", "entry")
      .Set("tag", "beginCurve")
      .SetFlag("trigger", true)
      .Set("position", Vec3(2 * kBendRadius, 0, 2))
      .Set("size", Vec3(family.width + 4, 8, 2));
}

Element TileWriter::Zone(const std::string& tag, const Spot& centre, Vec3 size) {
  // The element is returned so that the caller can add attributes to the trigger.
  return Place(_zones, tag, centre)
      .Set("tag", tag)
      .Set("component", "Collider")
      .SetFlag("trigger", true)
      .Set("size", size);
}

void TileWriter::Obstacle(const std::string& model, const Spot& at, Vec3 scale) {
  Place(_props, "obstacle", at)
      .Set("scale", scale)
      .Set("component", "ObstacleGenModel")
      .Set("model", "road/obstacles/" + model);
}

void TileWriter::Decor(const std::string& model, const Spot& at, float scale) {
  Place(_props, "decor", at)
      .Set("scale", scale)
      .Set("component", "ObstacleGenModel")
      .Set("model", "decor/" + model)
      .SetFlag("solid", false);
}

void TileWriter::SandFall(const Spot& top) {
  Place(_props, "fall", top).Set("component", "ObstacleGenModelParticalSystem").Set("model", "decor/SandFall");
}

void TileWriter::Stage(const std::string& decor) { _props.Add("Use").Set("template", "decor/" + decor); }

void TileWriter::Marking(const std::string& model, const Spot& edge, float width) {
  Place(_props, "marking", edge.OnGround())
      .Set("scale", Vec3(width, 1, 1))
      .Set("component", "Model")
      .Set("model", "road/" + model)
      .Set("material", "road/marking");
}

void TileWriter::Hint(const Spot& at) { Place(_zones, "hint", at).Set("component", "HighJumpHint"); }

void TileWriter::Coins(std::span<const Vec3> places, float radius, bool golden) {
  // The formation has no position of its own, so the places are in the tile's coordinates.
  Group(_coins, "formation")
      .Set("component", "GroupCoinObstacle")
      .Set("radius", radius)
      .SetFlag("golden", golden)
      .Set("coins", places, ";");
}

void TileWriter::Pickup(const std::string& item, const Spot& at) {
  // Magnets go into a group of their own, apart from the other items.
  Place(item == "magnet" ? _magnets : _pickups, item, at).Set("component", "ItemConfig").Set("item", item);
}

void TileWriter::End(const Spot& at) { Place(_root, "end", at).Set("tag", "endMarker").Set("component", "EndMarker"); }

}  // namespace vellora::bake::roads
