// Plays the real game on a simulated clock, with no display. It acts only as a person can: by input events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_instance.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/render/display.h"

namespace vellora {

// Something that a script expected did not hold.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayOptions {
  GameOptions game;
  DateTime now = DateTime(2027, 1, 6, 10);
  std::uint64_t seed = 1;
  double frameRate = 60;
};

// A target is "@name" for an object's name, and otherwise part of a visible text. Every action runs at least one frame
// and throws PlayFailure when the game logs a fault.
class Player {
 public:
  explicit Player(const PlayOptions& options);
  ~Player();

  // For a test that puts its own objects on stage, leave this out.
  void Launch() { _game.Launch(); }
  // Runs until the loading screen has gone, or waits for consent.
  void Boot();
  void Frame();
  void Wait(double seconds);
  // False when `seconds` pass first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = 60);
  void WaitUntilVisible(const std::string& target, double seconds = 60);
  double FrameSeconds() const { return _frameSeconds; }

  bool Sees(const std::string& target) const { return Locate(target).has_value(); }
  void Tap(const std::string& target);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(const std::string& name);
  void SetFocus(bool focused);
  // Random taps, swipes, keys and waits; it never confirms quitting. Fails on currency that is negative or unearned.
  void Monkey(int actions);
  // Shows that there is no dead end: from wherever the game is, blunders on until a new run is under way.
  void FindNewRun();

  // One line of JSON. Reading it forgets the sounds heard so far.
  std::string State();
  const std::vector<std::string>& Sounds() const { return _sounds; }
  // Opens the offscreen display at its first use.
  Display& OffscreenDisplay();
  void Shot(const std::filesystem::path& file);

  // A normal quit, unless the game has quit by itself.
  void Quit();
  bool HasQuit() const { return _quit; }

 private:
  std::optional<Vec2> Locate(const std::string& target) const;
  void MonkeyAction();
  void DeclineToQuit();
  Vec2 RandomPoint();

  // The display goes last, since the game's objects hold textures.
  std::optional<Display> _display;
  GameInstance _game;
  double _frameSeconds;
  RandomStream _whim;
  std::vector<std::string> _sounds;
  int _soundListener;
  int _faults;
  bool _quit = false;
};

}  // namespace vellora
