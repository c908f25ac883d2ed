// Keeps the save and its cloud copy in step: after each sign-in it compares them, and while signed in it sends up each
// store that changed the save, a few seconds later.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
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
  std::filesystem::path BackupSave();
  void UploadSave();
  void SetState(int state) { _stateSysn = state; }

  void OnCreated() override;
  void OnFrame() override;

  std::string download_url;
  SaveGame::SynResult resultSyn = SaveGame::SynResult::NotSupport;
  bool _syncComplete = false;

 private:
  Routine Sync();
  void Conclude(SaveGame::SynResult result);
  void KeepTheOtherCopy(SaveGame::SynResult result) const;
  void KeepAsBase(const SaveGame::DataSaveDetailNew& copy) const;
  std::optional<SaveGame::DataSaveDetailNew> Base() const;
  bool MergeIfBothChanged(SaveGame::SynResult result) const;
  void OnDownloaded(const std::filesystem::path& path, const platform::Answer& answer);
  // Decodes the downloaded copy at `path`, whose revision is `revision`, off the main thread.
  void ReadSaveDate(const std::filesystem::path& path, const std::string& revision);
  // The decoded copy, or none for one that could not be read.
  void TakeCopy(std::optional<SaveGame::DataSaveDetailNew> copy, const std::string& revision);
  void OnUploaded(const platform::Answer& answer);
  void RecordUpload(const platform::Answer& address);
  // The upload of the save as it is now over the cloud copy at `revision`; `done` hears how it went.
  void Send(const std::string& revision, void (Firebase_Storage::*done)(const platform::Answer&));
  void Matched(const platform::Answer& answer);
  void OnSentSoon(const platform::Answer& answer);
  bool MaySendSoon() const;
  void RestartAfterRefusal();

  std::string data_ref;
  int _stateSysn = 0;
  bool _abandoned = false;
  RoutineHandle _sync;
  // Each sync is an attempt of its own: what answers an earlier one neither ends nor changes a later one.
  Attempts _syncs;
  std::filesystem::path savePathBackupBinary;
  std::filesystem::path savePathBackupJson;
  std::filesystem::path savePathBackupServer;
  std::filesystem::path savePathBase;  // the copy of the cloud that the save last matched, with its revision
  std::filesystem::path _sentFile;
  std::filesystem::path savePathReplaced;  // the copy that lost to the other when both had changed, less its extension

  std::string _serverRevision;            // of the copy that the sync downloaded; empty when there was none
  std::uint64_t _sentStoreCount = 0;      // the store count of the save on its way up
  std::uint64_t _comparedStoreCount = 0;  // the store count of the save that the sync compared
  bool _syncing = false;
  bool _sending = false;
  bool _selfStarted = false;  // the sync follows a refused upload, and adopts a newer copy itself
  bool _adoptDue = false;
  bool _stopSending = false;  // the cloud copy cannot be read: nothing goes over it in this session
  int _refusals = 0;          // uploads refused in a row, because another device had written first
  float _sendIn = -1;         // seconds until the next upload, once a store has changed the save
};

// The place of the iOS build's own cloud save, which has no behaviour.
class IOSIcloud : public Component {};

}  // namespace vellora
