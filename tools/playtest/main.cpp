/*
 * Runs a script against the game from the command line. The options are parsed first and handed to
 * the player, which launches the game, goes through the script from a file or standard input, and
 * quits. An exception or a logged fault makes the exit code 1.
 */
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/markup.h"
#include "playtest/script.h"

namespace vellora {
namespace {

// The callbacks keep references to `options` and write to it during Parse, so it must outlive the
// command line's use.
void AddOptions(CommandLine& commandLine, PlayOptions& options) {
  commandLine.AddOption("--now", "TIME", "where the clock starts (default: 2027-01-06T10:00:00)",
                        [&](const std::string& text) {
                          const std::optional<DateTime> now = DateTime::ParseIso(text);
                          if (!now)
                            throw UsageError(fmt::format("\"{}\" is not a time such as 2027-01-06T10:00:00", text));
                          options.now = *now;
                        });
  commandLine.AddOption("--seed", "N", "the random generator's seed (default: 1)", [&](const std::string& text) {
    int seed = 0;
    if (!ParseValue(text, seed)) throw UsageError(fmt::format("\"{}\" is not a seed", text));
    options.seed = seed;
  });
  commandLine.AddOption("--fps", "N", "frames a second (default: 60)", [&](const std::string& text) {
    // The negated comparison also turns away a rate that is not a number.
    if (!ParseValue(text, options.frameRate) || !(options.frameRate >= 1))
      throw UsageError(fmt::format("\"{}\" is not a frame rate", text));
  });
  commandLine.AddOption("--log", "", "print the game's log on standard error", [](const std::string&) {
    Log::AddListener([](Log::Level level, std::string_view text) {
      if (level != Log::Level::Fault) fmt::print(stderr, "log: {}\n", text);
    });
  });
}

void Playtest(int argc, char** argv) {
  PlayOptions options;
  CommandLine commandLine("playtest [options] SCRIPT    (\"-\" reads standard input)", /*takesOperands=*/true);
  AddOptions(commandLine, options);
  if (!commandLine.Parse(argc, argv)) return;
  if (commandLine.Operands().size() != 1) throw UsageError("name one script; --help says more");
  options.game = commandLine.Game();

  const std::string& path = commandLine.Operands()[0];
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream and fails only on reading, hence the separate
  // test. For "-" the state of `file` does not matter, as it is never read.
  if (path != "-" && (!file || std::filesystem::is_directory(path))) throw UsageError("cannot read the script " + path);

  // Created only once the arguments and the script have passed, so a usage mistake never launches
  // the game.
  Player player(options);
  player.Launch();
  RunScript(player, path == "-" ? std::cin : file);
  player.Quit();
}

}  // namespace
}  // namespace vellora

int main(int argc, char** argv) {
  try {
    vellora::Playtest(argc, argv);
    // A script can run to its end and still fail here, because of faults logged on the way.
    return vellora::Log::FaultCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}
