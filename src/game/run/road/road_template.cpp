/*
 * Turns road names into shared RoadTemplate records and reads a road's head width from its markup.
 * Find makes one record for each name, on the first request that succeeds. The attribute readers
 * go through it too, so an index that one segment writes into a record is seen by the others that
 * list the road.
 */
#include "game/run/road/road_template.h"

#include <map>
#include <vector>

#include "engine/core/markup.h"

namespace vellora {

void ReadWidth(MarkupReader& reader, std::string_view attribute, WidthRoad& width) {
  using enum WidthRoad;
  reader.Choice(attribute, width, {{"X_10", X_10}, {"X_15", X_15}, {"X_20", X_20}, {"X_00", X_00}});
}

RoadTemplate* RoadTemplate::Find(std::string_view name) {
  static std::map<std::string, RoadTemplate, std::less<>> known;
  if (const auto found = known.find(name); found != known.end()) return &found->second;

  RoadTemplate road{.name = std::string(name)};
  if (!Markup::Exists(road.Path())) throw ContentError("there is no road \"" + road.name + '"');
  // Map nodes do not move when others are added, so pointers already handed out stay valid.
  return &known.emplace(name, std::move(road)).first->second;
}

std::vector<RoadTemplate*> RoadTemplate::ReadList(MarkupReader& reader, std::string_view attribute) {
  std::vector<std::string> names;
  reader.RequiredField(attribute, names);
  if (names.empty()) reader.Fail("\"" + std::string(attribute) + "\" names no road");

  std::vector<RoadTemplate*> roads;
  try {
    for (const std::string& name : names) roads.push_back(Find(name));
  } catch (const ContentError& error) {
    reader.Fail(error.what());
  }
  return roads;
}

RoadTemplate* RoadTemplate::Read(MarkupReader& reader, std::string_view attribute) {
  // Further names are looked up as well, so a bad one fails although only the first is used.
  return ReadList(reader, attribute).front();
}

std::string RoadTemplate::Path() const { return "roads/" + name; }

WidthRoad RoadTemplate::HeadWidth() const {
  const Markup& root = Markup::Load(Path());
  std::vector<bool> used(root.attributes.size());
  MarkupReader reader(root, used);
  WidthRoad width = WidthRoad::X_00;
  ReadWidth(reader, "head", width);
  return width;
}

}  // namespace vellora
