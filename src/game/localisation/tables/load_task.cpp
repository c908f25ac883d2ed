#include "game/localisation/tables/load_task.h"

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"

namespace vellora::localisation {

void LoadTask::Read() {
  if (IsOver()) return;
  const std::string folder = LocalizationManager::targetFolder;
  try {
    if (fromPersistent) {
      LoadJson(Files::Persistent(folder + "/json/" + detail));
    } else {
      LoadStream(Assets::Read(folder + "/" + detail));
    }
    succeeded = true;
  } catch (const std::exception& error) {
    Log::Error("Localisation file {}: {}", detail, error.what());
  }
  completed = true;
}

void LoadTask::LoadStream(std::string_view bytes) {
  if (type == TaskType::LoadMeta) return ReadBinaryMeta(bytes, meta);
  texts = ReadBinaryTexts(bytes);
}

// A file that is missing or malformed is no failure: the game starts with as much of it as could be read.
void LoadTask::LoadJson(const std::string& filePath) {
  Log::Error("filePath: {}", filePath);
  if (!Files::Exists(filePath)) return;
  const std::string text = Files::Read(filePath);
  try {
    if (type == TaskType::LoadMeta) return ReadJsonMeta(text, meta);
    texts = ReadJsonTexts(text);
  } catch (const std::exception& error) {
    Log::Error("{} = {}", filePath, error.what());
  }
}

}  // namespace vellora::localisation
