/*
 * Fills the space beside a road with models at random places that keep clear of the track and of
 * each other. Scatter first marks discs along the track as taken, then walks it once per layer,
 * and each model it places takes a disc of its own. All choices come from one Dice, so adding,
 * dropping or reordering a draw changes everything that is drawn after it.
 */
#include "bake/roads/scenery.h"

#include <algorithm>

#include "bake/roads/statement.h"
#include "bake/roads/tile_writer.h"

namespace vellora::bake::roads {
namespace {

constexpr float kIslandRadius = 10;
constexpr float kElbowRoom = 16;  // for the road, the camera and a leap that goes astray
constexpr int kAttempts = 4;

struct Layer {
  const char* model;
  int variants;
  float radius;   // of the model
  float spacing;  // along the road
  Span aside, height, scale;
};

constexpr Layer kIslands{"Island", 4, kIslandRadius, 42, {24, 62}, {-26, 6}, {0.55f, 1.35f}};
constexpr Layer kRings{"IslandHole", 2, 16, 230, {45, 80}, {-12, 14}, {0.8f, 1.3f}};
constexpr Layer kMountains{"Mountain", 3, 40, 140, {105, 165}, {-75, -35}, {0.8f, 1.35f}};

class Scatter {
 public:
  // The track must not be empty, as its first and last spots are extended below.
  Scatter(TileWriter& tile, std::span<const Spot> track, Dice& dice) : _tile(tile), _track(track), _dice(dice) {
    for (const Spot& spot : track) Occupy(spot, kElbowRoom);
    // The tiles before and after are not known, but they begin and end in line with this one.
    for (float beyond = 10; beyond < 120; beyond += 10) {
      // The discs behind the entry widen with distance, from 19.3 at 10 to 52.7 at 110.
      Occupy(track.front().Ahead(-beyond), kElbowRoom + beyond / 3);
      Occupy(track.back().Ahead(beyond), kElbowRoom);
    }
  }

  void Add(const Layer& layer) {
    float side = _dice.Side();
    float next = _track.front().distance + _dice.Between(0.1f, 0.9f) * layer.spacing;
    for (const Spot& spot : _track) {
      if (spot.distance < next) continue;
      // The next place is 0.7 to 1.3 spacings on, which is 29.4 to 54.6 for islands. It moves on
      // even if nothing fits here.
      next += layer.spacing * _dice.Between(0.7f, 1.3f);
      side = -side;
      // Each attempt draws a new size and place on the same side; after four failures the place
      // stays empty.
      for (int attempt = 0; attempt < kAttempts && !TryAt(layer, spot, side); ++attempt) {
      }
    }
  }

 private:
  struct Disc {
    Vec2 centre;
    float radius;
  };

  static Vec2 OnMap(const Spot& spot) { return {spot.position.x, spot.position.z}; }
  void Occupy(const Spot& spot, float radius) { _taken.push_back({OnMap(spot), radius}); }
  float Draw(const Span& span) { return _dice.Between(span.from, span.to); }

  bool TryAt(const Layer& layer, const Spot& beside, float side) {
    const float scale = Draw(layer.scale), radius = layer.radius * scale;
    const float aside = side * Draw(layer.aside), height = Draw(layer.height);
    // Moving comes before turning, or the turn would swing the sideways offset towards the road.
    const Spot at = beside.Moved(aside, height, 0).Facing(_dice.Between(-40, 40));
    const auto overlaps = [&](const Disc& disc) {
      // Height is ignored, so a model far below the road still blocks its place on the map.
      return glm::distance(disc.centre, OnMap(at)) < disc.radius + radius;
    };
    if (std::ranges::any_of(_taken, overlaps)) return false;

    Occupy(at, radius);
    // Compares addresses, so Add must get the constant itself and not a copy.
    if (&layer == &kIslands) {
      AddIsland(_tile, at, scale, _dice);
    } else {
      _tile.Decor(_dice.Variant(layer.model, layer.variants), at, scale);
    }
    return true;
  }

  TileWriter& _tile;
  std::span<const Spot> _track;
  Dice& _dice;
  std::vector<Disc> _taken;
};

}  // namespace

Dice::Dice(std::string_view seed) {
  std::seed_seq sequence(seed.begin(), seed.end());
  _engine.seed(sequence);
}

void AddIsland(TileWriter& tile, const Spot& top, float scale, Dice& dice) {
  const Spot turned = top.Facing(dice.Between(0, 360));
  tile.Decor(dice.Variant(kIslands.model, kIslands.variants), turned, scale);

  // Truncation gives the smallest islands, at scale 0.55, no plant or one, and the largest, at
  // 1.35, one to three.
  const int plants = static_cast<int>(scale * dice.Between(1, 2.4f));
  for (int plant = 0; plant < plants; ++plant) {
    // Steps of 137 degrees spread the plants: three stand at 0, 137 and 274.
    const Spot foot = turned.Facing(plant * 137.0f).Ahead(kIslandRadius * scale * dice.Between(0.2f, 0.5f));
    const float size = dice.Between(0.9f, 1.5f);
    tile.Decor(dice.Variant("Leaf", 3), foot, size);
  }
}

void AddScenery(TileWriter& tile, std::span<const Spot> track, Dice& dice) {
  Scatter scatter(tile, track, dice);
  // Earlier layers claim their room first, so the widest models are not crowded out by islands.
  for (const Layer* layer : {&kMountains, &kRings, &kIslands}) scatter.Add(*layer);
}

}  // namespace vellora::bake::roads
