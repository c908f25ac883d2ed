/*
 * Sends a bug report as a queue of HTTP requests. Submit builds the whole queue and starts it;
 * each reply then either sends the next request or ends the run in Finish, which sets the result
 * fields that a caller polls. The first error ends the run with the rest unsent. Requests take one
 * of two routes: a multipart upload that carries the token, or a JSON message to the webhook.
 */
#include "game/services/console/bug_report_api.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "game/services/kept_instance.h"
#include "platform/json_file.h"
#include "platform/services.h"

namespace vellora {
namespace {

using platform::Json;

constexpr const char* UploadEndPoint = "/files.upload";
constexpr const char* SystemInfoColor = "#000000";

const std::string& SlackApiUrl() { return platform::Config().bugReportApiUrl; }
const std::string& UserName() { return platform::Config().bugReportSender; }

// Starts at a random number and counts up, so reports from one run of the game get different ids,
// while separate runs seldom share one.
std::uint32_t FreshId() {
  static std::uint32_t last = std::random_device()();
  return ++last;
}

HttpRequest WebhookMessage(const Json& message) {
  HttpRequest request = HttpRequest::Get(SlackAPISetting::WebHookUrl());
  request.method = "POST";
  request.headers = {{"Content-type", "application/json"}, {"Accept", "application/json"}};
  request.body = platform::ToText(message);
  return request;
}

// Empty for a success. The service may also refuse inside a reply whose status is 200.
std::string ErrorOf(const HttpResponse& reply) {
  if (!reply.error.empty()) return reply.error;
  const Json body = platform::ParseJsonObject(reply.body);
  // Only an explicit false is a refusal: status 200 with {"ok": false, "error": "invalid_auth"}
  // gives "invalid_auth". A failure that names no error gets the fixed text below, because an
  // empty string would be taken for success.
  if (reply.status == 200 && platform::Member(body, "ok") != false) return {};
  const std::string told = platform::TextMember(body, "error");
  return told.empty() ? "Completion State Unknown" : told;
}

}  // namespace

const std::string& SlackAPISetting::AccessToken() { return platform::Config().bugReportToken; }
const std::string& SlackAPISetting::Channels() { return platform::Config().bugReportChannel; }
const std::string& SlackAPISetting::WebHookUrl() { return platform::Config().bugReportWebhookUrl; }

void BugReportApi::Submit(PostModeSetting::PostModes mode) {
  // Tests and sets the flag in one step. When it throws, the flag was already set and the report
  // on its way is untouched; Finish clears it.
  if (std::exchange(_isBusy, true)) throw std::logic_error("BugReportApi is already sending a bug report");
  ErrorMessage.clear();
  IsComplete = WasSuccessful = false;
  // Needed before the requests are built, since their titles and file names contain it.
  _logId = FreshId();

  // A run that ended in an error can leave requests behind, which must not go out with this one.
  _waiting.clear();
  if (mode == PostModeSetting::PostModes::TextFile) {
    _waiting.push_back(TextFileRequest());
    // The text file already holds the description, so the second request is added only when there
    // is a picture.
    if (!_bugReport.ScreenshotData.empty()) _waiting.push_back(ScreenShotRequest());
  } else {
    // Queued even without a picture, because this request also carries the description. It also
    // means that the queue is not empty when SendNext takes its front. With both switches on and
    // something in the log, three requests go out.
    _waiting.push_back(ScreenShotRequest());
    if (_bugReport.SubmitSystemInfo) _waiting.push_back(SystemInfoRequest());
    if (_bugReport.SubmitLogFile && !_bugReport.ConsoleLog.empty()) _waiting.push_back(ConsoleRequest());
  }
  SendNext();
}

// Puts the shared fields before the caller's parts. The channel is left out when empty, and the
// sender's name when `named` is false.
HttpRequest BugReportApi::Upload(std::vector<HttpFormPart> parts, bool named) const {
  std::vector<HttpFormPart> form = {{"token", SlackAPISetting::AccessToken()}};
  if (!_bugReport.ChannelToPost.empty()) form.push_back({"channels", _bugReport.ChannelToPost});
  if (named) form.push_back({"username", UserName()});
  form.insert(form.end(), parts.begin(), parts.end());
  return HttpRequest::PostMultipart(SlackApiUrl() + UploadEndPoint, std::move(form));
}

HttpRequest BugReportApi::ScreenShotRequest() const {
  // With no picture to attach, the description goes as a plain webhook message.
  if (_bugReport.ScreenshotData.empty()) return WebhookMessage({{"text", _bugReport.UserDescription}});
  const HttpFormPart comment{"initial_comment", _bugReport.UserDescription};
  if (!_bugReport.SubmitScreenShot) return Upload({{"title", "Bug Report For WUQ"}, comment});
  return Upload({{"title", fmt::format("ScreenShot ({})", _logId)},
                 {"file", _bugReport.ScreenshotData, fmt::format("{}.png", _logId), "image/png"},
                 comment});
}

HttpRequest BugReportApi::SystemInfoRequest() const {
  // The webhook reaches only the default channel.
  if (_bugReport.ChannelToPost != SlackAPISetting::Channels()) {
    return Upload({{"title", "System Info File"},
                   {"initial_comment", _bugReport.UserDescription},
                   {"file", _bugReport.SystemInformationJson(), "SystemInfo.json", "json file/json"}});
  }
  // For the default channel each section becomes an attachment, with a line such as "[Processors,
  // 8]" for each value.
  Json attachments = Json::array();
  for (const BugReport::Section& section : _bugReport.SystemInformation) {
    std::string lines;
    for (const auto& [name, value] : section.values) lines += fmt::format("[{}, {}]\n", name, value);
    attachments.push_back({{"color", SystemInfoColor}, {"title", section.name}, {"text", lines}});
  }
  return WebhookMessage(
      {{"username", UserName()}, {"text", fmt::format("SystemInfo ({})", _logId)}, {"attachments", attachments}});
}

HttpRequest BugReportApi::ConsoleRequest() const {
  return Upload({{"title", "Log Console File"},
                 {"initial_comment", _bugReport.UserDescription},
                 {"file", _bugReport.ConsoleDump(), "LogFile.txt", "Text/txt"}});
}

HttpRequest BugReportApi::TextFileRequest() const {
  return Upload({{"title", fmt::format("BugReport ({})", _logId)},
                 {"file", _bugReport.CombinedText(_logId), fmt::format("{}.txt", _logId), "text/plain"}},
                /*named=*/false);
}

void BugReportApi::SendNext() {
  // Needs a waiting request: Submit queues at least one in either mode, and OnReply checks first.
  // The call is kept for Progress, which therefore measures the current request and not the whole
  // report.
  _request = Http::Send(std::move(_waiting.front()), WhileAlive(this, &BugReportApi::OnReply));
  _waiting.pop_front();
}

void BugReportApi::OnReply(const HttpResponse& reply) {
  std::string error = ErrorOf(reply);
  error.empty() && !_waiting.empty() ? SendNext() : Finish(std::move(error));
}

void BugReportApi::Finish(std::string error) {
  ErrorMessage = std::move(error);
  // Read from ErrorMessage, because the parameter has just been moved from.
  WasSuccessful = ErrorMessage.empty();
  IsComplete = true;
  _isBusy = false;
  if (!WasSuccessful) Log::Error("Bug Reporter Error: {}", ErrorMessage);
}

}  // namespace vellora
