#include "game/services/log/quillon_log_output.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "game/services/log/quillon_log_output_to_file.h"

namespace vellora::Quillon::Log {
namespace {

std::vector<std::filesystem::path> EarlierFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::directory_iterator(QuillonLogOutput::logFloderPath(), noFolder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::filesystem::path NewFile() {
  const auto user = QuillonLogUpload::CurrentUserMetadata();
  return QuillonLogOutput::logFloderPath() / fmt::format("{}_{}_{}_{}_{}.txt", user.productName, user.platformName,
                                                         user.version, user.userId,
                                                         Clock::Now().Format("yyyy-MM-dd-HH-mm-ss"));
}

}  // namespace

std::filesystem::path QuillonLogOutput::logFloderPath() { return Files::Persistent("Log"); }

void QuillonLogOutput::Init(const std::string& userId, bool enableUpload, bool deleteLocalAfterUpload) {
  if (!_instance) QuillonLogUpload::SetUserId(userId);
  Init(enableUpload, deleteLocalAfterUpload);
}

void QuillonLogOutput::Init(bool enableUpload, bool deleteLocalAfterUpload) {
  if (_instance) return;
  const std::filesystem::path file = NewFile();
  std::vector<std::filesystem::path> earlier = EarlierFiles();
  std::erase(earlier, file);  // A start within the same second takes that name over.
  _instance = Object::Create("QuillonLog").Add<QuillonLogOutput>(std::make_unique<QuillonLogOutputToFile>(file));
  if (enableUpload) _instance->_upload.UploadLogFiles(std::move(earlier), deleteLocalAfterUpload);
}

QuillonLogOutput::QuillonLogOutput(std::unique_ptr<ILogOutput> output) { logOutputList.push_back(std::move(output)); }

void QuillonLogOutput::OnCreated() {
  Owner().KeepAcrossScenes();
  _listener = vellora::Log::AddListener([this](vellora::Log::Level level, std::string_view text) {
    const QuillonLogData data = QuillonLogData::Capture(level, text);
    for (const auto& output : logOutputList) output->Log(data);
  });
}

void QuillonLogOutput::OnQuit() {
  vellora::Log::RemoveListener(_listener);
  for (const auto& output : logOutputList) output->Close();
}

}  // namespace vellora::Quillon::Log
