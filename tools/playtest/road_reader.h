// What lies ahead of the runner, from the routes that are baked beside the roads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

class RoadReader {
 public:
  struct Cue {
    enum class Kind {
      Steer,    // be here
      Collect,  // be here, if it is no trouble
      Hop,      // the middle of a short jump
      Leap,     // where a long jump starts
      Aim,      // fly through here
    };

    bool IsJump() const { return kind == Kind::Hop || kind == Kind::Leap; }

    Kind kind;
    float ahead;
    float aside;  // to the right
  };

  // Those not yet passed, in order, as far as the next turn.
  std::vector<Cue> Ahead(Vec3 position, Vec3 heading);

 private:
  struct Waypoint {
    Cue::Kind kind;
    Vec3 at;  // in the tile
    Vec3 heading;
  };

  const std::vector<Waypoint>& RouteOf(const std::string& road);

  std::map<std::string, std::vector<Waypoint>> _routes;
};

}  // namespace vellora
