/*
 * Turns the program's arguments into one GameOptions. The constructor registers the built-in
 * options as handlers that write into _game or print an answer, a caller may add its own with
 * AddOption, and Parse then walks the arguments and runs the handler of each one it finds. Input
 * it refuses is thrown as UsageError. Folders that were not named are filled in after the walk, so
 * --help works even where no home folder is set.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/markup.h"

namespace vellora {
namespace {

namespace fs = std::filesystem;

// Both limits are allowed themselves: 160x160 passes, 159x750 is refused.
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is passed over like an unset one. With HOME=/home/a and nothing else
// set, the result is /home/a/.local/share/vellora.
fs::path DefaultDataFolder() {
  // An unset variable has to become an empty path here, since a path cannot be built from a null
  // pointer.
  const auto variable = [](const char* name) { return fs::path(std::getenv(name) ? std::getenv(name) : ""); };
  if (variable("XDG_DATA_HOME").is_absolute()) return variable("XDG_DATA_HOME") / "vellora";
  if (variable("HOME").empty()) throw UsageError("there is no home folder; name a persistent folder with --data-dir");
  return variable("HOME") / ".local/share/vellora";
}

}  // namespace

// For a program at /opt/v/bin/vellora this is /opt/v/bin/content; /opt/v/share/vellora/content is
// taken only when the first is missing and the second exists. When neither exists, the folder
// beside the program is returned.
fs::path DefaultContentFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path installed = programFolder.parent_path() / "share/vellora/content";
  return !fs::exists(programFolder / "content") && fs::exists(installed) ? installed : programFolder / "content";
}

CommandLine::CommandLine(std::string usage, bool takesOperands)
    : _usage(std::move(usage)), _takesOperands(takesOperands) {
  // The handlers hold `this`, so the object has to stay where it was built; the deleted copy
  // constructor ensures that.
  AddOption("--data-dir", "DIR", "the persistent folder (default: $XDG_DATA_HOME/vellora)",
            [this](const std::string& folder) { _game.dataDir = folder; });
  AddOption("--services-dir", "DIR",
            "where the local services keep their data (default: services in the persistent folder)",
            [this](const std::string& folder) { _game.servicesDir = folder; });
  AddOption("--content-dir", "DIR", "the packaged content (default: content beside the program)",
            [this](const std::string& folder) { _game.contentDir = folder; });
  AddOption("--size", "WxH", "the window's size (default: 1334x750)",
            [this](const std::string& size) { SetSize(size); });
  AddOption("--fullscreen", "", "fill the screen", [this](const std::string&) { _game.fullscreen = true; });
  AddOption("--offline", "", "play as if the network were unreachable",
            [this](const std::string&) { _game.offline = true; });
  AddOption("--version", "", "print the version", [this](const std::string&) {
    fmt::print("Vellora {}\n", VELLORA_VERSION);
    _answered = true;
  });
  AddOption("--help", "", "print this help", [this](const std::string&) {
    PrintHelp();
    _answered = true;
  });
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string meaning,
                            std::function<void(const std::string&)> apply) {
  _options.push_back({std::move(name), std::move(valueName), std::move(meaning), std::move(apply)});
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  // Stops at the first answered option, so what follows --help is not even checked.
  for (int i = 1; i < argc && !_answered; ++i) {
    const std::string argument = argv[i];
    const auto option = std::ranges::find(_options, argument, &Option::name);
    if (option == _options.end()) {
      // A lone "-" counts as an operand; any other unknown argument with a leading dash is taken
      // for a mistyped option.
      if (!_takesOperands || (argument.starts_with('-') && argument != "-")) {
        throw UsageError(fmt::format("unknown option \"{}\"; --help lists them", argument));
      }
      _operands.push_back(argument);
    } else if (option->valueName.empty()) {
      option->apply("");
    } else {
      // The next argument is the value whatever it looks like: "--size --offline" passes
      // "--offline" to SetSize, which throws.
      ++i;
      if (i >= argc || !*argv[i])
        throw UsageError(fmt::format("{} needs a value: {} {}", argument, argument, option->valueName));
      option->apply(argv[i]);
    }
  }
  if (_answered) return false;
  if (_game.dataDir.empty()) _game.dataDir = DefaultDataFolder();
  if (_game.contentDir.empty()) _game.contentDir = DefaultContentFolder();
  return true;
}

void CommandLine::SetSize(const std::string& size) {
  const auto parseSide = [](const std::string& text, int& side) {
    return ParseValue(text, side) && side >= kSmallestSide && side <= kLargestSide;
  };
  const std::size_t cross = size.find('x');
  if (cross == size.npos || !parseSide(size.substr(0, cross), _game.width) ||
      !parseSide(size.substr(cross + 1), _game.height)) {
    throw UsageError(
        fmt::format("\"{}\" is no window size; give WxH, each from {} to {}", size, kSmallestSide, kLargestSide));
  }
}

void CommandLine::PrintHelp() const {
  fmt::print("Usage: {}\n\n", _usage);
  // Name and value name are padded to 20 columns together, so that the meanings line up.
  for (const Option& option : _options)
    fmt::print("  {:<20}{}\n", option.name + ' ' + option.valueName, option.meaning);
}

}  // namespace vellora
