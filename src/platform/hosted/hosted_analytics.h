// Sends the game's events to the server in batches, off the main thread. While the server cannot be reached they wait
// in a file, up to a cap, and the oldest go first. Each event is also kept in the local log, as without a server.
// An event that the server does not take stays, and is sent again after a pause that grows while it goes on.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/random.h"
#include "platform/local/analytics_file.h"

namespace vellora::platform {

class Server;

class HostedAnalytics final : public Analytics {
 public:
  static constexpr std::size_t kMaxWaiting = 1000;
  static constexpr std::size_t kBatch = 20;
  // The queue file of kMaxWaiting events is far below this; a larger file is none that the game wrote.
  static constexpr std::size_t kQueueBytes = kMaxWaiting * 4096;
  // The pause after a batch that was not taken whole: twice as long each time, up to the cap, and then shortened by
  // up to half at random, so that the devices of many players do not come back at the same moment.
  static constexpr double kFirstPauseSeconds = 1;
  static constexpr double kLongestPauseSeconds = 300;

  HostedAnalytics(Server& server, std::filesystem::path logFile, std::filesystem::path queueFile);

  void Log(const std::string& event, const Parameters& parameters) override;
  // Sends the next batch once the last has been answered.
  void Update();

  std::size_t Waiting() const { return _waiting.size(); }
  // The pause after `failures` batches in a row that were not taken whole, for `chance` from 0 to 1.
  static double PauseSeconds(int failures, double chance);

 private:
  void Rewrite() const;
  void OnBatchAnswered();

  Server& _server;
  AnalyticsFile _log;
  std::filesystem::path _queueFile;
  std::deque<std::string> _waiting;  // One JSON object each: {"name": ..., "dimensions": {...}}.
  std::deque<bool> _delivered;       // For the first events of `_waiting`, which are on their way.
  std::size_t _unanswered = 0;
  int _failures = 0;  // batches in a row that were not taken whole
  double _nextBatch = 0;
  RandomStream _jitter;
};

}  // namespace vellora::platform
