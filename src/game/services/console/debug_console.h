// The developer's console, opened with F1: options, hierarchy, log and the bug-report form.
#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/component.h"
#include "game/services/console/bug_report_api.h"
#include "game/services/console/hierarchy_tab_controller.h"

namespace vellora {

class ImmediatePanel;

class DebugConsole : public Component {
 public:
  // Lists the console's components and spawns it.
  static void Install();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Toggle();
  void Remember(ConsoleEntry entry);
  void Build();
  void BuildOptions();
  void BuildHierarchy() { _hierarchy.Build(); }
  void BuildLog();
  void BuildReportForm();
  void SendReport();

  Ref<ImmediatePanel> _panel;
  HierarchyTabController _hierarchy;

  int _logListener = 0;
  std::mutex _logLock;  // Any thread may log.
  std::deque<ConsoleEntry> _log;

  BugReport _report;
  char _description[2000] = "";
  char _email[128] = "";
  char _channel[80] = "";
  std::unique_ptr<BugReportApi> _sender;
};

}  // namespace vellora
