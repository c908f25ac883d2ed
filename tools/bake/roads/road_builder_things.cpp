// What stands along a stretch of ground or hangs along a leap.
#include <algorithm>

#include "bake/roads/flight.h"
#include "bake/roads/road_builder.h"

namespace vellora::bake::roads {
namespace {

constexpr float kSteeringDelay = 0.35f;  // seconds into a leap before it has gained sideways speed
constexpr float kNarrowestOpening = 1.6f;

constexpr float kCoinInterval = 0.16f;
constexpr float kCoinReach = 0.9f;
// A leap's path shifts with the moment of take-off, so what hangs along it reaches further.
constexpr float kAirCoinReach = 2.6f;
constexpr float kArcCoinReach = 1.3f;
constexpr int kArcCoins = 5;

constexpr int kRockVariants = 3;
constexpr int kHurdleVariants = 2;
constexpr int kWallVariants = 3;
const Vec3 kAirWallScale{1.8f, 1.8f, 1};
constexpr float kAirWallSink = 11;  // keeps its top below the camera

}  // namespace

// On the ground, time is in seconds and the height stays that of the start; in a leap it is a
// share, with 1 at the touchdown. Sideways drift grows evenly from kSteeringDelay on: halfway
// through a leap of 2 seconds, (1 - 0.35) / (2 - 0.35) gives 0.39 of `side`.
Spot RoadBuilder::Course::At(float time, float x) const {
  if (!isLeap) return start.Moved(x, 0, time * motion->SpeedMove);
  const float flown = time * seconds;
  return start.Moved(x + side * InverseLerp(kSteeringDelay, seconds, flown), Flight::Long(*motion).HeightAt(flown),
                     flown * motion->SpeedMove);
}

void RoadBuilder::Thing(const Statement& thing) {
  static constexpr Word kThings[] = {
      {"rock", "x", &RoadBuilder::Rock},         {"hurdle", "", &RoadBuilder::Hurdle},
      {"canyon", "x gap", &RoadBuilder::Canyon}, {"sandfall", "x", &RoadBuilder::SandFall},
      {"coins", "x", &RoadBuilder::Coins},       {"star", "x", &RoadBuilder::Pickup},
      {"shard", "x", &RoadBuilder::Pickup},      {"magnet", "x", &RoadBuilder::Pickup},
      {"lesson", "", &RoadBuilder::Lesson},      {"finish", "", &RoadBuilder::FinishLine},
  };
  // Step clears the course, so things under a stage, pad, gap, turn or portal arrive here without
  // motion.
  if (!_course.motion) thing.Fail("only a run or a leap has things along it");
  Dispatch(thing, kThings);
}

Spot RoadBuilder::Place(const Statement& thing, float time, float x) const {
  if (time < 0 || time > (_course.isLeap ? 1 : _course.seconds)) thing.Fail("this lies outside its step");
  if (!_course.isLeap && std::abs(x) > Width() / 2) thing.Fail("this lies beside the road");
  return _course.At(time, x);
}

void RoadBuilder::Block(const Statement& thing, const Spot& at) {
  if (_course.isLeap) thing.Fail("this needs ground to stand on");
  // Takes the larger, because things may be listed in any order and a leap's run-up counts from
  // the farthest one.
  _solidFrom = std::max(_solidFrom, at.distance + kRockRadius);
}

void RoadBuilder::Rock(const Statement& thing) {
  const Spot row = Place(thing, thing.Number(0));
  Block(thing, row);

  std::vector<float> places = thing.Numbers("x");
  // The sweep below goes from left to right and needs the rocks in order. With a radius of 1, a
  // rock at 1 on a road 6 wide would leave -3 to 0 and 2 to 3, and the second is dropped as too
  // narrow. Rocks that overlap give a negative length, which is dropped the same way.
  std::ranges::sort(places);
  std::vector<Span> openings;
  float free = -Width() / 2;
  for (const float x : places) {
    const Spot foot = Place(thing, thing.Number(0), x).OnGround().Facing(_dice.Between(0, 360));
    const float height = _dice.Between(0.9f, 1.25f);
    _tile.Obstacle(_dice.Variant("Rock", kRockVariants), foot, {1, height, 1});
    openings.push_back({free, x - kRockRadius});
    free = x + kRockRadius;
  }
  openings.push_back({free, Width() / 2});
  std::erase_if(openings, [](const Span& opening) { return opening.Length() < kNarrowestOpening; });
  // One gate at the front of the row and one at the back, so the line keeps to an opening for the
  // rocks' whole depth.
  for (const float z : {-kRockRadius, kRockRadius}) _route.Gate(thing, row.Ahead(z), openings);
}

void RoadBuilder::Hurdle(const Statement& thing) {
  const Spot middle = Place(thing, thing.Number(0));
  Block(thing, middle);
  // Centres the row on the road: hurdles 3 wide on a road 6 wide would stand at -1.5 and 1.5. The
  // row leaves no way round, so the route has to hop it.
  for (float x = (kHurdleWidth - Width()) / 2; x < Width() / 2; x += kHurdleWidth) {
    _tile.Obstacle(_dice.Variant("Hurdle", kHurdleVariants), middle.Aside(x).OnGround());
  }
  _route.Hop(thing, middle, {-Width() / 2, Width() / 2});
  if (thing.HasWord("coins")) CoinArc(middle);
}

void RoadBuilder::Canyon(const Statement& thing) {
  const float x = thing.Number("x", 0), gap = thing.Number("gap");
  Spot entry = Place(thing, thing.Range(0).from, x);
  float length = Place(thing, thing.Range(0).to).distance - entry.distance;
  Vec3 scale(1);
  float sink = 1;
  if (_course.isLeap) {
    // Aimed before the entry moves back by half a wall, as the place given for a canyon in the air
    // is its middle.
    _route.Aim(thing, entry);
    _isTricky = true;
    length = kWallLength;
    entry = entry.Ahead(-length / 2);
    scale = kAirWallScale;
    sink = kAirWallSink;
  } else {
    if (length < kWallLength) thing.Fail("a canyon on the ground needs a span of time, such as 1..2");
    Block(thing, entry.Ahead(length));
    for (const float z : {0.0f, length}) _route.Gate(thing, entry.Ahead(z), gap);
  }

  const int walls = std::lround(length / kWallLength);
  // Stretches or squeezes the walls to fill the length exactly: 2.6 wall lengths round to 3 walls,
  // each scaled to 0.87. The length is at least one wall by now, so the count cannot be zero.
  scale.z = length / walls / kWallLength;
  for (int wall = 0; wall < walls; ++wall) {
    const Spot middle = entry.Moved(0, -sink, (wall + 0.5f) * length / walls);
    // The model's face is at its origin, with its bulk to the right.
    for (const float turn : {0, 180}) {
      _tile.Obstacle(_dice.Variant("CanyonWall", kWallVariants), middle.Facing(turn).Aside(gap / 2), scale);
    }
  }
  _tile.Zone("TrickshotsPassThroughCanyon", entry.Ahead(length + 1.5f), {gap, 40, 2});
}

void RoadBuilder::SandFall(const Statement& thing) {
  const Spot at = Place(thing, thing.Number(0), thing.Number("x", 0));
  const float overhead = _course.isLeap ? 28 : 16;  // clear of the camera
  AddIsland(_tile, at.Moved(0, overhead + 6, 3.5f), 0.55f, _dice);
  _tile.SandFall(at.Moved(0, overhead + 5, -1));
  _tile.Zone("SandFallColide", at, {5, 30, 3});
}

void RoadBuilder::Coins(const Statement& thing) {
  const Span time = thing.Range(0), x = thing.Range("x");
  // In a leap the range is in shares, so the leap's duration turns it into seconds. One second
  // gives 6 steps and so 7 coins.
  const float seconds = time.Length() * (_course.isLeap ? _course.seconds : 1);
  // At least one step, or a short span would make the share below divide by zero.
  const int steps = std::max(1L, std::lround(seconds / kCoinInterval));
  std::vector<Vec3> places;
  for (int step = 0; step <= steps; ++step) {
    const float share = static_cast<float>(step) / steps;
    const Spot at = Place(thing, time.At(share), x.At(share));
    places.push_back(at.position);
    if (!_course.isLeap) _route.Wish(at);
  }
  _tile.Coins(places, _course.isLeap ? kAirCoinReach : kCoinReach, thing.HasWord("gold"));
}

// Traces a short jump that is halfway through its time above `middle`, so its take-off lies half a
// duration before that. The coins hang at sixths of the flight, leaving out both ends, and the
// third is right over the middle.
void RoadBuilder::CoinArc(const Spot& middle) {
  const Flight hop = Flight::Short(_motion);
  std::vector<Vec3> places;
  for (int coin = 1; coin <= kArcCoins; ++coin) {
    const float seconds = hop.Duration() * coin / (kArcCoins + 1);
    places.push_back(middle.Moved(0, hop.HeightAt(seconds), (seconds - hop.Duration() / 2) * Speed()).position);
  }
  _tile.Coins(places, kArcCoinReach, false);
  _route.Wish(middle);
}

void RoadBuilder::Pickup(const Statement& thing) {
  const Spot at = Place(thing, thing.Number(0), thing.Number("x", 0));
  // Star, shard and magnet share this method, and the keyword tells the tile which one to place.
  _tile.Pickup(thing.keyword, at.Moved(0, 0.3f, 0));
  if (!_course.isLeap) _route.Wish(at);
}

void RoadBuilder::Lesson(const Statement& thing) {
  // Glide takes off from the latest lesson, while firstPrompt keeps the first one read, be it a
  // lesson or a jump hint.
  _lesson = Place(thing, thing.Number(0));
  if (!_result.firstPrompt) _result.firstPrompt = _lesson->distance;
  // The runner's front touches it as its centre gets to the spot.
  LessonZone(thing.Word(1), _lesson->Ahead(1.2f), {60, 30, 2});
}

void RoadBuilder::LessonZone(const std::string& step, const Spot& centre, Vec3 size) {
  // The attributes go on the new Component and not on the zone, because Add returns the child.
  _tile.Zone("TutorialEvent", centre, size).Add("Component").Set("type", "TutorialEvent").Set("step", step);
}

void RoadBuilder::FinishLine(const Statement& thing) {
  _tile.Zone("EndSpecial", Place(thing, thing.Number(0)), {30, 30, 2});
}

}  // namespace vellora::bake::roads
