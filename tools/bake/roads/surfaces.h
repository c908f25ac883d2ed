// The sizes of the models that roads are made of. content/models/road/ draws them to the same measures.
#pragma once

#include <array>

namespace vellora::bake::roads {

inline constexpr float kSlabUnit = 10;  // straight pieces are one to five of these long
inline constexpr float kSlabThickness = 3;
inline constexpr float kBendRadius = 26;

// A landing pad is as wide as its road at both ends, and swells in between.
inline constexpr float kPadLength = 32;
inline constexpr float kPadTarget = 18;
inline constexpr float kPadSwellFrom = 9;
inline constexpr float kPadSwellTo = 26;

inline constexpr float kPortalWidth = 12;
inline constexpr float kRockRadius = 1;
inline constexpr float kHurdleWidth = 3;
inline constexpr float kWallLength = 12;

// The surface kinds that serve one width of road.
struct SurfaceFamily {
  float width;
  const char* name;  // as the game calls the width
  float modelWidth;  // the straights and the pad are stretched from this
  float modelSwell;
  std::array<const char*, 5> straights;  // by length; null where there is no such kind
  const char* pad;
  const char* bend;
};

inline constexpr std::array<const char*, 5> kFullStraights{"TileOne", "TileTwo", "TileThree", "TileFour", "TileFive"};

inline constexpr SurfaceFamily kFamilies[] = {
    {3,
     "X_00",
     3,
     6.4f,
     {"TileHalfOne", "TileHalfTwo", "TileHalfThree", "TileHalfFour", "TileHalfFive"},
     "TileHalfHead",
     nullptr},
    {6, "X_10", 6, 9.6f, kFullStraights, "TileHead", "TileBend"},
    {9, "X_15", 6, 9.6f, kFullStraights, "TileHead", "TileBend1_5"},
    {12, "X_20", 12, 17, {"TileOne_X2", "TileTwo_X2", nullptr, nullptr, "TileFive_X2"}, "TileHead_X2", "TileBend_X2"},
};

}  // namespace vellora::bake::roads
