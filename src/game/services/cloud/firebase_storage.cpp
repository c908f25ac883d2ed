#include "game/services/cloud/firebase_storage.h"

#include <exception>

#include "engine/io/files.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_json.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/kept_instance.h"
#include "platform/cloud.h"
#include "platform/services.h"

namespace vellora {
namespace {

using SynResult = SaveGame::SynResult;

// The values of `_stateSysn`.
enum Step { kDone = -1, kAwaitRecord, kDownloading, kUpload, kCompare, kUploading = 10, kUnreadable = 100 };

platform::CloudStorage& Storage() { return platform::Services::Get().Storage(); }

void Report(const char* step) { Firebase_Analytics::Analytics_Firebase_Storage(step); }

SaveGame::DataSaveDetailNew DecodeEitherForm(const std::string& bytes) {
  try {
    return save::FromJson(bytes);
  } catch (const std::exception&) {
    return SaveGame::ConvertFromOldToNew(save::FromBinary(bytes));
  }
}

}  // namespace

void Firebase_Storage::OnCreated() { PublishFirst(Instance, *this); }

void Firebase_Storage::Init() {
  savePathBackupBinary = Files::Persistent("save.dat");
  savePathBackupJson = Files::Persistent("save.json");
  savePathBackupServer = Files::Persistent("server.dat");
  _syncComplete = false;
  Firebase_Auth::WhenAvailable([] { Storage().SetBucket(platform::Config().cloudBucketUrl); });
}

void Firebase_Storage::CreateReference() {
  Report("Start");
  data_ref = "users_Data/" + Firebase_Auth::Instance->GetAuthID() + "/save.dat";
  Storage().DownloadAddress(data_ref, [self = Ref(this)](const platform::Answer& address) {
    if (self && address.Ok()) self->download_url = address.text;
  });
}

void Firebase_Storage::SyncDataSave() {
  _sync.Stop();
  _stateSysn = kAwaitRecord;
  _syncComplete = _abandoned = false;
  _syncs.Begin();
  _sync = Start(Sync());
}

Routine Firebase_Storage::Sync() {
  while (_stateSysn != kDone && _stateSysn != kUnreadable) {
    co_await NextFrame();
    if (_stateSysn == kAwaitRecord && Firebase_Data::Instance->HasOwnRecordAnswered()) {
      PlayDownloadSave(savePathBackupServer);
    } else if (_stateSysn == kCompare) {
      Conclude(SaveGame::CheckSyn(SaveGame::_this->_serverData, SaveGame::Data()));
    } else if (_stateSysn == kUpload) {
      UploadSave();
    }
  }
}

void Firebase_Storage::Conclude(SynResult result) {
  _stateSysn = result == SynResult::LocalIsNew ? kUpload : kDone;
  if (_abandoned) return;
  resultSyn = result;
  _syncComplete = true;
}

void Firebase_Storage::PlayDownloadSave(const std::filesystem::path& path) {
  Report("Download_Start");
  _stateSysn = kDownloading;
  Storage().Download(data_ref, path, [self = Ref(this), sync = _syncs.Current(), path](const platform::Answer& answer) {
    if (self && self->_syncs.IsCurrent(sync)) self->OnDownloaded(path, answer);
  });
}

void Firebase_Storage::OnDownloaded(const std::filesystem::path& path, const platform::Answer& answer) {
  if (!SaveGame::_this) return;
  Report(answer.Ok() ? "Download_Success" : "Download_Error");
  if (answer.Ok()) return ReadSaveDate(path);
  // A copy that could not be reached may be the newer one: only a certain "none" lets ours go up.
  Conclude(answer.outcome == platform::Outcome::NotFound ? SynResult::LocalIsNew : SynResult::Error);
}

void Firebase_Storage::ReadSaveDate(const std::filesystem::path& path) {
  try {
    // Fitted as a file of this device would be: it becomes the save as it stands once it is taken.
    SaveGame::_this->_serverData = SaveGame::_this->Fitted(DecodeEitherForm(Files::Read(path)));
    _stateSysn = kCompare;
  } catch (const std::exception&) {
    SaveGame::_this->_serverData = SaveGame::Data();
    _stateSysn = kUnreadable;
  }
}

std::filesystem::path Firebase_Storage::BackupSave() {
  return SaveGame::DataSave(SaveGame::Data(), savePathBackupJson, savePathBackupBinary);
}

void Firebase_Storage::UploadSave() {
  Report("Upload_Start");
  _stateSysn = kUploading;
  if (!Firebase_Auth::IsSignedIn()) return;
  const std::filesystem::path file = BackupSave();
  if (file.empty()) return OnUploaded({platform::Outcome::Failed});
  Storage().Upload(data_ref, file, WhileCurrent(this, &Firebase_Storage::_syncs, &Firebase_Storage::OnUploaded));
}

void Firebase_Storage::OnUploaded(const platform::Answer& answer) {
  _stateSysn = kDone;
  if (LoadingMini::Instance) LoadingMini::Instance->SetOutLoading();
  if (!answer.Ok()) return Report("Upload_Error");
  // A first upload is what gives the object an address.
  Storage().DownloadAddress(data_ref, WhileCurrent(this, &Firebase_Storage::_syncs, &Firebase_Storage::RecordUpload));
}

void Firebase_Storage::RecordUpload(const platform::Answer& address) {
  if (address.Ok()) download_url = address.text;
  if (!download_url.empty()) {
    UserInfo& me = SocialController::Instance->_myInfo;
    me._DataURL = download_url;
    Firebase_Data::Instance->UpdateUser(me);
  }
  Report("Upload_Success");
}

}  // namespace vellora
