#include "platform/hosted/hosted_analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <random>
#include <string_view>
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
    : _server(server), _log(std::move(logFile)), _queueFile(std::move(queueFile)), _jitter(std::random_device{}()) {
  std::string queued;
  try {
    queued = Files::Exists(_queueFile) ? Files::Read(_queueFile, kQueueBytes) : "";
  } catch (const FileError& error) {
    // A pipe, a device or a giant in its place: the events start afresh, in a file of their own.
    vellora::Log::Warning("The events that waited are given up: {}", error.what());
    Rewrite();
  }
  for (std::string_view rest = queued; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (!TextMember(ParseJsonObject(line), "name").empty()) _waiting.emplace_back(line);
  }
  while (_waiting.size() > kMaxWaiting) _waiting.pop_front();
}

double HostedAnalytics::PauseSeconds(int failures, double chance) {
  if (failures <= 0) return 0;
  const double full = std::min(kFirstPauseSeconds * std::exp2(std::min(failures - 1, 30)), kLongestPauseSeconds);
  return full * (1 - std::clamp(chance, 0.0, 1.0) / 2);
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
  if (_unanswered > 0 || _waiting.empty() || !_server.Reachable() || Time::RealNow() < _nextBatch) return;
  const std::size_t count = std::min(kBatch, _waiting.size());
  _delivered.assign(count, false);
  _unanswered = count;
  for (std::size_t i = 0; i < count; ++i) {
    const Json event = ParseJsonObject(_waiting[i]);
    ServerCall call{.method = "POST",
                    .path = "/events/" + ReplaceAll(Http::Escape(TextMember(event, "name")), "+", "%20"),
                    .body = {{"dimensions", Member(event, "dimensions")}}};
    _server.Send(std::move(call), [this, i](const ServerReply& reply) {
      // The server refuses, with a code of its own, what it will never take: such an event goes too. Whatever else
      // it answered, an event that it did not take is sent again later.
      _delivered[i] = reply.Ok() || reply.Refused();
      if (--_unanswered == 0) OnBatchAnswered();
    });
  }
}

void HostedAnalytics::OnBatchAnswered() {
  const bool whole = std::ranges::all_of(_delivered, std::identity{});
  _failures = whole ? 0 : std::min(_failures + 1, 1000);
  _nextBatch = Time::RealNow() + PauseSeconds(_failures, _jitter.Value());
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
