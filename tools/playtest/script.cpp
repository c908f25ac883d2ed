/*
 * Reads a script line by line, splits each line into words and runs the command that the first
 * word names. RunLine looks it up in kCommands, whose functions take their own arguments from the
 * shared Words, so the order of their reads is the order of the arguments. A missing or malformed
 * argument throws, and RunScript adds the line and the texts on screen to the message.
 */
#include "playtest/script.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/markup.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "playtest/autopilot.h"

namespace vellora {
namespace {

// The words of a line, taken from left to right. Quotes keep blanks and "#".
class Words {
 public:
  explicit Words(const std::string& line) {
    std::istringstream stream(line);
    // A "#" opens a comment only where a word would begin: "tap a#b" has the argument a#b, while
    // "tap a #b" ends after a.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) _words.push_back(word);
  }

  bool AtEnd() const { return _next == _words.size(); }

  template <class T = std::string>
  T Next() {
    if (AtEnd()) throw PlayFailure("an argument is missing");
    T value{};
    if (!ParseValue(_words[_next], value)) throw PlayFailure(fmt::format("\"{}\" is not a number", _words[_next]));
    ++_next;
    return value;
  }
  // Braces guarantee that the two reads run from left to right, so x is taken before y.
  Vec2 Point() { return Vec2{Next<float>(), Next<float>()}; }
  // The position of the next word among `choices`.
  int OneOf(std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, Next());
    if (found == choices.end()) throw PlayFailure(fmt::format("expected {}", fmt::join(choices, " or ")));
    return static_cast<int>(found - choices.begin());
  }

 private:
  std::vector<std::string> _words;
  std::size_t _next = 0;
};

void Until(Player& player, Words& words) {
  const std::string target = words.Next();
  player.WaitUntilVisible(target, words.AtEnd() ? 60 : words.Next<double>());
}

void Expect(const Player& player, const std::string& target, bool visible) {
  if (player.Sees(target) != visible) throw PlayFailure(fmt::format("{} is {}visible", target, visible ? "not " : ""));
}

void Drag(Player& player, Words& words) {
  // This needs its own statement: the order in which function arguments are evaluated is
  // unspecified, so two reads in one call could swap the points.
  const Vec2 from = words.Point();
  player.Drag(from, words.Point());
}

void TouchCommand(Player& player, Words& words) {
  // The order matches the words below: "up" has index 2 and so gives Ended. "down" feeds no
  // release, so a script can hold several fingers across lines by giving them different ids.
  constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
  const TouchPhase phase = kPhases[words.OneOf({"down", "move", "up"})];
  const int id = words.Next<int>();
  Input::FeedFinger(id, phase, words.Point());
  player.Frame();
}

void Key(Player& player, Words& words) {
  const std::string name = words.Next();
  if (!Input::IsKeyName(name)) throw PlayFailure(fmt::format("there is no key \"{}\"", name));
  // A name alone is a press and a release. With "down", the key is not released when the command
  // ends.
  if (words.AtEnd()) return player.PressKey(name);
  Input::FeedKey(name, words.OneOf({"up", "down"}) == 1);
  player.Frame();
}

void Type(Player& player, Words& words) {
  Input::FeedText(words.Next());
  player.Frame();
}

void SetClock(Player&, Words& words) {
  const std::optional<DateTime> time = DateTime::ParseIso(words.Next());
  if (!time) throw PlayFailure("expected a time such as 2027-01-06T10:00:00");
  Clock::Simulate(*time);
}

void PrintState(Player& player, Words&) {
  fmt::print("{}\n", player.State());
  // Output to a pipe is usually buffered in blocks, so without the flush a program that waits for
  // this line might not get it yet.
  std::fflush(stdout);
}

struct Command {
  std::string_view name;
  void (*run)(Player&, Words&);
};

// The first match wins, so a repeated name would never be reached. "quit" goes through
// Player::Quit, while "kill" ends the process at once, without running destructors.
constexpr Command kCommands[] = {
    {"boot", [](Player& player, Words&) { player.Boot(); }},
    {"wait", [](Player& player, Words& words) { player.Wait(words.Next<double>()); }},
    {"until", Until},
    {"expect", [](Player& player, Words& words) { Expect(player, words.Next(), true); }},
    {"absent", [](Player& player, Words& words) { Expect(player, words.Next(), false); }},
    {"tap", [](Player& player, Words& words) { player.Tap(words.Next()); }},
    {"drag", Drag},
    {"touch", TouchCommand},
    {"key", Key},
    {"type", Type},
    {"autopilot",
     [](Player& player, Words& words) {
       const double seconds = words.Next<double>();
       Autopilot(words.AtEnd() ? 0 : words.Next<double>()).Play(player, seconds);
     }},
    {"stumble", [](Player& player, Words&) { Autopilot().Stumble(player); }},
    {"monkey", [](Player& player, Words& words) { player.Monkey(words.Next<int>()); }},
    {"newrun", [](Player& player, Words&) { player.FindNewRun(); }},
    {"clock", SetClock},
    {"focus",
     [](Player& player, Words& words) {
       player.SetFocus(words.OneOf({"off", "on"}) == 1);
     }},
    {"state", PrintState},
    {"shot", [](Player& player, Words& words) { player.Shot(words.Next()); }},
    {"quit", [](Player& player, Words&) { player.Quit(); }},
    {"kill", [](Player&, Words&) { std::_Exit(EXIT_SUCCESS); }},
};

void RunLine(Player& player, const std::string& line) {
  Words words(line);
  // Blank lines and lines with only a comment have no words.
  if (words.AtEnd()) return;
  const Command* command = std::ranges::find(kCommands, words.Next(), &Command::name);
  if (command == std::end(kCommands)) throw PlayFailure("there is no such command");
  command->run(player, words);
  // Only the command knows how many words it takes, so this comes after it has run; a line with
  // one word too many has already had its effect.
  if (!words.AtEnd()) throw PlayFailure("there are too many arguments");
}

}  // namespace

void RunScript(Player& player, std::istream& script) {
  int number = 1;
  // HasQuit is tested before the read, so lines after a quit stay in the stream. Blank lines and
  // comments are counted too, which keeps the number in a message true to the script.
  for (std::string line; !player.HasQuit() && std::getline(script, line); ++number) {
    try {
      RunLine(player, line);
    } catch (const std::exception& error) {
      throw PlayFailure(fmt::format("line {}: {}: {}\non screen: \"{}\"", number, line, error.what(),
                                    fmt::join(ui::VisibleTexts(), "\", \"")));
    }
  }
}

void RunScript(Player& player, std::string_view script) {
  std::istringstream stream{std::string(script)};
  RunScript(player, stream);
}

}  // namespace vellora
