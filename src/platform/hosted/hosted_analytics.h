// Sends the game's events to the server in batches, off the main thread. While the server cannot be reached they wait
// in a file, up to a cap, and the oldest go first. Each event is also kept in the local log, as without a server.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

#include "platform/local/analytics_file.h"

namespace vellora::platform {

class Server;

class HostedAnalytics final : public Analytics {
 public:
  static constexpr std::size_t kMaxWaiting = 1000;
  static constexpr std::size_t kBatch = 20;
  static constexpr double kRetrySeconds = 5;

  HostedAnalytics(Server& server, std::filesystem::path logFile, std::filesystem::path queueFile);

  void Log(const std::string& event, const Parameters& parameters) override;
  // Sends the next batch once the last has been answered.
  void Update();

  std::size_t Waiting() const { return _waiting.size(); }

 private:
  void Rewrite() const;
  void OnBatchAnswered();

  Server& _server;
  AnalyticsFile _log;
  std::filesystem::path _queueFile;
  std::deque<std::string> _waiting;  // One JSON object each: {"name": ..., "dimensions": {...}}.
  std::deque<bool> _delivered;       // For the first events of `_waiting`, which are on their way.
  std::size_t _unanswered = 0;
  double _retryAt = 0;  // Real time: no batch goes before it.
};

}  // namespace vellora::platform
