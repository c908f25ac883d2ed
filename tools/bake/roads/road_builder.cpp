/*
 * Lays a design's steps end to end for one speed, writing geometry and triggers to _tile and the
 * demands on a runnable line to _route. _cursor is where the next step starts; each step places
 * its parts from there and moves it on. Step clears _course, runs the step's method and only then
 * places the things below it, along the course that a run, leap or glide has set. _solidFrom,
 * _unguardedFrom and _isInAir carry what later steps depend on: the run-up, the fall volumes and
 * the need to land. Finish closes the tile and solves the line.
 */
#include "bake/roads/road_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/roads/flight.h"

namespace vellora::bake::roads {
namespace {

// Before an edge: the zone in which a jump is a long one, the hint, and where a jump on the hint leaves the ground.
constexpr float kLaunchLength = 20;
constexpr float kHintBeforeEdge = 5;
constexpr float kTakeOffBeforeEdge = 7;

constexpr float kTargetLength = 8;
constexpr float kWidestGap = 0.6f;  // as a share of a short jump
constexpr float kSpareAirTime = 0.4f;
constexpr float kCatchDepth = 18;
constexpr float kCatchWidth = 140;
constexpr float kTrackSpacing = 8;
constexpr float kEverywhere = 400;  // the size of a trigger that cannot be missed

}  // namespace

BakedRoad RoadBuilder::Build(const Statement& design, const SegmentMotion& motion) {
  design.Allow("speed from upto");
  // Finish reads the _family of the last step, so there has to be at least one; Step makes sure
  // that the first one sets a width.
  if (design.children.empty()) design.Fail("a road needs some ground");
  RoadBuilder builder(design, motion);
  for (const Statement& step : design.children) builder.Step(step);
  return builder.Finish();
}

// The dice are made from the name and speed alone, so a road that two segments share does not
// change with the order of baking.
RoadBuilder::RoadBuilder(const Statement& design, const SegmentMotion& motion)
    : _design(design), _motion(motion), _dice(fmt::format("{} {}", design.Word(0), motion.SpeedMove)) {}

void RoadBuilder::Dispatch(const Statement& statement, std::span<const Word> words) {
  const auto word = std::ranges::find(words, statement.keyword, &Word::keyword);
  if (word == words.end()) statement.Fail(fmt::format("\"{}\" does not belong here", statement.keyword));
  statement.Allow(word->options);
  (this->*word->read)(statement);
}

BakedRoad RoadBuilder::Finish() {
  if (!_isInAir) _route.Gate(_design, _cursor, {Span{}});
  CatchFalls();
  _tile.End(_cursor);
  AddScenery(_tile, _track, _dice);

  // A road for many speeds has its line checked at both ends of the range.
  for (const char* limit : {"from", "upto"}) {
    SegmentMotion motion = _motion;
    motion.SpeedMove = _design.Number(limit, Speed());
    // Fly placed the landing for Speed() alone, so the end of the tile would not fit a runner at
    // another speed.
    if (_isInAir && motion.SpeedMove != Speed()) _design.Fail("a road for many speeds cannot end in a leap");
    _route.Solve(motion);
  }
  _result.route = _route.Solve(_motion);
  _result.tail = _family->name;
  _result.length = _cursor.distance;

  _tile.Root().Set("head", _result.head).Set("tail", _result.tail);
  _tile.Root().SetFlag("bend", _design.HasWord("bend")).SetFlag("hintSlowMo", _isTricky);
  if (_isTricky) _tile.Zone("HintSlowMo", Spot{}.Ahead(kPadLength), {20, 10, 2});
  _result.tile = _tile.Text();
  return _result;
}

void RoadBuilder::Step(const Statement& step) {
  static constexpr Word kSteps[] = {
      {"stage", "", &RoadBuilder::Stage},    {"land", "behind", &RoadBuilder::Land},
      {"run", "width x", &RoadBuilder::Run}, {"gap", "x drop", &RoadBuilder::Gap},
      {"turn", "", &RoadBuilder::Turn},      {"portal", "", &RoadBuilder::Portal},
      {"leap", "x", &RoadBuilder::Leap},     {"glide", "from to", &RoadBuilder::Glide},
  };
  if (_isInAir && step.keyword != "land") step.Fail("a leap must be followed by \"land\", or end the road");
  // These three set _family, which the other steps read, directly or through Width().
  const bool mayOpen = step.keyword == "stage" || step.keyword == "land" || step.keyword == "run";
  if (!_family && !mayOpen) step.Fail("a road begins with \"land\", \"run\" or \"stage\"");

  // Cleared so that things under a step without a course are refused, instead of being placed
  // along the previous one.
  _course = {};
  Dispatch(step, kSteps);
  for (const Statement& thing : step.children) Thing(thing);
}

void RoadBuilder::SetWidth(const Statement& step, float width) {
  _family = std::ranges::find(kFamilies, width, &SurfaceFamily::width);
  if (_family == std::end(kFamilies)) step.Fail("a road is 3, 6, 9 or 12 wide");
  if (_result.head.empty()) _result.head = _family->name;
  _isTricky |= _family == std::begin(kFamilies);
}

void RoadBuilder::Advance(float length) {
  // Takes in the start but leaves the end to the next stretch: a length of 20 gives spots at 0, 8
  // and 16.
  for (float along = 0; along < length; along += kTrackSpacing) _track.push_back(_cursor.Ahead(along));
  _cursor = _cursor.Ahead(length);
}

void RoadBuilder::Stage(const Statement& step) {
  _tile.Stage(step.Word(0));
  // Moved back by kPadTarget, the pad has its target where the cursor stood.
  LayPad(step, kPortalWidth, kPadTarget);
  _track.clear();  // the stage has scenery of its own
}

void RoadBuilder::Land(const Statement& step) { LayPad(step, step.Number(0), step.Number("behind", 0)); }

void RoadBuilder::LayPad(const Statement& step, float width, float behind) {
  SetWidth(step, width);
  _isInAir = false;
  _cursor = _cursor.Ahead(-behind);
  _tile.Pad(_cursor, *_family);
  // Low, because the ray that looks for it starts at the runner's centre.
  const float targetWidth = _family->modelSwell * width / _family->modelWidth / 3;
  _tile.Zone("TrickshotsPerfectLanding", _cursor.Moved(0, -0.8f, kPadTarget), {targetWidth, 0.4f, kTargetLength});
  _route.Gate(step, _cursor.Ahead(kPadTarget + 1), {Span{}});
  Advance(kPadLength);
  // A pad does not count as run-up, so a leap needs a run after it.
  _solidFrom = _cursor.distance;
}

void RoadBuilder::Run(const Statement& step) {
  const float before = _family ? Width() : step.Number("width");
  const float shift = step.Number("x", 0);
  SetWidth(step, step.Number("width", before));
  // The strip that old and new ground share, measured from the old centre, so the gate must be
  // placed before the cursor moves. Going from 6 to 9 wide with an x of 5 leaves 0.5 to 3, which
  // passes; an x of 6 leaves 1.5 to 3, which is too little.
  const Span shared{std::max(-before / 2, shift - Width() / 2), std::min(before / 2, shift + Width() / 2)};
  if (shared.Length() < 2) step.Fail("this barely touches the ground before it");
  if (before != Width() || shift != 0) _route.Gate(step, _cursor, {shared});

  _cursor = _cursor.Aside(shift);
  if (before == 6 && Width() == 3 && shift == 0) {
    _tile.Taper(_cursor, before, Width());
    Advance(kSlabUnit);
  }
  // Set after the taper, so times on this run count from the taper's end.
  _course = {&_motion, _cursor, step.Number(0)};
  if (_course.seconds <= 0) step.Fail("a run takes some time");
  _tile.Straight(_cursor, *_family, _course.seconds * Speed());
  Advance(_course.seconds * Speed());
}

void RoadBuilder::Gap(const Statement& step) {
  // Gaps are given in seconds, so they widen with the speed. If a short jump lasted 1 second, 0.6
  // would be the limit.
  if (step.Number(0) > kWidestGap * Flight::Short(_motion).Duration()) step.Fail("this is too wide for a short jump");
  const float length = step.Number(0) * Speed(), shift = step.Number("x", 0);
  const Spot middle = _cursor.Ahead(length / 2);
  // The hop must stay where both edges overlap: at 6 wide with an x of 2 that is -1 to 3. Its
  // middle, 1, is half the shift, which is where the coins go.
  _route.Hop(step, middle, {-Width() / 2 + std::max(shift, 0.0f), Width() / 2 + std::min(shift, 0.0f)});
  if (step.HasWord("coins")) CoinArc(middle.Aside(shift / 2));

  _tile.Marking("gap_lip", _cursor, Width());
  Advance(length);
  _cursor = _cursor.Moved(shift, -step.Number("drop", 0), 0);
  _tile.Marking("gap_lip", _cursor.Facing(180), Width());
  _solidFrom = _cursor.distance;
}

void RoadBuilder::Turn(const Statement& step) {
  if (!step.HasWord("left") && !step.HasWord("right")) step.Fail("a turn goes left or right");
  if (!_family->bend) step.Fail("the road is too narrow for a turn");
  const float side = step.HasWord("right") ? 1 : -1;
  _tile.Bend(_cursor, *_family, side);
  _route.Gate(step, _cursor, {Span{}});
  // The volume is a straight box, so it runs on past the corner by half its width. The next one
  // starts at the exit of the bend and faces the new way.
  CatchFalls(kCatchWidth / 2);

  for (const float degrees : {15, 30, 45, 60, 75}) _track.push_back(_cursor.Around(kBendRadius, side * degrees));
  _cursor = _cursor.Around(kBendRadius, side * 90);
  _route.Gate(step, _cursor, {Span{}});
  _unguardedFrom = _cursor;
  _solidFrom = _cursor.distance;
}

void RoadBuilder::Portal(const Statement& step) {
  if (Width() != kPortalWidth) step.Fail("a portal stands on the widest road");
  _tile.Portal(_cursor);
  Advance(kSlabUnit);
}

void RoadBuilder::MarkTakeOff(const Statement& step) {
  // _solidFrom moves past pads, gaps, turns and obstacles, so the run-up counts from the last of
  // them.
  if (_cursor.distance - _solidFrom < kLaunchLength) step.Fail("a leap needs a clear run-up");
  _tile.Zone("highJumpObstacle", _cursor.Moved(0, 1, 0.5f - kLaunchLength / 2), {Width() + 4, 4, kLaunchLength + 1});
  _tile.Zone("endMarkerForceCam", _cursor.Moved(0, 5, 2), {Width() + 30, 24, 2});
  _tile.Marking("launch_strip", _cursor, Width());
  _tile.Hint(_cursor.Ahead(-kHintBeforeEdge));
  if (!_result.firstPrompt) _result.firstPrompt = _cursor.distance - kHintBeforeEdge;
  CatchFalls();
}

void RoadBuilder::Fly(const Statement& step, const Spot& takeOff, float drop, float side) {
  _course = {&_motion, takeOff, Flight::Long(_motion).Duration(drop), true, side};
  // This demands a drop of at least 30. A catch volume is 6 high and centred 18 down, so the one
  // under the ground left behind reaches down to 21.
  if (drop < 2 * kCatchDepth - 6) step.Fail("a leap must fall well clear of the ground that it leaves");
  if (_course.seconds > _motion.TimeOnAirBeforeDie - kSpareAirTime) step.Fail("nobody survives a fall this long");

  for (float share = 0.1f; share < 0.95f; share += 0.08f) _track.push_back(_course.At(share, 0));
  // Stops kPadTarget short of the touchdown, so that a pad laid here has its target where the
  // runner comes down.
  _cursor = takeOff.Moved(side, -drop, _course.seconds * Speed() - kPadTarget);
  _isInAir = true;
}

void RoadBuilder::Leap(const Statement& step) {
  const Spot takeOff = _cursor.Ahead(-kTakeOffBeforeEdge);
  MarkTakeOff(step);
  _route.Leap(step, takeOff, std::min(Width(), 4.0f));
  Fly(step, takeOff, step.Number(0), step.Number("x", 0));
  // Has to follow Fly, which moves the cursor; adding kPadTarget gives the touchdown itself.
  _route.Aim(step, _cursor.Ahead(kPadTarget));
}

// The tutorial's leap: it starts on a lesson's prompt, and the player can do nothing in it but hold right.
void RoadBuilder::Glide(const Statement& step) {
  if (!_lesson) step.Fail("a glide starts from a lesson");
  const float drop = step.Number(0), from = step.Number("from"), to = step.Number("to");
  // Right is held from the cue until the landing, and the drift must exceed the end mark by 4: a
  // "to" of 10 needs at least 14.
  const float side = SteeredDistance(_motion, Flight::Long(_motion).Duration(drop) - from);
  if (side < to + 4) step.Fail("the runner lands before it gets that far");

  const Spot takeOff = *_lesson;
  MarkTakeOff(step);
  LessonZone("MoveRight", takeOff.Ahead(from * Speed() + 1.5f), {kEverywhere, kEverywhere, 2});
  LessonZone("MoveRightEnd", takeOff.Aside(to + 1.5f), {2, kEverywhere, kEverywhere});
  Fly(step, takeOff, drop, side);
}

// A volume that ends the run of whoever falls past the ground laid since the last one.
void RoadBuilder::CatchFalls(float beyond) {
  const float length = _cursor.distance - _unguardedFrom.distance + beyond;
  // Reaches from the end of the last volume to `beyond` past the cursor. For ground from 100 to
  // 160 and 70 beyond, the length is 130 and the centre lies 5 ahead, which covers 100 to 230.
  _tile.Zone("EventMissPlatform", _cursor.Moved(0, -kCatchDepth, beyond - length / 2), {kCatchWidth, 6, length});
  _unguardedFrom = _cursor;
}

}  // namespace vellora::bake::roads
