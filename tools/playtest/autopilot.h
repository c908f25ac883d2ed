// Plays a run, the tutorial too. It reads the road and the runner, but acts only by touches.
#pragma once

#include <functional>
#include <vector>

#include "playtest/road_reader.h"
#include "playtest/thumbs.h"

namespace vellora {

class Player;

class Autopilot {
 public:
  // `lag`: seconds between deciding on a touch and making it; 0 plays as quickly as a person can.
  explicit Autopilot(double lag = 0) : _thumbs(lag) {}

  // Whether there is a run on and the runner is alive.
  static bool IsRunLive();

  // For `seconds`, or until the run ends or `done` says so. It waits a little for a run that is about to begin.
  // False when the run has ended.
  bool Play(Player& player, double seconds, const std::function<bool()>& done = {});
  // Steers off the road. Throws PlayFailure unless that is the runner's end.
  void Stumble(Player& player);

  // One frame's worth of playing, for a caller that runs the frames itself.
  void Act();
  void LetGo() { _thumbs.Lift(); }

 private:
  using Cues = std::vector<RoadReader::Cue>;

  // True when the game is waiting for one particular input, or for none.
  bool AnswerPrompts();
  void FollowLesson();
  void Run(const Cues& cues);
  void Fly(const Cues& cues);

  RoadReader _road;
  Thumbs _thumbs;
};

}  // namespace vellora
