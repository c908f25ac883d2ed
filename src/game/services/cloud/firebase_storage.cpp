#include "game/services/cloud/firebase_storage.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_json.h"
#include "game/foundation/save/save_merge.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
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
enum Step { kDone = -1, kAwaitRecord, kDownloading, kUpload, kCompare, kReading, kUploading = 10, kUnreadable = 100 };

// A save file larger than the game reads is refused at load, and a copy written out again after fitting can take up
// to four times its bytes (a count of 1e15 is written in sixteen digits): a larger copy is not taken, or the next
// start would lose it. The game's own server keeps 2 MiB.
constexpr std::size_t kMostCopyBytes = SaveGame::kMostFileBytes / 4;

// Stores that change the save within this long go up together.
constexpr float kSendDelaySeconds = 3;
constexpr float kRetrySeconds = 30;
// A device that keeps being overtaken stops trying until its next sign-in.
constexpr int kMostRefusals = 3;
constexpr const char* kUnreadableCopy = "Your progress in the cloud can't be read. This device keeps its own.";

platform::CloudStorage& Storage() { return platform::Services::Get().Storage(); }

bool IsRunGoingOn() { return HudController::Instance && HudController::Instance->_isPlayGame; }

void Notify(const char* text) {
  if (LoadingMini::Instance) LoadingMini::Instance->Notify(text);
}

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
  savePathReplaced = Files::Persistent("save-replaced");
  savePathBase = Files::Persistent("cloud-base.json");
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
  _syncComplete = _abandoned = _selfStarted = _stopSending = _adoptDue = false;
  _syncing = true;
  _refusals = 0;
  _syncs.Begin();
  _sync = Start(Sync());
}

Routine Firebase_Storage::Sync() {
  while (_stateSysn != kDone && _stateSysn != kUnreadable) {
    co_await NextFrame();
    // An upload still on its way would make what is downloaded now out of date.
    if (_stateSysn == kAwaitRecord && Firebase_Data::Instance->HasOwnRecordAnswered() && !_sending) {
      PlayDownloadSave(savePathBackupServer);
    } else if (_stateSysn == kCompare) {
      SynResult result = SaveGame::CheckSyn(SaveGame::_this->_serverData, SaveGame::Data());
      KeepTheOtherCopy(result);
      if (MergeIfBothChanged(result)) {
        result = SynResult::ServerIsNew;
      } else if (result == SynResult::ServerIsNew) {
        KeepAsBase(SaveGame::_this->_serverData);
      }
      Conclude(result);
    } else if (_stateSysn == kUpload) {
      UploadSave();
    }
  }
  _syncing = false;
}

// When both copies have changed since they last matched, or never matched, the one that the comparison did not pick is
// kept beside the save, where it can still be recovered.
void Firebase_Storage::KeepTheOtherCopy(SynResult result) const {
  const SaveGame::DataSaveDetailNew& local = SaveGame::Data();
  const SaveGame::DataSaveDetailNew& cloud = SaveGame::_this->_serverData;
  const bool bothChanged =
      cloud._cloudRevision != local._cloudRevision && (local._cloudRevision.empty() || local.HasChangedSinceCloud());
  if (!bothChanged) return;
  const bool cloudWins = result == SynResult::ServerIsNew;
  const std::string kept = SaveGame::DataSave(cloudWins ? local : cloud, savePathReplaced.string() + ".json",
                                              savePathReplaced.string() + ".dat");
  Log::Warning("The save and its cloud copy had both changed: the {} one is kept in {}",
               cloudWins ? "device's" : "cloud's", kept.empty() ? "no file" : kept);
}

void Firebase_Storage::KeepAsBase(const SaveGame::DataSaveDetailNew& copy) const {
  try {
    Files::Write(savePathBase, save::ToJson(copy));
  } catch (const std::exception& error) {
    Log::Warning("The copy that the cloud and the save share is not kept: {}", error.what());
  }
}

// The copy of the cloud that the save last matched, when it is the one kept.
std::optional<SaveGame::DataSaveDetailNew> Firebase_Storage::Base() const {
  const std::string& matched = SaveGame::Data()._cloudRevision;
  if (matched.empty() || !Files::Exists(savePathBase)) return std::nullopt;
  try {
    SaveGame::DataSaveDetailNew base = save::FromJson(Files::Read(savePathBase));
    if (base._cloudRevision == matched) return base;
  } catch (const std::exception& error) {
    Log::Warning("The copy that the cloud and the save share cannot be read: {}", error.what());
  }
  return std::nullopt;
}

// Both copies changed since the one that they share: the one that wins takes what the other earned, spent and bought
// since, and goes up over the cloud's copy once it is taken.
bool Firebase_Storage::MergeIfBothChanged(SynResult result) const {
  const SaveGame::DataSaveDetailNew& local = SaveGame::Data();
  SaveGame::DataSaveDetailNew& cloud = SaveGame::_this->_serverData;
  if (cloud._cloudRevision == local._cloudRevision || !local.HasChangedSinceCloud()) return false;
  const std::optional<SaveGame::DataSaveDetailNew> base = Base();
  if (!base) return false;
  const bool cloudWins = result == SynResult::ServerIsNew;
  SaveGame::DataSaveDetailNew merged = cloudWins ? cloud : local;
  save::MergeChanges(merged, cloudWins ? local : cloud, *base);
  merged = SaveGame::_this->Fitted(std::move(merged));
  KeepAsBase(cloud);
  merged._cloudRevision = cloud._cloudRevision;
  merged._storeCount = std::max(local._storeCount, cloud._storeCount) + 1;
  merged._cloudStoreCount = merged._storeCount - 1;
  cloud = std::move(merged);
  Log::Info("The save and its cloud copy had both changed: each takes what the other earned, spent and bought");
  return true;
}

void Firebase_Storage::Conclude(SynResult result) {
  // A save that has not changed since it matched the copy that is still in the cloud has nothing to send.
  const bool inStep = !_serverRevision.empty() && _serverRevision == SaveGame::Data()._cloudRevision &&
                      !SaveGame::Data().HasChangedSinceCloud();
  _stateSysn = result == SynResult::LocalIsNew && !inStep ? kUpload : kDone;
  if (_abandoned) return;
  resultSyn = result;
  _syncComplete = true;
  _adoptDue = _selfStarted && result == SynResult::ServerIsNew;
  _comparedStoreCount = SaveGame::Data()._storeCount;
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
  _serverRevision.clear();
  if (!answer.Ok()) {
    // A copy that could not be reached may be the newer one: only a certain "none" lets ours go up.
    return Conclude(answer.outcome == platform::Outcome::NotFound ? SynResult::LocalIsNew : SynResult::Error);
  }
  ReadSaveDate(path, answer.text);
}

// A copy may be as large as the server lets it be: it is read and decoded on a worker, which touches nothing but the
// file, and the sync takes what it made in a later frame, unless another sync has begun by then.
void Firebase_Storage::ReadSaveDate(const std::filesystem::path& path, const std::string& revision) {
  _stateSysn = kReading;
  const auto take = WhileCurrent(this, &Firebase_Storage::_syncs, &Firebase_Storage::TakeCopy);
  Workers::Run("cloud copy", [take, path, revision] {
    auto copy = std::make_shared<std::optional<SaveGame::DataSaveDetailNew>>();
    try {
      *copy = DecodeEitherForm(Files::Read(path, kMostCopyBytes));
    } catch (const std::exception& error) {
      Log::Warning("The cloud copy cannot be read: {}", error.what());
    }
    MainThread::Post([take, copy, revision] { take(std::move(*copy), revision); });
  });
}

void Firebase_Storage::TakeCopy(std::optional<SaveGame::DataSaveDetailNew> copy, const std::string& revision) {
  if (!SaveGame::_this) return;
  if (copy) {
    try {
      // Fitted as a file of this device would be: it becomes the save as it stands once it is taken.
      SaveGame::DataSaveDetailNew& fitted = SaveGame::_this->_serverData = SaveGame::_this->Fitted(std::move(*copy));
      _serverRevision = fitted._cloudRevision = revision;
      fitted._cloudStoreCount = fitted._storeCount;
      _stateSysn = kCompare;
      return;
    } catch (const std::exception& error) {
      Log::Warning("The cloud copy does not fit the game: {}", error.what());
    }
  }
  SaveGame::_this->_serverData = SaveGame::Data();
  _stateSysn = kUnreadable;
  // The server has answered: the wait ends now, and the copy stays as it is.
  _stopSending = true;
  if (!_abandoned) {
    resultSyn = SynResult::Error;
    _syncComplete = true;
  }
  Notify(kUnreadableCopy);
}

std::filesystem::path Firebase_Storage::BackupSave() {
  return SaveGame::DataSave(SaveGame::Data(), savePathBackupJson, savePathBackupBinary);
}

void Firebase_Storage::UploadSave() {
  Report("Upload_Start");
  _stateSysn = kUploading;
  if (!Firebase_Auth::IsSignedIn()) return;
  Send(_serverRevision, &Firebase_Storage::OnUploaded);
}

// Only over the copy that was compared: one that another device has written since is downloaded and compared first.
void Firebase_Storage::Send(const std::string& revision, void (Firebase_Storage::*done)(const platform::Answer&)) {
  _sending = true;
  _sentStoreCount = SaveGame::Data()._storeCount;
  const std::filesystem::path file = _sentFile = BackupSave();
  const auto answered = [self = Ref(this), done](const platform::Answer& answer) {
    if (!self) return;
    self->_sending = false;
    (self.Get()->*done)(answer);
  };
  if (file.empty()) return answered({platform::Outcome::Failed});
  Storage().UploadOver(data_ref, file, revision, answered);
}

void Firebase_Storage::Matched(const platform::Answer& answer) {
  _refusals = 0;
  SaveGame::DataSaveDetailNew& save = SaveGame::Data();
  save._cloudRevision = answer.text;
  save._cloudStoreCount = _sentStoreCount;
  try {
    SaveGame::DataSaveDetailNew sent = save::FromJson(Files::Read(_sentFile));
    sent._cloudRevision = answer.text;
    KeepAsBase(sent);
  } catch (const std::exception&) {
    std::error_code ignored;
    std::filesystem::remove(savePathBase, ignored);
  }
  // The next store keeps this; a start that finds the older revision stored compares a copy equal to its own.
}

void Firebase_Storage::OnUploaded(const platform::Answer& answer) {
  // What went up is the cloud's copy now, even for a sync that has since begun anew.
  if (_stateSysn != kUploading) {
    if (answer.Ok() && SaveGame::_this) Matched(answer);
    return;
  }
  // Another device has written since the download: its copy is compared with this one, and the newer kept.
  if (answer.outcome == platform::Outcome::Conflict && _syncing && ++_refusals <= kMostRefusals && SaveGame::_this) {
    _stateSysn = kAwaitRecord;
    _selfStarted = true;
    return;
  }
  _stateSysn = kDone;
  if (LoadingMini::Instance) LoadingMini::Instance->SetOutLoading();
  if (!answer.Ok() || !SaveGame::_this) return Report("Upload_Error");
  Matched(answer);
  // A first upload is what gives the object an address.
  Storage().DownloadAddress(data_ref, WhileCurrent(this, &Firebase_Storage::_syncs, &Firebase_Storage::RecordUpload));
}

bool Firebase_Storage::MaySendSoon() const {
  return SaveGame::_this && !_syncing && !_sending && !_stopSending && !data_ref.empty() &&
         Firebase_Auth::IsSignedIn() && platform::HasNetwork() && !IsRunGoingOn();
}

// A store that changed the save is sent up a few seconds later, with whatever the stores in between changed.
void Firebase_Storage::OnFrame() {
  if (_adoptDue && HudManager::_this && SaveGame::_this && !IsRunGoingOn()) {
    _adoptDue = false;
    // What was played while the adoption waited is compared anew.
    SaveGame::_this->DataSave();
    if (SaveGame::Data()._storeCount != _comparedStoreCount) return RestartAfterRefusal();
    if (LoadingMini::Instance) LoadingMini::Instance->SetInLoading();
    return HudManager::_this->ReloadFormIClound();
  }
  if (!MaySendSoon() || !SaveGame::Data().HasChangedSinceCloud()) {
    if (!_sending) _sendIn = -1;
    return;
  }
  if (_sendIn < 0) _sendIn = kSendDelaySeconds;
  _sendIn -= Time::RealDelta();
  if (_sendIn > 0) return;
  _sendIn = -1;
  Report("Upload_Start");
  Send(SaveGame::Data()._cloudRevision, &Firebase_Storage::OnSentSoon);
}

void Firebase_Storage::OnSentSoon(const platform::Answer& answer) {
  if (answer.Ok() && SaveGame::_this) {
    Report("Upload_Success");
    return Matched(answer);
  }
  Report("Upload_Error");
  if (answer.outcome != platform::Outcome::Conflict) {
    _sendIn = kRetrySeconds;
    return;
  }
  if (++_refusals > kMostRefusals) {
    _stopSending = true;
    return;
  }
  RestartAfterRefusal();
}

// Another device has written since this one last matched the cloud: its copy is compared with this one, and the newer
// kept.
void Firebase_Storage::RestartAfterRefusal() {
  const int refusals = _refusals;
  SyncDataSave();
  _refusals = refusals;
  _selfStarted = true;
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
