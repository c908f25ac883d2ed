#include "game/services/log/quillon_log_output_to_file.h"

#include <utility>

namespace vellora::Quillon::Log {
namespace {

constexpr const char* kErrorTop = "┌──────────────────────────────────ERROR──────────────────────────────────┐";
constexpr const char* kErrorBottom = "└─────────────────────────────────────────────────────────────────────────┘";

}  // namespace

QuillonLogOutputToFile::QuillonLogOutputToFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  mLogWriter.open(file, std::ios::trunc);
  mFileLogThread = std::thread([this] { WriteUntilClosed(); });
}

void QuillonLogOutputToFile::Log(QuillonLogData data) {
  const std::lock_guard lock(mLogLock);
  if (mIsRunning) mWaitingLogQueue.push_back(std::move(data));
  _changed.notify_one();
}

void QuillonLogOutputToFile::Close() {
  {
    const std::lock_guard lock(mLogLock);
    mIsRunning = false;
    _changed.notify_one();
  }
  if (mFileLogThread.joinable()) mFileLogThread.join();
  mLogWriter.close();
}

void QuillonLogOutputToFile::WriteUntilClosed() {
  for (bool running = true; running;) {
    std::vector<QuillonLogData> mWritingLogQueue;
    {
      std::unique_lock lock(mLogLock);
      _changed.wait(lock, [this] { return !mWaitingLogQueue.empty() || !mIsRunning; });
      std::swap(mWritingLogQueue, mWaitingLogQueue);
      running = mIsRunning;
    }
    for (const QuillonLogData& data : mWritingLogQueue) Write(data);
  }
}

void QuillonLogOutputToFile::Write(const QuillonLogData& data) {
  const std::string line = data.time.Format("yyyy-MM-dd HH:mm:ss") + '\t' + data.log;
  if (data.IsError()) {
    mLogWriter << kErrorTop << "\n\n" << line << "\n\n" << data.track << '\n' << kErrorBottom << '\n';
  } else {
    mLogWriter << line << '\n';
  }
  // Line by line, so that a crash loses nothing that was logged before it.
  mLogWriter.flush();
}

}  // namespace vellora::Quillon::Log
