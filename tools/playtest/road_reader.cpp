/*
 * Turns the waypoints stored for each road into cues measured from the runner. Ahead goes through
 * the active segments, leaving out those spawned before the current road, and uses each segment's
 * matrix to bring its points from the tile into the world. RouteOf loads a route at its first use
 * and keeps it.
 */
#include "playtest/road_reader.h"

#include "engine/core/markup.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"

namespace vellora {
namespace {

constexpr float kLookAhead = 60;
constexpr float kLateLeap = 7;  // a leap that is overdue can be made as far as the edge

}  // namespace

const std::vector<RoadReader::Waypoint>& RoadReader::RouteOf(const std::string& road) {
  using enum Cue::Kind;
  // A std::map leaves its elements in place, so references returned earlier survive the loading of
  // further roads.
  const auto [entry, isNew] = _routes.try_emplace(road);
  if (!isNew) return entry->second;

  for (const Markup& element : Markup::Load("roads/routes/" + road).children) {
    Waypoint& point = entry->second.emplace_back();
    MarkupReader::Read(element, [&](MarkupReader& reader) {
      reader.Choice("do", point.kind,
                    {{"steer", Steer}, {"collect", Collect}, {"hop", Hop}, {"leap", Leap}, {"aim", Aim}});
      reader.RequiredField("at", point.at);
      reader.RequiredField("heading", point.heading);
    });
  }
  return entry->second;
}

std::vector<RoadReader::Cue> RoadReader::Ahead(Vec3 position, Vec3 heading) {
  const auto& current = MainCharacter::_this->CurrentRoad;
  const Vec3 right = glm::cross(kUp, heading);
  std::vector<Cue> cues;
  for (const auto& entry : SegmentManager::_this->_listPool) {
    if (!entry._isActive || (current && entry._roadModel->_indexSpawn_1 < current->_indexSpawn_1)) continue;

    const Mat4& toWorld = entry._roadModel->Owner().LocalToWorld();
    for (const Waypoint& point : RouteOf(entry.Type)) {
      const Vec3 offset = Vec3(toWorld * Vec4(point.at, 1)) - position;
      const Vec3 itsHeading = toWorld * Vec4(point.heading, 0);
      const float grace = point.kind == Cue::Kind::Leap ? kLateLeap : 0;
      // Points are dropped as passed only until the first cue is found. A Leap 5 units behind is
      // kept, as -5 is not below -7, but a Hop there is skipped.
      if (cues.empty() && glm::dot(offset, itsHeading) < -grace) continue;
      // For unit vectors, 0.9 is the cosine of about 26 degrees; a point that heads further away
      // than that lies beyond a turn.
      if (glm::dot(itsHeading, heading) < 0.9f) return cues;

      cues.push_back({point.kind, glm::dot(offset, heading), glm::dot(offset, right)});
      // The first point beyond 60 that is not a Collect is still included, and ends the list.
      if (cues.back().ahead > kLookAhead && point.kind != Cue::Kind::Collect) return cues;
    }
  }
  return cues;
}

}  // namespace vellora
