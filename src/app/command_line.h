// The options with which the game, and the tools that run it, are started.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/application.h"

namespace vellora {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GameOptions {
  std::filesystem::path dataDir;
  std::filesystem::path servicesDir;  // "services" in the persistent folder when empty
  std::filesystem::path contentDir;
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  bool fullscreen = false;
  bool offline = false;
  // False when a script plays: no link, message box or notification reaches the desktop.
  bool desktop = true;
};

class CommandLine {
 public:
  // `usage` is the first line of the help. Arguments that are no options are refused unless `takesOperands`.
  explicit CommandLine(std::string usage, bool takesOperands = false);
  CommandLine(const CommandLine&) = delete;

  // An option with an empty `valueName` takes no value.
  void AddOption(std::string name, std::string valueName, std::string meaning,
                 std::function<void(const std::string&)> apply);

  // False when --help or --version has been answered and there is nothing left to do. Throws UsageError.
  bool Parse(int argc, const char* const* argv);

  const GameOptions& Game() const { return _game; }
  const std::vector<std::string>& Operands() const { return _operands; }

 private:
  struct Option {
    std::string name, valueName, meaning;
    std::function<void(const std::string&)> apply;
  };

  void SetSize(const std::string& size);
  void PrintHelp() const;

  std::string _usage;
  bool _takesOperands;
  bool _answered = false;
  std::vector<Option> _options;
  std::vector<std::string> _operands;
  GameOptions _game;
};

// "content" beside the program, or the installed copy.
std::filesystem::path DefaultContentFolder();

}  // namespace vellora
