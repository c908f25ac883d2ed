/*
 * Turns markup assets into segment lists and coin road groups, one entry for each child element
 * and in the same order. Both readers check the finished result and fail on the asset, so a bad
 * list is caught at loading and not in the middle of a run.
 */
#include "game/run/road/diff_seg_params.h"

#include <iterator>

#include "engine/core/markup.h"
#include "engine/core/random.h"

namespace vellora {
namespace {

constexpr int kCoinRoadWidths = 3;

}  // namespace

DiffSegParams DiffSegParams::Read(const Markup& asset) {
  DiffSegParams params;
  MarkupReader::Read(asset, [&](MarkupReader& reader) {
    reader.Field("startNormal", params._startNormal);
    reader.Field("startHard", params._startHard);
  });
  for (const Markup& element : asset.children) {
    SegConfig& segment = params._listSeg.emplace_back();
    MarkupReader::Read(element, [&](MarkupReader& reader) {
      reader.Field("name", segment.name);
      segment.Read(reader);
    });
  }
  // An empty list fails too, since even the default start of 0 is not below a size of 0.
  for (const int start : {params._startNormal, params._startHard}) {
    if (start < 0 || start >= std::ssize(params._listSeg)) asset.Fail("a difficulty starts outside the segments");
  }
  return params;
}

RoadTemplate* RoadCoinConfig::GetRoadCoin() const {
  // The upper bound is exclusive, so each road can be drawn; an empty group makes at() throw.
  return _listRoadTake.at(Random::Range(0, static_cast<int>(_listRoadTake.size())));
}

SegCoinParams SegCoinParams::Read(const Markup& asset) {
  SegCoinParams params;
  for (const Markup& element : asset.children) {
    RoadCoinConfig& group = params._listRoadCoin.emplace_back();
    MarkupReader::Read(element, [&](MarkupReader& reader) {
      reader.Field("name", group.name);
      group._listRoadTake = RoadTemplate::ReadList(reader, "roads");
    });
  }
  // The groups are indexed by width, so their order in the asset matters as well as their number.
  if (params._listRoadCoin.size() != kCoinRoadWidths) asset.Fail("coin roads come in three groups, one for each width");
  return params;
}

}  // namespace vellora
