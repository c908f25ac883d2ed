/*
 * Turns a gathered bug report into the texts it is sent as: the console log, the system facts as
 * JSON, and one combined text. DescribeSystem collects the facts as named sections of name and
 * value pairs, which the JSON and the combined text both walk.
 */
#include "game/services/console/bug_report.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/io/device.h"
#include "engine/render/renderer.h"
#include "platform/json_file.h"

namespace vellora {

std::vector<BugReport::Section> BugReport::DescribeSystem() {
  return {{"System",
           {{"Operating System", Device::OperatingSystem()},
            {"Device Model", Device::Model()},
            {"Processors", std::to_string(Device::ProcessorCount())},
            {"Memory", fmt::format("{} MB", Device::MemoryMegabytes())}}},
          {"Display",
           {{"Resolution", fmt::format("{}x{}", Screen::Width(), Screen::Height())},
            {"Quality Level", std::to_string(Renderer::QualityLevel())}}},
          {"Game",
           {{"Version", Application::Version()},
            {"Scene", Scenes::Current()},
            {"Objects", std::to_string(Object::Count())},
            {"Play Time", fmt::format("{:.0f} s", Time::RealNow())},
            {"Local Time", Clock::Now().ToIso()}}}};
}

std::string BugReport::ConsoleDump() const {
  std::string dump;
  for (const ConsoleEntry& entry : ConsoleLog) {
    // A message logged three times in a row takes one line that ends in "(x3)". Its stack trace
    // follows on lines of its own, and an entry without one adds no blank line.
    dump += fmt::format("[{}] {} (x{})\n", entry.type, entry.message, entry.count);
    if (!entry.stackTrace.empty()) dump += entry.stackTrace + '\n';
  }
  return dump;
}

std::string BugReport::SystemInformationJson() const {
  platform::Json json = platform::Json::object();
  for (const Section& section : SystemInformation) {
    // Indexing creates the section's object on first use, so a section without values leaves no
    // key, and a name repeated within a section keeps its last value.
    for (const auto& [name, value] : section.values) json[section.name][name] = value;
  }
  return platform::ToText(json);
}

// The parts come in a fixed order: description, system facts, console. A fact reads "- Resolution
// : 1920x1080" beneath "■Display"; an empty log still gets its heading.
std::string BugReport::CombinedText(std::uint32_t id) const {
  std::string text = fmt::format("BugReport<{}>\n\n--------------Description-------------------\nEmail : {}\n{}\n\n",
                                 id, Email, UserDescription);
  text += "--------------SystemInfo-------------------\n";
  for (const Section& section : SystemInformation) {
    text += fmt::format("■{}\n", section.name);
    for (const auto& [name, value] : section.values) text += fmt::format("- {} : {}\n", name, value);
  }
  return text + "\n--------------Console-------------------\n" + ConsoleDump();
}

}  // namespace vellora
