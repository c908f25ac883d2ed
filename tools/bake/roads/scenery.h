// Scatters islands, plants and mountains around a road, clear of where the runner goes.
#pragma once

#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/roads/spot.h"

namespace vellora::bake::roads {

class TileWriter;

// The same seed gives the same road on every machine, which the standard distributions do not promise.
class Dice {
 public:
  explicit Dice(std::string_view seed);

  float Between(float low, float high) { return low + (high - low) * (_engine() % 10000) / 10000.0f; }
  float Side() { return _engine() % 2 ? 1 : -1; }
  // "Rock_1" to "Rock_<count>".
  std::string Variant(const char* name, int count) { return name + ('_' + std::to_string(1 + _engine() % count)); }

 private:
  std::mt19937 _engine;
};

// `track` samples the runner's way through the tile, in order.
void AddScenery(TileWriter& tile, std::span<const Spot> track, Dice& dice);
// An island with plants on it.
void AddIsland(TileWriter& tile, const Spot& top, float scale, Dice& dice);

}  // namespace vellora::bake::roads
