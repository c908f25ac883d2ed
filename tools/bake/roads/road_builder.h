// Lays one road design out for one speed. docs/roads.md describes the statements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/roads/route.h"
#include "bake/roads/scenery.h"
#include "bake/roads/tile_writer.h"

namespace vellora::bake::roads {

struct BakedRoad {
  std::string tile;   // the template
  std::string route;  // a line through it
  std::string head, tail;
  float length = 0;
  std::optional<float> firstPrompt;  // how far along the first jump hint or lesson lies
};

class RoadBuilder {
 public:
  // Throws RoadError.
  static BakedRoad Build(const Statement& design, const SegmentMotion& motion);

 private:
  // What the things below a step are placed along: a stretch of ground, in seconds, or a leap, in shares of it.
  struct Course {
    Spot At(float time, float x) const;

    const SegmentMotion* motion = nullptr;
    Spot start;
    float seconds = 0;
    bool isLeap = false;
    float side = 0;  // how far a leap goes sideways
  };
  struct Word {
    const char* keyword;
    const char* options;
    void (RoadBuilder::*read)(const Statement&);
  };

  RoadBuilder(const Statement& design, const SegmentMotion& motion);
  void Dispatch(const Statement& statement, std::span<const Word> words);
  BakedRoad Finish();

  // Steps (road_builder.cpp).
  void Step(const Statement& step);
  void Stage(const Statement& step);
  void Land(const Statement& step);
  void Run(const Statement& step);
  void Gap(const Statement& step);
  void Turn(const Statement& step);
  void Portal(const Statement& step);
  void Leap(const Statement& step);
  void Glide(const Statement& step);

  void SetWidth(const Statement& step, float width);
  void LayPad(const Statement& step, float width, float behind);
  void Advance(float length);
  void MarkTakeOff(const Statement& step);
  void Fly(const Statement& step, const Spot& takeOff, float drop, float side);
  void CatchFalls(float beyond = 0);

  // Things along a step (road_builder_things.cpp).
  void Thing(const Statement& thing);
  void Rock(const Statement& thing);
  void Hurdle(const Statement& thing);
  void Canyon(const Statement& thing);
  void SandFall(const Statement& thing);
  void Coins(const Statement& thing);
  void Pickup(const Statement& thing);
  void Lesson(const Statement& thing);
  void FinishLine(const Statement& thing);

  Spot Place(const Statement& thing, float time, float x = 0) const;
  void Block(const Statement& thing, const Spot& at);
  void CoinArc(const Spot& middle);
  void LessonZone(const std::string& step, const Spot& centre, Vec3 size);

  float Speed() const { return _motion.SpeedMove; }
  float Width() const { return _family->width; }

  const Statement& _design;
  SegmentMotion _motion;
  TileWriter _tile;
  Route _route;
  Dice _dice;
  BakedRoad _result;

  Spot _cursor;
  const SurfaceFamily* _family = nullptr;
  Course _course;
  std::vector<Spot> _track;
  Spot _unguardedFrom;          // where the last volume that catches a fall ended
  float _solidFrom = 0;         // the ground is unbroken and clear from this distance on
  std::optional<Spot> _lesson;  // the latest
  bool _isInAir = false;
  bool _isTricky = false;  // worth suggesting slow motion for
};

}  // namespace vellora::bake::roads
