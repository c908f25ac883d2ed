// All the statements of content/roads, and the files that they bake into.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/roads/road_builder.h"

namespace vellora::bake::roads {

class RoadBook {
 public:
  // By their path within the packaged content. Throws RoadError.
  static std::map<std::string, std::string> Bake(const std::vector<Statement>& statements);

 private:
  void Learn(const Statement& statement);
  void BakeList(const Statement& list);
  void BakeSegment(const Statement& segment, Element asset);
  void BakeCoinRoads(const Statement& list);
  void CheckOpening(const Statement& opening);

  // The name of the road's template for that motion.
  std::string BakeRoad(const Statement& user, const std::string& name, const SegmentMotion& motion);
  const BakedRoad& Fixture(const Statement& user, const std::string& name);

  SegmentMotion _motion;
  std::map<std::string, const Statement*> _designs;
  std::map<std::string, BakedRoad> _roads;
  std::map<std::string, std::string> _files;
};

}  // namespace vellora::bake::roads
