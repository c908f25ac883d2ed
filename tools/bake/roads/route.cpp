/*
 * Records what a road demands of the runner as cues and turns them into one line through it,
 * written out as XML. Solve hands the cues to a Planner, which sorts a copy by distance, settles a
 * sideways position for each in turn and fails as soon as one cannot be reached from the one
 * before. Pickups are tried last and dropped when they do not fit. Solve leaves the route
 * unchanged, so it can run again for another speed.
 */
#include "bake/roads/route.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "bake/roads/element.h"
#include "bake/roads/flight.h"

namespace vellora::bake::roads {
namespace {

constexpr float kClearance = 1.1f;       // from the runner's centre to anything that it should miss
constexpr float kSteeringShare = 0.75f;  // of the full sideways speed, which leaves time to react
constexpr float kAirSteeringShare = 0.6f;
constexpr float kHopRecovery = 0.15f;  // seconds on the ground around a short jump
constexpr float kWishRange = 0.4f;     // seconds within which a pickup decides the side of an obstacle

// The sideways offset within `opening` that is nearest to `wanted`.
float Nearest(const Span& opening, float wanted) {
  // An opening narrower than 2.2 gets half its length as margin, which puts the runner in its
  // middle. With -3..3 and 2.5 wanted, the result is 1.9.
  const float margin = std::min(kClearance, opening.Length() / 2);
  // The inner max keeps rounding from putting the upper bound below the lower one, which
  // std::clamp does not permit.
  return std::clamp(wanted, opening.from + margin, std::max(opening.from + margin, opening.to - margin));
}

}  // namespace

class Route::Planner {
 public:
  Planner(const Route& route, const SegmentMotion& motion) : _route(route), _motion(motion), _line(route._cues) {
    std::ranges::stable_sort(_line, {}, [](const Cue& cue) { return cue.at.distance; });
  }

  std::vector<Cue> Plan() {
    for (std::size_t i = 0; i < _line.size(); ++i) {
      // The previous cue already stands at its chosen side, so without a pickup nearby the line
      // bends only as far as the openings force it to.
      ChooseSide(_line[i], i == 0 ? 0 : _line[i - 1].at.lateral);
      if (i > 0 && !CanFollow(_line[i - 1], _line[i])) {
        _line[i].source->Fail(fmt::format("at speed {} there is no time to get from {} to here", _motion.SpeedMove,
                                          _line[i - 1].source->place));
      }
    }
    // Wishes wait until the required cues are settled, so a pickup that is out of reach cannot
    // make the road fail.
    for (const Spot& wish : _route._wishes) TryToInclude({Kind::Collect, wish, {}});
    return _line;
  }

 private:
  void ChooseSide(Cue& cue, float before) const {
    if (cue.openings.empty()) cue.source->Fail("this leaves no way through");
    // Openings are measured from the cue, so the wanted lateral is made relative to it too.
    const float wanted = WishNear(cue.at).value_or(before) - cue.at.lateral;
    float best = std::numeric_limits<float>::max();
    for (const Span& opening : cue.openings) {
      const float offset = Nearest(opening, wanted);
      if (std::abs(offset - wanted) < std::abs(best - wanted)) best = offset;
    }
    cue.at = cue.at.Aside(best);
  }

  // The side of the earliest-written pickup close by.
  std::optional<float> WishNear(const Spot& at) const {
    const auto near = std::ranges::find_if(_route._wishes, [&](const Spot& wish) {
      return std::abs(wish.distance - at.distance) < kWishRange * _motion.SpeedMove;
    });
    return near == _route._wishes.end() ? std::nullopt : std::optional(near->lateral);
  }

  bool CanFollow(const Cue& from, const Cue& to) const {
    const float halfHop = Flight::Short(_motion).Duration() / 2 + kHopRecovery;
    const int hops = (from.kind == Kind::Hop) + (to.kind == Kind::Hop);
    // Each hop takes half its flight and the recovery out of the time for steering. At speed 20,
    // cues 20 apart leave 1 s; if halfHop is 0.4, two hops leave 0.2 s.
    const float seconds = (to.at.distance - from.at.distance) / _motion.SpeedMove - hops * halfHop;
    const float sideSpeed = to.kind == Kind::Aim ? kAirSteeringShare * _motion.AccelerationSpeedOnAirMax
                                                 : kSteeringShare * _motion.AccelerationSpeed;
    const float shift = std::abs(to.at.lateral - from.at.lateral);
    if (shift > 0.01f) return shift <= seconds * sideSpeed;
    // A straight line may pass a gate in mid-hop, but the next jump needs ground under it.
    return seconds >= 0 || !from.IsJump() || !to.IsJump();
  }

  void TryToInclude(const Cue& wish) {
    const auto next = std::ranges::find_if(_line, [&](const Cue& cue) { return cue.at.distance > wish.at.distance; });
    // A pickup needs a cue on both sides. One ahead of an Aim is skipped, as the runner is in the
    // air there.
    if (next == _line.begin() || next == _line.end() || next->kind == Kind::Aim) return;
    // Both new links are checked, so the line stays feasible and sorted, and later wishes are
    // tested against this one as well.
    if (CanFollow(*(next - 1), wish) && CanFollow(wish, *next)) _line.insert(next, wish);
  }

  const Route& _route;
  const SegmentMotion& _motion;
  std::vector<Cue> _line;
};

void Route::Gate(const Statement& source, const Spot& at, std::vector<Span> openings) {
  // The cue keeps the address of the statement, which must therefore stay in place until Solve has
  // run.
  _cues.push_back({Kind::Steer, at, std::move(openings), &source});
}

void Route::Gate(const Statement& source, const Spot& at, float width) { Gate(source, at, {{-width / 2, width / 2}}); }

void Route::Hop(const Statement& source, const Spot& at, Span opening) {
  _cues.push_back({Kind::Hop, at, {opening}, &source});
}

void Route::Leap(const Statement& source, const Spot& takeOff, float width) {
  _cues.push_back({Kind::Leap, takeOff, {{-width / 2, width / 2}}, &source});
}

void Route::Aim(const Statement& source, const Spot& at) { _cues.push_back({Kind::Aim, at, {Span{}}, &source}); }

void Route::Wish(const Spot& at) { _wishes.push_back(at); }

std::string Route::Solve(const SegmentMotion& motion) const {
  // Indexed by Kind, so the order must match the enum.
  constexpr const char* kKindNames[] = {"steer", "collect", "hop", "leap", "aim"};
  pugi::xml_document document;
  Element route = Element(document).Add("Route");
  for (const Cue& cue : Planner(*this, motion).Plan()) {
    route.Add("Cue")
        .Set("do", kKindNames[static_cast<int>(cue.kind)])
        .Set("at", cue.at.position)
        .Set("heading", cue.at.Forward());
  }
  return ToText(document);
}

}  // namespace vellora::bake::roads
