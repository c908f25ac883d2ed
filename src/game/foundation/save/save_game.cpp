#include "game/foundation/save/save_game.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "game/foundation/save/legacy_record.h"
#include "game/foundation/save/save_json.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/loading/loading_mini.h"

namespace vellora {
namespace {

constexpr float kSecondsBetweenStores = 60;
constexpr const char* kCannotStore = "Your progress can't be saved. Is the disk full?";
constexpr const char* kStoringAgain = "Your progress is saved again.";
constexpr std::size_t kSaveBytes = SaveGame::kMostFileBytes;

save::DataSaveDetailNew DecodeBinary(std::string_view bytes) { return save::FromBinary(bytes).ToDataSaveDetailNew(); }

/// Makes the call, and says whether the files allowed it.
bool TryFiles(const auto& call) {
  try {
    call();
    return true;
  } catch (const FileError& error) {
    Log::Error("Save: {}", error.what());
    return false;
  }
}

/// Keeps an unreadable save out of the way of the next store, in case it can be recovered.
void SetAside(const std::string& path) {
  std::string aside = path + ".bad";
  for (int copy = 2; Files::Exists(aside); ++copy) aside = fmt::format("{}.bad.{}", path, copy);
  TryFiles([&] { Files::Rename(path, aside); });
}

// What tells one store from the next: the record without the members that only follow the cloud copy, nor the clocks
// that move by themselves (the seconds since the last advertisement, the next of the star rule), which would make every
// store a change.
std::string DigestOf(const save::DataSaveDetailNew& record) {
  save::DataSaveDetailNew content = record;
  content._storeCount = content._cloudStoreCount = 0;
  content._cloudRevision.clear();
  content._timeShowAds = 0;
  content._starRule._timeNext = {};
  return Sha256(save::ToJson(content));
}

bool IsRunGoingOn() { return HudController::Instance && HudController::Instance->_isPlayGame; }

}  // namespace

void SaveGame::OnCreated() {
  _this = this;
  dataSaveDetail.questState.assign(kQuestsPerGroup, enumQuestState::None);
  dataSaveDetail.questType.assign(kQuestsPerGroup, enumTypeQuest::unknow);
  SavePath = Files::Persistent("/data.lumo");
  SavePathJSON = Files::Persistent("/data.json");
}

void SaveGame::OnFrame() {
  msStart += Time::Delta();
  if (msStart < kSecondsBetweenStores || !allowSaveOnQuit || IsRunGoingOn()) return;
  DataSave();
  msStart = 0;
}

void SaveGame::StoreSoon() { msStart = kSecondsBetweenStores; }

void SaveGame::OnFocus(bool hasFocus) {
  if (!hasFocus) OnQuit();
}

void SaveGame::OnQuit() {
  if (allowSaveOnQuit) DataSave();
}

void SaveGame::DataLoad() { DataLoad(SavePathJSON, SavePath); }

void SaveGame::DataLoad(const std::string& savePathjson, const std::string& savePathBinary) {
  if (TryLoad(savePathBinary, DecodeBinary)) {
    // This removes the binary file, but only once the JSON one is in place.
    DataSave(savePathjson, savePathBinary);
  } else if (!TryLoad(savePathjson, save::FromJson)) {
    DataDefault();
    DataSave();
    isNeedPlayIntro = false;
    ConfigForUtil();
  }
  allowSaveOnQuit = true;
}

bool SaveGame::TryLoad(const std::string& path, DataSaveDetailNew (*decode)(std::string_view)) {
  if (!Files::Exists(path)) return false;
  try {
    dataSaveDetail = decode(Files::Read(path, kSaveBytes));
  } catch (const std::exception& error) {
    Log::Error("{} cannot be used: {}", path, error.what());
    SetAside(path);
    return false;
  }
  FitToDesign(path);
  _storedDigest = DigestOf(dataSaveDetail);
  return true;
}

// A fault of the packaged design data is not the save's: the file stays where it is, and the game does not write
// over it with a record that it could not fit.
void SaveGame::FitToDesign(const std::string& path) {
  const DataSaveDetailNew asRead = dataSaveDetail;
  try {
    SynDataSaveFromDesign();
    ConfigCurrentMultiScore();
    ConfigIndexOfStoreQuest15Min();
  } catch (const std::exception& error) {
    Log::Error("The design data cannot take {}, which is kept as it is: {}", path, error.what());
    dataSaveDetail = asRead;
    _keepStoredSave = true;
  }
}

std::string SaveGame::DataSave() { return DataSave(SavePathJSON, SavePath); }

std::string SaveGame::DataSave(const std::string& savePathjson, const std::string& savePathBinary) {
  if (_keepStoredSave) return {};
  CountChange();
  std::string written = DataSave(dataSaveDetail, savePathjson, savePathBinary);
  ReportStore(!written.empty());
  return written;
}

void SaveGame::CountChange() {
  std::string digest = DigestOf(dataSaveDetail);
  if (digest == _storedDigest) return;
  _storedDigest = std::move(digest);
  ++dataSaveDetail._storeCount;
}

void SaveGame::AdoptCloudCopy(const DataSaveDetailNew& copy, const std::function<void()>& fitToDevice) {
  dataSaveDetail = copy;
  if (fitToDevice) fitToDevice();
  _storedDigest = DigestOf(dataSaveDetail);
  DataSave();
}

// Once when the stores begin to fail, and once when one gets through again: each store in between tries anew.
void SaveGame::ReportStore(bool stored) {
  const bool wasFailing = std::exchange(_storeFailing, !stored);
  if (wasFailing == _storeFailing) return;
  const char* notice = stored ? kStoringAgain : kCannotStore;
  Log::Warning("{}", notice);
  if (LoadingMini::Instance) LoadingMini::Instance->Notify(notice);
}

std::string SaveGame::DataSave(const DataSaveDetailNew& datToSave, const std::string& savePathjson,
                               const std::string& savePathBinary) {
  // Whichever form is written, the other one is then out of date.
  if (TryFiles([&] { Files::Write(savePathjson, save::ToJson(datToSave)); })) {
    TryFiles([&] { Files::Remove(savePathBinary); });
    return savePathjson;
  }
  if (TryFiles([&] { Files::Write(savePathBinary, save::ToBinary(datToSave.ToDataSaveDetail())); })) {
    TryFiles([&] { Files::Remove(savePathjson); });
    return savePathBinary;
  }
  return {};
}

// A copy that the other has not moved on from since they matched is the older one. When both have changed since, or
// they have never matched, the one with more progress wins. With equal progress a save that has matched before takes
// the copy that the server took after it; one that never matched goes up, as a single device's save always has.
SaveGame::SynResult SaveGame::CheckSyn(const DataSaveDetailNew& server, const DataSaveDetailNew& local) {
  const bool matchedBefore = !local._cloudRevision.empty();
  if (matchedBefore && server._cloudRevision == local._cloudRevision) return SynResult::LocalIsNew;
  if (matchedBefore && !local.HasChangedSinceCloud()) return SynResult::ServerIsNew;
  if (server.ActionPlay != local.ActionPlay) {
    return server.ActionPlay > local.ActionPlay ? SynResult::ServerIsNew : SynResult::LocalIsNew;
  }
  return matchedBefore ? SynResult::ServerIsNew : SynResult::LocalIsNew;
}

SaveGame::DataSaveDetail SaveGame::ConvertFromNewToOld(const DataSaveDetailNew& record) {
  return record.ToDataSaveDetail();
}

SaveGame::DataSaveDetailNew SaveGame::ConvertFromOldToNew(const DataSaveDetail& record) {
  return record.ToDataSaveDetailNew();
}

void SaveGame::LoadTestCloud() {
  _timeSynsTimeOut = Clock::Now();
  const Files::Path path = Files::Persistent("/cloud.lumo");
  if (!Files::Exists(path)) return;
  _serverData = Fitted(DecodeBinary(Files::Read(path, kSaveBytes)));
  _resultSyn = CheckSyn(_serverData, dataSaveDetail);
}

void SaveGame::AutoSynsIcloud_IOS(bool /*isUpload*/) { _resultSyn = SynResult::Error; }

}  // namespace vellora
