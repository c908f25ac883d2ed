// Writes log messages to a text file on a thread of its own, so that logging never waits for the disk.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "game/services/log/quillon_log_data.h"

namespace vellora::Quillon::Log {

class QuillonLogOutputToFile final : public ILogOutput {
 public:
  explicit QuillonLogOutputToFile(const std::filesystem::path& file);
  ~QuillonLogOutputToFile() override { Close(); }

  // From any thread.
  void Log(QuillonLogData data) override;
  // Returns once everything logged so far is in the file.
  void Close() override;

 private:
  void WriteUntilClosed();
  void Write(const QuillonLogData& data);

  std::ofstream mLogWriter;
  std::mutex mLogLock;
  std::condition_variable _changed;
  std::vector<QuillonLogData> mWaitingLogQueue;
  bool mIsRunning = true;
  std::thread mFileLogThread;
};

}  // namespace vellora::Quillon::Log
