// The developer's log library. Once started it copies the engine's log to a file in the persistent folder, and can
// upload the files of earlier starts. The game never starts it by itself.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/log/quillon_log_data.h"
#include "game/services/log/quillon_log_upload.h"

namespace vellora::Quillon::Log {

class QuillonLogOutput : public Component {
 public:
  // Only the first call does anything.
  static void Init(bool enableUpload, bool deleteLocalAfterUpload);
  static void Init(const std::string& userId, bool enableUpload, bool deleteLocalAfterUpload);
  static std::filesystem::path logFloderPath();

  explicit QuillonLogOutput(std::unique_ptr<ILogOutput> output);

  void OnCreated() override;
  void OnQuit() override;
  void OnDestroyed() override { OnQuit(); }

 private:
  static inline Ref<QuillonLogOutput> _instance;

  std::vector<std::unique_ptr<ILogOutput>> logOutputList;
  QuillonLogUpload _upload;
  int _listener = 0;
};

}  // namespace vellora::Quillon::Log
