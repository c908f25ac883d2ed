// Sends one bug report to the team's chat, a request at a time. The console's form polls it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/io/http.h"
#include "game/services/console/bug_report.h"

namespace vellora {

// All from settings.json.
struct SlackAPISetting {
  static const std::string& AccessToken();
  static const std::string& Channels();
  static const std::string& WebHookUrl();
};

struct PostModeSetting {
  // Each part on its own, or one combined text file.
  enum class PostModes { Plane, TextFile };
  static inline PostModes PostMode = PostModes::Plane;
};

class BugReportApi : public Referable {
 public:
  explicit BugReportApi(BugReport report) : _bugReport(std::move(report)) {}

  // Throws std::logic_error while a report is being sent.
  void Submit(PostModeSetting::PostModes mode);
  float Progress() const { return _request.UploadProgress(); }

  bool IsComplete = false;
  bool WasSuccessful = false;
  std::string ErrorMessage;

 private:
  HttpRequest Upload(std::vector<HttpFormPart> parts, bool named = true) const;
  HttpRequest ScreenShotRequest() const;
  HttpRequest SystemInfoRequest() const;
  HttpRequest ConsoleRequest() const;
  HttpRequest TextFileRequest() const;
  void SendNext();
  void OnReply(const HttpResponse& reply);
  void Finish(std::string error);

  BugReport _bugReport;
  std::uint32_t _logId = 0;
  bool _isBusy = false;
  std::deque<HttpRequest> _waiting;
  HttpCall _request;
};

}  // namespace vellora
