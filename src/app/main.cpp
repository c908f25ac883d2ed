#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "app/game_instance.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/io/message_box.h"
#include "engine/render/display.h"
#include "engine/render/frame_pacer.h"

namespace vellora {
namespace {

using Stopwatch = std::chrono::steady_clock;

volatile std::sig_atomic_t interrupted = 0;

// Says why the game has to stop: first on standard error, then in a box, since a game started from the desktop has
// nobody reading its standard error. The box waits for a click that may never come, and the frame loop that would
// see a signal has stopped, so the signals end the game at once while it is up.
void ReportFailure(const std::exception& error) {
  fmt::print(stderr, "vellora: {}\n", error.what());
  std::fflush(stderr);
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, SIG_DFL);
  std::string reason = fmt::format("{}.", error.what());
  reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
  MessageBox{"Vellora has to stop", reason, {"Quit"}, true}.ShowNow();
}

// Says whether the game quit normally.
bool Play(const GameOptions& options) {
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { interrupted = 1; });
  std::signal(SIGPIPE, SIG_IGN);
  Random::Seed(std::random_device()());

  // The display goes last, since the game's objects hold textures.
  std::optional<Display> display;
  GameInstance game(options);
  display.emplace(DisplayOptions{"Vellora", options.width, options.height, options.fullscreen});
  Screen::SetSize(display->Width(), display->Height());
  FramePacer pacer(display->RefreshRate(), FramePacer::Wanted());
  Audio::OpenDevice();
  game.Launch();

  for (Stopwatch::time_point last = Stopwatch::now();
       !interrupted && !Application::IsQuitting() && !display->IsLost();) {
    const Stopwatch::time_point now = Stopwatch::now();
    Input::PollWindow();
    try {
      game.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    } catch (const std::exception& error) {
      ReportFailure(error);
      return false;
    }
    Log::Guarded("drawing", [&] { display->DrawAndPresent(); });
    std::this_thread::sleep_until(pacer.NextFrame(now, Stopwatch::now(), !Application::HasFocus()));
  }
  if (display->IsLost()) fmt::print(stderr, "vellora: the display has gone; the game stores and stops\n");
  game.Quit();
  return true;
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  try {
    vellora::CommandLine commandLine("vellora [options]");
    return !commandLine.Parse(argc, argv) || vellora::Play(commandLine.Game()) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "vellora: {}\n", error.what());
    return 1;
  }
}
