// The reading of one localisation file. It reads into tables of its own, which the manager installs afterwards.
#pragma once

#include <string>
#include <vector>

#include "game/localisation/tables/localization_manager.h"
#include "game/localisation/tables/table_forms.h"

namespace vellora::localisation {

struct LoadTask {
  TaskType type;
  std::string detail;  // the name of the file
  bool fromPersistent = false;
  LocalizationManager::Callback callback;

  bool started = false;
  bool canceled = false;
  bool completed = false;
  bool succeeded = false;

  MetaTable meta = {};
  std::vector<std::string> texts = {};

  /// Does nothing once the task is over.
  void Read();
  bool IsOver() const { return canceled || completed; }
  TaskResult Result() const {
    return canceled ? TaskResult::Cancel : succeeded ? TaskResult::Success : TaskResult::Failure;
  }

 private:
  void LoadStream(std::string_view bytes);
  void LoadJson(const std::string& filePath);
};

}  // namespace vellora::localisation
