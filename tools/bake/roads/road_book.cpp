/*
 * Turns parsed statements into XML files held in memory and keyed by path. A first pass gathers
 * the shared motion values and the road designs; a second bakes lists, coin roads and openings,
 * which may thus stand before the roads they name. All of these get their templates through
 * BakeRoad, which builds a design for one speed and records both the result and its files. _roads
 * serves later checks of ends, lengths and prompts, while _files is what Bake hands back. Designs
 * are kept as pointers into the caller's statements, which must stay in place meanwhile.
 */
#include "bake/roads/road_book.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

namespace vellora::bake::roads {
namespace {

// A prompt freezes the game until the player jumps, which is not possible during the start or a head start.
constexpr float kEarliestPrompt = 90;
constexpr Span kPromptAfterHeadStart{650, 680};

bool HasOwnSpeed(const Statement& design) { return design.Number("speed", 0) > 0; }

// Overwrites only the values that the statement names, since each default is the value already
// there. The same loop collects the names for Allow, so a new entry in kMotionValues becomes an
// option with no further change here.
void ReadMotion(const Statement& statement, std::string otherOptions, SegmentMotion& motion) {
  for (const auto& [name, member] : kMotionValues) {
    motion.*member = statement.Number(name, motion.*member);
    otherOptions += fmt::format(" {}", name);
  }
  statement.Allow(otherOptions);
}

}  // namespace

std::map<std::string, std::string> RoadBook::Bake(const std::vector<Statement>& statements) {
  RoadBook book;
  for (const Statement& statement : statements) book.Learn(statement);
  for (const Statement& statement : statements) {
    if (statement.keyword == "list") {
      book.BakeList(statement);
    } else if (statement.keyword == "coins") {
      book.BakeCoinRoads(statement);
    } else if (statement.keyword == "opening") {
      book.CheckOpening(statement);
    } else if (statement.keyword == "road") {
      // A road with its own speed is baked even if no list uses it; the others wait for a segment
      // to give them one.
      if (HasOwnSpeed(statement)) book.Fixture(statement, statement.Word(0));
    } else if (statement.keyword != "motion") {
      statement.Fail(fmt::format("\"{}\" does not belong here", statement.keyword));
    }
  }
  return book._files;
}

void RoadBook::Learn(const Statement& statement) {
  if (statement.keyword == "motion") ReadMotion(statement, "", _motion);
  if (statement.keyword == "road" && !_designs.emplace(statement.Word(0), &statement).second) {
    statement.Fail("there is another road of this name");
  }
}

std::string RoadBook::BakeRoad(const Statement& user, const std::string& name, const SegmentMotion& motion) {
  if (!_designs.contains(name)) user.Fail(fmt::format("there is no road \"{}\"", name));
  const Statement& design = *_designs.at(name);
  // A road with its own speed ignores the segment's motion values altogether and keeps its bare
  // name. Others get a name for each speed: a road ridge at 32.5 becomes ridge_32.5.
  SegmentMotion sized = HasOwnSpeed(design) ? _motion : motion;
  sized.SpeedMove = design.Number("speed", motion.SpeedMove);

  const std::string baked = HasOwnSpeed(design) ? name : fmt::format("{}_{}", name, motion.SpeedMove);
  const BakedRoad road = RoadBuilder::Build(design, sized);
  // emplace keeps the first road of a name, so a repeat is compared with that one. The name holds
  // the speed but no other motion value, so segments that differ in those can share a template
  // only while the tiles are identical.
  if (_roads.emplace(baked, road).first->second.tile != road.tile) {
    user.Fail(fmt::format("another segment has \"{}\" at this speed, but with other motion values", name));
  }
  _files["roads/" + baked + ".xml"] = road.tile;
  _files["roads/routes/" + baked + ".xml"] = road.route;
  return baked;
}

// BakeRoad returns the bare name just for roads with their own speed, which is how others are
// caught. The reference stays good while more roads are added, as std::map does not move its
// elements; CheckOpening relies on that.
const BakedRoad& RoadBook::Fixture(const Statement& user, const std::string& name) {
  if (BakeRoad(user, name, _motion) != name) user.Fail(fmt::format("\"{}\" needs a speed of its own", name));
  return _roads.at(name);
}

void RoadBook::BakeList(const Statement& list) {
  list.Allow("normal hard");
  pugi::xml_document document;
  Element asset = Element(document).Add("Segments");
  for (const auto& [option, attribute] : {std::pair{"normal", "startNormal"}, std::pair{"hard", "startHard"}}) {
    const float start = list.Number(option, 0);
    // A change of difficulty resumes at the second segment.
    const int needed = list.options.empty() ? 1 : 2;
    // Starts count from zero. In a list of three with an option given, 1 passes, as 1 + 2 is 3,
    // and 2 fails.
    if (start < 0 || start + needed > std::ssize(list.children)) list.Fail("too few segments follow a start");
    asset.Set(attribute, start);
  }
  for (const Statement& segment : list.children) BakeSegment(segment, asset);
  _files["roads/segments/" + list.Word(0) + ".xml"] = ToText(document);
}

void RoadBook::BakeSegment(const Statement& segment, Element asset) {
  SegmentMotion motion = _motion;
  ReadMotion(segment, "speed take", motion);
  motion.SpeedMove = segment.Number("speed");

  std::vector<std::string> roads;
  for (std::size_t i = 1; i < segment.words.size(); ++i) {
    if (segment.words[i] != "fixed") roads.push_back(BakeRoad(segment, segment.words[i], motion));
  }
  const float take = segment.Number("take");
  if (take < 1 || take > std::ssize(roads)) segment.Fail("a segment takes from one road to all that it has");

  Element element = asset.Add("Segment").Set("name", segment.Word(0)).Set("take", take);
  element.SetFlag("shuffled", !segment.HasWord("fixed")).Set("roads", fmt::format("{}", fmt::join(roads, " ")));
  for (const auto& [name, member] : kMotionValues) element.Set(name.data(), motion.*member);
}

void RoadBook::BakeCoinRoads(const Statement& list) {
  pugi::xml_document document;
  Element asset = Element(document).Add("CoinRoads");
  if (list.children.size() != 3) list.Fail("coin roads come in three groups: X_10, X_15 and X_20");
  for (std::size_t slot = 0; slot < list.children.size(); ++slot) {
    const Statement& group = list.children[slot];
    // The first family has no group here, so slot 0 pairs with the second one and the groups must
    // keep the order of kFamilies.
    const std::string width = kFamilies[slot + 1].name;
    if (group.Word(0) != width || group.words.size() < 2) group.Fail("expected the roads of " + width);

    const std::span roads = std::span(group.words).subspan(1);
    for (const std::string& name : roads) {
      const BakedRoad& road = Fixture(group, name);
      if (road.head != width || road.tail != width) group.Fail(name + " must begin and end as " + width);
    }
    asset.Add("Group").Set("name", width).Set("roads", fmt::format("{}", fmt::join(roads, " ")));
  }
  _files["roads/segments/" + list.Word(0) + ".xml"] = ToText(document);
}

// "opening BEGIN HEAD_START FIRST...": the tiles that can start a run together.
void RoadBook::CheckOpening(const Statement& opening) {
  const float begin = Fixture(opening, opening.Word(0)).length;
  const BakedRoad& headStart = Fixture(opening, opening.Word(1));
  if (headStart.firstPrompt) opening.Fail("nobody can jump during a head start");

  for (const std::string& name : std::span(opening.words).subspan(2)) {
    // A tile without a prompt counts from its own start. With a begin of 60, a prompt 45 along and
    // a head start of 560, the hint lies at 105 and then at 665, and both pass.
    const float hint = begin + Fixture(opening, name).firstPrompt.value_or(0);
    const float afterHeadStart = hint + headStart.length;
    if (hint < kEarliestPrompt || afterHeadStart < kPromptAfterHeadStart.from ||
        afterHeadStart > kPromptAfterHeadStart.to) {
      opening.Fail(fmt::format(
          "the hint of {} lies at z = {:.0f}, and at {:.0f} with a head start; it must be beyond "
          "{}, and within {} to {}",
          name, hint, afterHeadStart, kEarliestPrompt, kPromptAfterHeadStart.from, kPromptAfterHeadStart.to));
    }
  }
}

}  // namespace vellora::bake::roads
