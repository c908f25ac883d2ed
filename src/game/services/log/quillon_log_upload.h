// Uploads the log files of earlier starts to the object store, one after another, on a worker.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace vellora::Quillon::Log {

class QuillonLogUpload {
 public:
  struct UserMetadata {
    std::string productName;
    std::string platformName;
    std::string version;
    std::string userId;
  };

  static UserMetadata CurrentUserMetadata();
  // The id becomes part of file names, so one that is not a safe name is ignored.
  static void SetUserId(const std::string& userId);

  // Stops after the file in hand when it is destroyed.
  void UploadLogFiles(std::vector<std::filesystem::path> existLogFilePathes, bool deleteLocalAfterUpload);

  static inline std::atomic<bool> IsUploading = false;

 private:
  static inline std::string _userId = "unknownuser";
  std::jthread _worker;
};

}  // namespace vellora::Quillon::Log
