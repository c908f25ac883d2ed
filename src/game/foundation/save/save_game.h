// Owns the player's progress: loads it, brings it up to date, answers questions about it and stores it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/save/save_record.h"

namespace vellora {

struct UserInfo;

class SaveGame : public Component {
 public:
  // The largest save file that is read: far beyond any save that play can make.
  static constexpr std::size_t kMostFileBytes = 16 << 20;

  using AchivementDetail = save::AchivementDetail;
  using ArrSpecialEventConfig = save::ArrSpecialEventConfig;
  using CharacterShop = save::CharacterShop;
  using DailyBonus = save::DailyBonus;
  using DailyFlow = save::DailyFlow;
  using DailyQuest = save::DailyQuest;
  using DailyReward = save::DailyReward;
  using DataSaveDetail = save::DataSaveDetail;
  using DataSaveDetailNew = save::DataSaveDetailNew;
  using DayLogin = save::DayLogin;
  using enumQuestState = save::enumQuestState;
  using FreeGift = save::FreeGift;
  using Pets = save::Pets;
  using PowerUp = save::PowerUp;
  using QuestScoreIn15MinDetail = save::QuestScoreIn15MinDetail;
  using Relic = save::Relic;
  using RetensionFlow = save::RetensionFlow;
  using SaveTripleCoin = save::SaveTripleCoin;
  using SegmentEventPass = save::SegmentEventPass;
  using ShardSpawn = save::ShardSpawn;
  using SkinCharacter = save::SkinCharacter;
  using SpecialEvent = save::SpecialEvent;
  using SpecialEventRemoteConfig = save::SpecialEventRemoteConfig;
  using SpecialOffer = save::SpecialOffer;
  using StarRule = save::StarRule;
  using StateShowDialog = save::StateShowDialog;
  using StateTutorial = save::StateTutorial;
  using SynResult = save::SynResult;
  using TypeDifficult = save::TypeDifficult;
  using WeeklyEvent = save::WeeklyEvent;
  using WorldUnlock = save::WorldUnlock;

  static constexpr int Current_Version_Code = 38;
  static constexpr const char* FORMAT_DATETIME = "dd-MM-yyyy";
  static constexpr int kQuestsPerGroup = 3;
  static constexpr int kScoreMinutes = 15;

  static inline Ref<SaveGame> _this;

  /// Short for `_this->dataSaveDetail`.
  static DataSaveDetailNew& Data() { return _this->dataSaveDetail; }

  void OnCreated() override;
  void OnFrame() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;

  // The store (save_game.cpp).

  /// Takes the binary save if there is one, else the JSON save, else starts a new game.
  /// A file that cannot be read is renamed aside, never overwritten.
  void DataLoad();
  void DataLoad(const std::string& savePathjson, const std::string& savePathBinary);
  /// Writes the JSON form, or the binary form when that fails. Returns the path written: empty when
  /// neither could be, in which case the last good file is untouched. The player hears of the first failure,
  /// and of the store that comes after it.
  std::string DataSave();
  /// Brings the periodic store forward to the next frame that may take it, for a change that should not wait.
  void StoreSoon();
  /// Takes the cloud copy as the save and stores it. What `fitToDevice` then changes belongs to this device, and is no
  /// change to send back.
  void AdoptCloudCopy(const DataSaveDetailNew& copy, const std::function<void()>& fitToDevice);
  std::string DataSave(const std::string& savePathjson, const std::string& savePathBinary);
  static std::string DataSave(const DataSaveDetailNew& datToSave, const std::string& savePathjson,
                              const std::string& savePathBinary);
  static SynResult CheckSyn(const DataSaveDetailNew& server, const DataSaveDetailNew& local);
  static DataSaveDetail ConvertFromNewToOld(const DataSaveDetailNew& record);
  static DataSaveDetailNew ConvertFromOldToNew(const DataSaveDetail& record);
  void LoadTestCloud();
  void AutoSynsIcloud_IOS(bool isUpload);

  // A new game, and fitting a loaded one to the design (save_game_sync.cpp, save_game_ladder.cpp).
  // The fitting steps return whether they changed anything.

  void DataDefault();
  void SynDataSaveFromDesign();
  /// A record from elsewhere, such as the downloaded cloud copy, fitted exactly as a loaded file is. The held record
  /// stays as it was. Throws, as the fitting does, when the design cannot take the record.
  DataSaveDetailNew Fitted(DataSaveDetailNew record);
  bool SynsNewVersionCode();
  bool SyncCharacter();
  bool SyncAchivement();
  bool SyncChallenges();
  bool SyncDailyChallenges();
  bool SyncDailuBonus();
  bool SyncRelic();
  bool SyncPet();
  bool SyncNewWorld();
  void SysNewQuest(bool updateVersion_1);
  bool LoadNewCharacterSkin(int index);
  /// Coins due for the trophies that locked characters hold in an older save.
  int GetCoinConvertTroply() const;
  /// Settles a record whose trophies are still undecided: notice due, or nothing to convert. Only the prices of a
  /// design pack that was read can tell; without them the record stays undecided.
  void DecideTrophyConversion();

  // Characters, pets, relics and worlds (save_game_collection.cpp).

  int GetCharacterPlaying() const { return dataSaveDetail.currentCharacterChossing; }
  int GetSkinCharacterPlaying() const { return dataSaveDetail.currentCharacterSkin; }
  int GetSkinCharacterPlaying(int index) const;
  void SetCharacterChoosing(int index, int skin);
  void ConfigCharacterPlaying();
  /// Unlocks a locked character with its base skin, or else that skin of an owned one.
  void SetUnlockCharacter(int index, int skin, bool hasEvent);
  void AddShardCharacter(int index, int numShard);
  int CountCharacterUnlock() const;
  /// The first owned character from `begin` on, or 0.
  int GetIndexCharacterForm(int begin) const;
  void SetUnlockAllCharacter();
  bool CharacterTrophyCollectAll() const { return true; }

  void SetPetChoosing(int index);
  int GetIndexPetChoosing() const { return dataSaveDetail.indexPetChossing; }
  void ConfigPetChoosingIndex();
  void SetUnlockAllPet();

  /// Progress of the relic's quest, from 0 to 1.
  float GetPercentRelicQuest(Relic::typeRelic type) const;
  float GetPercentRelicQuest(int type) const { return GetPercentRelicQuest(Relic::typeRelic{type}); }
  bool RelicIsActive(Relic::typeRelic type) const;
  bool RelicIsActive(int type) const { return RelicIsActive(Relic::typeRelic{type}); }
  int CountRelicActive() const;
  /// The first active relic from `begin` on, or 0.
  int GetRelicActiveForm(int begin) const;

  /// World numbers are those of `TextureManager::WorldMap`.
  int GetCurrentWorldPlay() const { return GetWorldPlay(dataSaveDetail._typeMapPlay); }
  static int GetWorldPlay(int type) { return type == 1 ? 2 : 0; }

  void UpdateUserDate(const UserInfo& user);
  void ConfigForUtil();
  bool IsNeedPlayIntro() const { return isNeedPlayIntro; }
  /// For developers: back to the tutorial with one character.
  void ResetProcess();

  // Challenges (save_game_quests.cpp).

  void SetNewQuestType(int currentGroup);
  void ResetQuestVar();
  void SetNextTimeResetCollectTrophy(int mimute);
  bool IsCompleteQuestDesign() const;
  bool CompleteGroupQuest() const;
  bool HasQuest(enumTypeQuest questType) const;
  void SetCompleteCollectTrophy();
  /// Moves on to the next group.
  void ComplateAllQuest();
  void ConfigCurrentMultiScore();
  float GetCurrentMultiScore() const { return CurrentMultiScore; }
  float GetNextMultiScore() const { return NextMultiScore; }

  void ConfigIndexOfStoreQuest15Min();
  int GetCurrentIndexOfStoreQuest15Min() const { return currentIndexOfStoreQuest15MinScore; }
  void Quest15MinScoreEventCharacterDie(double scoreComplete, float secondEnd);
  /// Stores a full minute. Once there are fifteen, reports their total and drops the oldest.
  void OnCompelteIndexOfStorePool(double scoreComplete, const std::function<void(double)>& onTotal);
  double GetCurrentQuest15MinScoreTotalScore() const;

  DataSaveDetailNew dataSaveDetail;
  DataSaveDetailNew _serverData;  // the downloaded cloud copy
  SynResult _resultSyn = SynResult::Error;
  DateTime _timeSynsTimeOut;
  std::string SavePath;
  std::string SavePathJSON;
  bool allowSaveOnQuit = false;  // nothing is stored by itself until a load has finished

  // Derived from the record.
  int _currentCharPlay = 0;
  int petIndexChoosing = 0;
  float CurrentMultiScore = 1;
  float NextMultiScore = 1;
  int currentIndexOfStoreQuest15MinScore = 0;
  bool isNeedPlayIntro = false;

 private:
  bool TryLoad(const std::string& path, DataSaveDetailNew (*decode)(std::string_view));
  void FitToDesign(const std::string& path);
  void ReportStore(bool stored);
  void CountChange();
  void FitCollections();
  void FitFixedLists();
  void ClampIndexes();
  void RestoreChoices();
  void FitAmounts();

  float msStart = 0;             // seconds since the last periodic store
  bool _keepStoredSave = false;  // the design data could not take the save, which is then left as it is
  bool _storeFailing = false;
  std::string _storedDigest;  // of the record as last stored or loaded, without the members that follow the cloud
};

}  // namespace vellora
