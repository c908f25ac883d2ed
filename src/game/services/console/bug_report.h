// What the console's report form has gathered, and the texts that it is sent as.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vellora {

struct ConsoleEntry {
  std::string type;
  std::string message;
  std::string stackTrace;
  int count = 1;  // How often in a row it was logged.
};

struct BugReport {
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
  };

  // Facts about the machine and the game. Nothing from the settings, which hold keys.
  static std::vector<Section> DescribeSystem();

  std::string ConsoleDump() const;
  std::string SystemInformationJson() const;
  std::string CombinedText(std::uint32_t id) const;

  std::vector<ConsoleEntry> ConsoleLog;
  std::string Email;
  std::string ScreenshotData;  // PNG.
  std::vector<Section> SystemInformation;
  std::string UserDescription;
  bool SubmitLogFile = true;
  bool SubmitScreenShot = true;
  bool SubmitSystemInfo = true;
  std::string ChannelToPost;
};

}  // namespace vellora
