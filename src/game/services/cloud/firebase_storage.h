// Keeps the save and its cloud copy in step: the one with more progress wins.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/foundation/save/save_game.h"
#include "game/services/kept_instance.h"
#include "platform/answer.h"

namespace vellora {

class Firebase_Storage : public Component {
 public:
  static inline Ref<Firebase_Storage> Instance;

  void Init();
  void CreateReference();
  void SyncDataSave();
  // The caller has stopped waiting, so a newer cloud copy is left for the next start to adopt.
  void AbandonSync() { _abandoned = true; }

  void PlayDownloadSave(const std::filesystem::path& path);
  void ReadSaveDate(const std::filesystem::path& path);
  std::filesystem::path BackupSave();
  void UploadSave();
  void SetState(int state) { _stateSysn = state; }

  void OnCreated() override;

  std::string download_url;
  SaveGame::SynResult resultSyn = SaveGame::SynResult::NotSupport;
  bool _syncComplete = false;

 private:
  Routine Sync();
  void Conclude(SaveGame::SynResult result);
  void OnDownloaded(const std::filesystem::path& path, const platform::Answer& answer);
  void OnUploaded(const platform::Answer& answer);
  void RecordUpload(const platform::Answer& address);

  std::string data_ref;
  int _stateSysn = 0;
  bool _abandoned = false;
  RoutineHandle _sync;
  // Each sync is an attempt of its own: what answers an earlier one neither ends nor changes a later one.
  Attempts _syncs;
  std::filesystem::path savePathBackupBinary;
  std::filesystem::path savePathBackupJson;
  std::filesystem::path savePathBackupServer;
};

// The place of the iOS build's own cloud save, which has no behaviour.
class IOSIcloud : public Component {};

}  // namespace vellora
