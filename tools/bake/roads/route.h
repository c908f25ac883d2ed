// Finds a line through a road that a player can follow, and so proves that there is one. The autopilot follows it too.
#pragma once

#include <string>
#include <vector>

#include "bake/roads/spot.h"
#include "bake/roads/statement.h"
#include "game/run/road/segment_motion.h"

namespace vellora::bake::roads {

class Route {
 public:
  // The runner must pass `at` within one of `openings`, which are measured sideways from it.
  void Gate(const Statement& source, const Spot& at, std::vector<Span> openings);
  void Gate(const Statement& source, const Spot& at, float width);
  // A short jump with its middle over `at`. There is no steering during it.
  void Hop(const Statement& source, const Spot& at, Span opening);
  void Leap(const Statement& source, const Spot& takeOff, float width);
  // A point that a long jump must pass through.
  void Aim(const Statement& source, const Spot& at);
  // Something worth picking up, if it is on the way.
  void Wish(const Spot& at);

  // Throws RoadError, naming the statement that asks too much at this speed.
  std::string Solve(const SegmentMotion& motion) const;

 private:
  enum class Kind { Steer, Collect, Hop, Leap, Aim };
  struct Cue {
    bool IsJump() const { return kind == Kind::Hop || kind == Kind::Leap; }

    Kind kind;
    Spot at;
    std::vector<Span> openings;
    const Statement* source = nullptr;
  };
  class Planner;

  std::vector<Cue> _cues;
  std::vector<Spot> _wishes;
};

}  // namespace vellora::bake::roads
