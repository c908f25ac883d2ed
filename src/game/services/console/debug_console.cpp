/*
 * Draws the developer console with ImGui and collects the log lines it shows. F1 opens and closes
 * the panel, whose build callback draws the tabs. The log listener fills _log, which the log tab
 * and the report form read under the same lock. One report is filled in stages: the screenshot on
 * opening, the switches in the form, and the remaining fields in SendReport, which hands a copy to
 * a BugReportApi that the form then polls.
 */
#include "game/services/console/debug_console.h"

#include <imgui.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/console/immediate_panel.h"
#include "engine/core/binder.h"
#include "engine/core/component_types.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "game/services/console/debug_options.h"
#include "game/services/console/dev_debug.h"
#include "game/services/console/hud_frame_rate.h"
#include "game/services/log/quillon_log_data.h"

namespace vellora {
namespace {

constexpr const char* kToggleKey = "F1";
constexpr std::size_t kLogLength = 1000;
constexpr float kMargin = 40.0f;
constexpr float kNumberWidth = 140.0f;

// Each returns whether it changed a property.
bool BuildControl(const char* name, DebugOptions::Action action) {
  if (ImGui::Button(name)) Log::Guarded(name, [&] { (DebugOptions::Current().*action)(); });
  return false;
}

bool BuildControl(const char* name, DebugOptions::Number number) {
  // A reference to the option itself, so ImGui writes straight into it. The clamp below then runs
  // on every draw: with a range of 1 to 10, a typed 50 becomes 10.
  int& value = DebugOptions::Current().*number.value;
  ImGui::SetNextItemWidth(kNumberWidth);
  const bool changed = ImGui::InputInt(name, &value, number.Increment);
  value = std::clamp(value, number.range.Min, number.range.Max);
  return changed;
}

bool BuildControl(const char* name, DebugOptions::Switch toggle) {
  // Works on a copy, unlike the number above, because the new value has to go through the option's
  // setter.
  bool value = DebugOptions::Current().*toggle.value;
  if (!ImGui::Checkbox(name, &value)) return false;
  Log::Guarded(name, [&] { (DebugOptions::Current().*toggle.set)(value); });
  return true;
}

// Goes by way of a temporary file, since the picture is saved to a path; the bytes are read back
// before the file is removed.
std::string EncodePng(const Bitmap& picture) {
  const std::filesystem::path file = Files::Persistent("bug-report.png");
  picture.SavePng(file);
  std::string bytes = Files::Read(file);
  Files::Remove(file);
  return bytes;
}

}  // namespace

void DebugConsole::Install() {
  // The types are registered before the spawn, so their names are known by the time the template
  // is built.
  ComponentTypes::Add<DebugConsole>("DebugConsole");
  ComponentTypes::Add<DevDebug>("DevDebug");
  ComponentTypes::Add<HudFrameRate>("HudFrameRate");
  ComponentTypes::Add<ImmediatePanel>("ImmediatePanel");
  Templates::Spawn("services/console").KeepAcrossScenes();
}

void DebugConsole::Bind(Binder& bind) { bind.Child("panel", _panel); }

void DebugConsole::OnCreated() {
  _panel->onBuild = [this] { Build(); };
  // std::string::copy writes no terminating zero, so the limit leaves the buffer's last byte
  // untouched for one. A longer channel name is cut.
  SlackAPISetting::Channels().copy(_channel, sizeof _channel - 1);
  _logListener = Log::AddListener([this](Log::Level level, std::string_view text) {
    const auto data = Quillon::Log::QuillonLogData::Capture(level, text);
    Remember({data.TypeName(), data.log, data.track});
  });
}

// The listener holds a bare `this`, so it must not outlive the component.
void DebugConsole::OnDestroyed() { Log::RemoveListener(_logListener); }

void DebugConsole::OnFrame() {
  if (Input::KeyPressed(kToggleKey)) Toggle();
}

void DebugConsole::Toggle() {
  const bool opening = !_panel->IsActiveSelf();
  if (opening) {
    // A report shows the game as it was, not the console.
    if (const std::optional<Bitmap> picture = Display::Capture()) _report.ScreenshotData = EncodePng(*picture);
    _hierarchy.OnShown();
  }
  _panel->SetActive(opening);
}

void DebugConsole::Remember(ConsoleEntry entry) {
  const std::lock_guard lock(_logLock);
  // Only neighbours are folded: A, A, B, A is kept as A (x2), B (x1), A (x1). Stack traces are not
  // compared, and the first one stays.
  if (!_log.empty() && _log.back().type == entry.type && _log.back().message == entry.message) {
    ++_log.back().count;
    return;
  }
  // At 1000 entries the oldest makes room for the new one. A repeat has returned above, so it
  // pushes nothing out.
  if (_log.size() == kLogLength) _log.pop_front();
  _log.push_back(std::move(entry));
}

void DebugConsole::Build() {
  static constexpr std::pair<const char*, void (DebugConsole::*)()> kTabs[] = {
      {"Options", &DebugConsole::BuildOptions},
      {"Hierarchy", &DebugConsole::BuildHierarchy},
      {"Log", &DebugConsole::BuildLog},
      {"Bug report", &DebugConsole::BuildReportForm}};
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({kMargin, kMargin});
  ImGui::SetNextWindowSize({screen.x - 2 * kMargin, screen.y - 2 * kMargin});
  // ImGui wants End after every Begin, whatever it returned, but EndTabBar and EndTabItem only
  // after a begin that returned true. That is why End stands outside the condition.
  if (ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration) && ImGui::BeginTabBar("tabs")) {
    for (const auto& [title, build] : kTabs) {
      if (!ImGui::BeginTabItem(title)) continue;
      (this->*build)();
      ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
  }
  ImGui::End();
}

void DebugConsole::BuildOptions() {
  const char* category = nullptr;
  for (const DebugOptions::Option& option : DebugOptions::Options()) {
    // Options of one category share a row, but only while they follow one another in the list; a
    // category that turns up again later starts a new row and heading. An empty category gets no
    // heading.
    if (category && std::string_view(category) == option.Category) {
      ImGui::SameLine();
    } else {
      category = option.Category;
      if (*category) {
        ImGui::Separator();
        ImGui::TextDisabled("%s", category);
      }
    }
    // std::visit picks the BuildControl overload for the kind of option. Buttons return false, so
    // only numbers and switches announce a change.
    const bool changed =
        std::visit([&](const auto& control) { return BuildControl(option.Name, control); }, option.control);
    if (changed) DebugOptions::Current().OnPropertyChanged(option.Name);
  }
}

void DebugConsole::BuildLog() {
  bool enabled = Log::IsEnabled();
  if (ImGui::Checkbox("Log more than faults", &enabled)) Log::SetEnabled(enabled);
  ImGui::SameLine();
  // Taken after SetEnabled and held to the end of the method. Nothing below may write to the log,
  // because the listener would ask for this same lock in Remember.
  const std::lock_guard lock(_logLock);
  if (ImGui::Button("Clear")) _log.clear();
  ImGui::BeginChild("entries", {0, 0}, true);
  for (const ConsoleEntry& entry : _log) {
    ImGui::TextWrapped("[%s] %s (x%d)", entry.type.c_str(), entry.message.c_str(), entry.count);
    if (ImGui::IsItemHovered() && !entry.stackTrace.empty()) ImGui::SetTooltip("%s", entry.stackTrace.c_str());
  }
  // Follows new entries only while the view is already at the bottom, so someone reading further
  // up is not pulled away. It must come after the entries, as it scrolls to the current drawing
  // position.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

void DebugConsole::BuildReportForm() {
  ImGui::InputTextMultiline("What went wrong?", _description, sizeof _description);
  ImGui::InputText("Email", _email, sizeof _email);
  ImGui::InputText("Channel", _channel, sizeof _channel);
  ImGui::Checkbox("Screenshot", &_report.SubmitScreenShot);
  ImGui::Checkbox("System information", &_report.SubmitSystemInfo);
  ImGui::Checkbox("Log", &_report.SubmitLogFile);
  using Modes = PostModeSetting::PostModes;
  bool combined = PostModeSetting::PostMode == Modes::TextFile;
  if (ImGui::Checkbox("As one text file", &combined))
    PostModeSetting::PostMode = combined ? Modes::TextFile : Modes::Plane;

  // Returning here keeps the Send button away while a report is under way, so SendReport cannot
  // replace a sender that is still busy.
  if (_sender && !_sender->IsComplete) return ImGui::ProgressBar(_sender->Progress());
  if (_sender) ImGui::TextUnformatted(_sender->WasSuccessful ? "Sent. Thank you!" : _sender->ErrorMessage.c_str());
  if (ImGui::Button("Send")) SendReport();
}

void DebugConsole::SendReport() {
  _report.UserDescription = _description;
  _report.Email = _email;
  _report.ChannelToPost = _channel;
  _report.SystemInformation = BugReport::DescribeSystem();
  {
    // The lock covers just the copying. It is released before Submit, since a failed report logs
    // an error and that leads back to Remember.
    const std::lock_guard lock(_logLock);
    _report.ConsoleLog.assign(_log.begin(), _log.end());
  }
  // The sender gets its own copy, so later edits in the form or a new screenshot do not alter the
  // report being sent.
  _sender = std::make_unique<BugReportApi>(_report);
  _sender->Submit(PostModeSetting::PostMode);
}

}  // namespace vellora
