#include "platform/hosted/hosted_analytics.h"

#include <fmt/format.h>

#include <exception>
#include <fstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"

namespace vellora::platform {
namespace {

// The server takes every dimension as text.
std::string AsText(const Analytics::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  return fmt::format("{}", std::get<double>(value));
}

}  // namespace

HostedAnalytics::HostedAnalytics(Server& server, std::filesystem::path logFile, std::filesystem::path queueFile)
    : _server(server), _log(std::move(logFile)), _queueFile(std::move(queueFile)) {
  std::ifstream stream(_queueFile);
  for (std::string line; std::getline(stream, line);) {
    if (!TextMember(ParseJsonObject(line), "name").empty()) _waiting.push_back(line);
  }
  while (_waiting.size() > kMaxWaiting) _waiting.pop_front();
}

void HostedAnalytics::Log(const std::string& event, const Parameters& parameters) {
  _log.Log(event, parameters);
  Json dimensions = Json::object();
  for (const auto& [name, value] : parameters) dimensions[name] = AsText(value);
  _waiting.push_back(ToText({{"name", event}, {"dimensions", std::move(dimensions)}}));
  // Those on their way are not dropped: their answers would then belong to others.
  if (_waiting.size() > kMaxWaiting && _waiting.size() > _delivered.size()) {
    _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(_delivered.size()));
    return Rewrite();
  }
  try {
    Files::Append(_queueFile, _waiting.back() + '\n');
  } catch (const std::exception&) {
    // The local log has already said so.
  }
}

void HostedAnalytics::Update() {
  if (_unanswered > 0 || _waiting.empty() || !_server.Reachable() || Time::RealNow() < _retryAt) return;
  const std::size_t count = std::min(kBatch, _waiting.size());
  _delivered.assign(count, false);
  _unanswered = count;
  for (std::size_t i = 0; i < count; ++i) {
    const Json event = ParseJsonObject(_waiting[i]);
    ServerCall call{.method = "POST",
                    .path = "/events/" + ReplaceAll(Http::Escape(TextMember(event, "name")), "+", "%20"),
                    .body = {{"dimensions", Member(event, "dimensions")}}};
    _server.Send(std::move(call), [this, i](const ServerReply& reply) {
      // The server refuses what it will never take: such an event goes too. One that it cannot take now, or not so
      // soon, waits a little and goes again.
      _delivered[i] = reply.Ok() || reply.Refused();
      if (!_delivered[i]) _retryAt = Time::RealNow() + kRetrySeconds;
      if (--_unanswered == 0) OnBatchAnswered();
    });
  }
}

void HostedAnalytics::OnBatchAnswered() {
  std::deque<std::string> kept;
  for (std::size_t i = 0; i < _waiting.size(); ++i) {
    if (i >= _delivered.size() || !_delivered[i]) kept.push_back(std::move(_waiting[i]));
  }
  _waiting = std::move(kept);
  _delivered.clear();
  Rewrite();
}

void HostedAnalytics::Rewrite() const {
  std::string lines;
  for (const std::string& event : _waiting) lines += event + '\n';
  try {
    Files::Write(_queueFile, lines);
  } catch (const std::exception& error) {
    vellora::Log::Warning("Events wait only in memory: {}", error.what());
  }
}

}  // namespace vellora::platform
