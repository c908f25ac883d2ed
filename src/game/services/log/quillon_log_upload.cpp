/*
 * Turns a list of log files into objects in a store, each tagged with product, platform, version
 * and user id. The user details are copied when an upload starts, so SetUserId has to run before
 * UploadLogFiles to count for it. The user id and the busy flag are static, so all uploaders share
 * them.
 */
#include "game/services/log/quillon_log_upload.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/device.h"
#include "engine/io/files.h"
#include "platform/object_store.h"
#include "platform/safe_name.h"
#include "platform/services.h"

namespace vellora::Quillon::Log {
namespace {

constexpr const char* BUCKET_NAME = "quillon-test-log";

struct Destination {
  platform::ObjectStore store;
  std::string bucket;
  QuillonLogUpload::UserMetadata user;

  // Only the last part of the path goes into the object's name: on a platform P, logs/a.txt and
  // old/a.txt both become Vellora/P/a.txt.
  bool Put(const std::filesystem::path& file) const {
    return store.Put(bucket, fmt::format("{}/{}/{}", user.productName, user.platformName, file.filename().string()),
                     Files::Read(file),
                     {{"X-Meta-productName", user.productName},
                      {"X-Meta-platformName", user.platformName},
                      {"X-Meta-version", user.version},
                      {"X-Meta-userId", user.userId},
                      {"Cache-Control", "No-Cache"},
                      {"Content-Type", "text/html"},
                      {"Content-Encoding", "UTF-8"}});
  }
};

}  // namespace

QuillonLogUpload::UserMetadata QuillonLogUpload::CurrentUserMetadata() {
  return {"Vellora", Device::PlatformName(), Application::Version(), _userId};
}

// An unsafe id also displaces a good one that was set before.
void QuillonLogUpload::SetUserId(const std::string& userId) {
  _userId = platform::IsSafeName(userId) ? userId : "unknownuser";
}

void QuillonLogUpload::UploadLogFiles(std::vector<std::filesystem::path> existLogFilePathes,
                                      bool deleteLocalAfterUpload) {
  const platform::Settings& settings = platform::Config();
  // With no files or no endpoint, no worker starts and the busy flag stays as it was.
  if (existLogFilePathes.empty() || settings.logUploadEndpoint.empty()) return;
  const Destination destination{{settings.logUploadEndpoint, settings.logUploadKeyId, settings.logUploadKeySecret},
                                settings.logUploadBucket.empty() ? BUCKET_NAME : settings.logUploadBucket,
                                CurrentUserMetadata()};
  IsUploading = true;
  _worker = std::jthread([=, files = std::move(existLogFilePathes)](const std::stop_token& stop) {
    for (auto file = files.begin(); file != files.end() && !stop.stop_requested(); ++file) {
      // The try sits inside the loop, so a file that throws does not keep the later ones from
      // being sent.
      try {
        // A false from Put also keeps the local file.
        if (destination.Put(*file) && deleteLocalAfterUpload) Files::Remove(*file);
      } catch (const std::exception& error) {
        // The file stays for the next start.
        vellora::Log::Warning("{} was not uploaded: {}", file->filename().string(), error.what());
      }
    }
    IsUploading = false;
  });
}

}  // namespace vellora::Quillon::Log
