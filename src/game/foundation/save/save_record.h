// The player's whole persistent state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/members.h"
#include "game/foundation/design/quest_kind.h"
#include "game/foundation/save/collection_records.h"
#include "game/foundation/save/event_records.h"
#include "game/foundation/save/flow_records.h"
#include "game/foundation/save/save_enums.h"
#include "game/foundation/save/timed_records.h"

namespace vellora::save {

struct DataSaveDetail;

/// The names and the order of the members are the format of data.json: add at the end, and never
/// respell. A member that a file lacks, or holds as null, keeps the value given here; the design
/// sync then fills in what must exist, so after a load every list matches its sheet.
struct DataSaveDetailNew {
  DailyReward _dailyReward;
  double totalDistanceRun = 0;  // over all runs
  int countDayRating = 0;       // login day of the last rating prompt
  int version = 0;              // of the save format
  double highScore = 0;
  double bestDistance = 0;
  double currentCoin = 0;
  std::vector<CharacterShop> listCharacterShop;  // by row of the Character sheet
  bool isSoundOn = false;
  bool isMusicOn = false;
  int localNotificationState = 0;
  int maxRoadChestPerDay = -1;  // -1 until drawn for the day
  int currentRoadChestCollected = 0;
  bool spawnedFistChestInDay = false;
  int RatingState = 0;             // -1 once rated
  std::uint64_t ActionPlay = 0;    // counts progress; of two copies, the higher is the newer
  int currentQualitySetting = -1;  // -1 until chosen
  int currentCharacterChossing = 0;
  int currentCharacterSkin = 0;
  int indexPetChossing = -1;  // -1 for none
  bool passedGDPR = false;
  save::StateTutorial StateTutorial = save::StateTutorial::Begin;
  int currentQuestGroup = 0;
  std::vector<enumQuestState> questState;  // the three quests of the group

  // Quest counters of the current challenge group.
  int countPerfectLanding = 0;
  double totalScorePoint = 0;
  int countPerfectJump = 0;
  int countLandingWhileDrivingLeft = 0;
  int countLandingWhileDrivingRight = 0;
  int countPerfectLandingWhileDrivingLeft = 0;
  int countPerfectLandingWhileDrivingRight = 0;
  double totalCoinCollect = 0;
  double totalCoinCollectWhileJumping = 0;
  int countPerfectGrinds = 0;
  int countDiveAcrossChasm = 0;
  int countTrophyTake = 0;
  int countTrophyTakeAtNight = 0;
  int countComboJumpAfterLanding = 0;
  int countMomentLandJump = 0;
  int countPerfectMomentLandJump = 0;
  int countComboCharmLand = 0;
  int countHitSandFall = 0;
  int countHitSandFallOnAir = 0;
  int countZicZac = 0;
  double bonusScorePoint = 0;
  std::vector<QuestScoreIn15MinDetail> listQuestScoreIn15MinDetail;

  // Achievements.
  std::vector<AchivementDetail> listAchivementDetail;
  double achivementScorePoint = 0;
  int achivementCountPerfectJump = 0;
  int achivementCountPerfectLanding = 0;
  double achivementScorePointOnAir = 0;
  double achivementCoinCollect = 0;
  int achivementTrophyTake = 0;
  float achivementSecondPlay = 0;

  DailyQuest dailyQuest;
  int countTreasure = 0;
  int countGoldTreasure = 0;
  DateTime timeResetCollectTrophy;

  // More quest counters of the current challenge group.
  int countLanding = 0;
  int countPerfectOneTouch = 0;
  int countLandingOneTouch = 0;
  int countDoubleJump = 0;
  int countTripleJump = 0;
  int countPerfectDoubleJump = 0;
  int countPerfectTripleJump = 0;
  int countPerfectJumpWhenMoon = 0;
  int countPerfectLandingWhenSun = 0;
  int countPerfectLandingWhenNoSunMoon = 0;

  int dayNewApp = 0;
  std::vector<enumTypeQuest> questType;  // the three quests of the group
  DailyBonus dailyBonus;
  bool isShowAskNotify = true;  // the notification question was answered
  double ranking = 0;
  bool enabledNotify = false;
  bool passHintJump = false;
  double countPlayGame = 0;

  DateTime timeBuyDoubleCoin;
  int countUseDoubleCoin = 0;
  double coinDouble = 0;
  bool isLikeFB = false;
  StateShowDialog stateShowDouble = StateShowDialog::Dialog_None;
  SaveTripleCoin stateSaveTriple = SaveTripleCoin::Save_None;
  bool isNewUserApr2017 = true;   // the advertising timer applies
  std::vector<Relic> _listRelic;  // by relic type

  // Identity.
  bool _isLoginFB = false;
  std::string _Auth_ID;
  std::string _FB_ID;
  std::string _User_Name;
  std::string _DataURL;
  int _dataCloudStatus = 0;

  double _star = 0;
  FreeGift _freeGift;
  WeeklyEvent _weeklyEvent;
  StarRule _starRule;
  TypeDifficult _typeCurrentPlay = TypeDifficult::Normal;
  TypeDifficult _typeCurrentUnlock = TypeDifficult::Normal;
  bool _isNewUnlockMode = false;
  bool _isUseReplayKit = false;
  int _numDontReplay = 5;
  bool _showPermissionFaceCame = false;
  bool _convertTrohyToStar = false;
  std::vector<Pets> _listPet;         // by row of the Pets sheet
  std::vector<PowerUp> _listPowerUp;  // by power-up type

  int _numTimeShift = 0;
  int _stateOrvaneAds = 0;      // 0 never, 1 due, 2 opened
  int _stateLikeFB = 0;         // 0 not offered, 1 offered, 2 done
  int _stateRewardLogin = 0;    // 1 waiting, 2 given
  int _stateConvertTrophy = 0;  // 0 undecided, 1 notice due, 2 done
  SegmentEventPass _segementEventPass;
  SpecialEvent _specialEvent;
  bool _showBeginning = false;
  bool _signInGoogle = false;
  int _countPlay = 0;        // runs ended
  bool _isTopFriend = true;  // chase friends during runs
  bool _isShadow = true;
  std::optional<SpecialOffer> _specialOffer;  // only carried along from older saves
  float _timeShowAds = 0;                     // seconds played since the last interstitial
  DateTime _timeDelayShowAds;
  bool _beginShowAds = false;
  DayLogin _dayLogin;
  int _typeMapPlay = 0;            // 0 the first world, 1 the ice world
  double _countRun = 0;            // runs started
  std::vector<bool> _worldUnlock;  // superseded by _listWorld

  int _numRunCollectChest = 0;  // runs towards the next road chest
  int _chestCollectInDay = 0;
  int _dayCollectChest = 0;  // row of the feet_spawn sheet
  int _numActiveCoin = 20;
  int _numHeadStart = 0;
  int _autoHeadStart = 0;  // 1 on, 2 off
  int _numDoubleScore = 0;
  int _autoDoubleScore = 0;  // 1 on, 2 off
  int _numAdsShowInDay = 0;
  std::vector<WorldUnlock> _listWorld;
  std::string _startDailyFlow = "5-6-2018";

  DailyFlow _dailyFlow;
  RetensionFlow _retentionFlow;
  bool _notifyPromo = false;
  bool _notifyZezeza = false;
  int _newCharIndex = -1;  // -1 for none
  bool _hadUseHeadStart = false;
  std::vector<ShardSpawn> _listShardSpawn;
  std::vector<ShardSpawn> _listShardChest;
  std::optional<SpecialEventRemoteConfig> _specialEventRemoteConfig;  // the remote event in force

  // Keeping step with the cloud copy.
  std::uint64_t _storeCount = 0;       // raised by every store that changes the save
  std::string _cloudRevision;          // of the cloud copy that this save last matched; empty for none
  std::uint64_t _cloudStoreCount = 0;  // `_storeCount` when it matched

  // Effects of store purchases. The game sells none, so these are never set and never stored.
  bool isPremium = false;
  bool isDoubleCoin = false;
  bool _isDoubleStar = false;
  bool _isCollector = false;

  // Defined out of line: nearly every file sees this record, and few need to compile its copying.
  DataSaveDetailNew();
  DataSaveDetailNew(const DataSaveDetailNew&);
  DataSaveDetailNew& operator=(const DataSaveDetailNew&);
  ~DataSaveDetailNew();

  bool IsTutorialComplete() const { return StateTutorial == save::StateTutorial::Complete; }
  // Whether a store has changed the save since it last matched the cloud copy.
  bool HasChangedSinceCloud() const { return _storeCount != _cloudStoreCount; }
  DataSaveDetail ToDataSaveDetail() const;

  VELLORA_MEMBERS(
      _dailyReward, totalDistanceRun, countDayRating, version, highScore, bestDistance, currentCoin, listCharacterShop,
      isSoundOn, isMusicOn, localNotificationState, maxRoadChestPerDay, currentRoadChestCollected,
      spawnedFistChestInDay, RatingState, ActionPlay, currentQualitySetting, currentCharacterChossing,
      currentCharacterSkin, indexPetChossing, passedGDPR, StateTutorial, currentQuestGroup, questState,
      countPerfectLanding, totalScorePoint, countPerfectJump, countLandingWhileDrivingLeft,
      countLandingWhileDrivingRight, countPerfectLandingWhileDrivingLeft, countPerfectLandingWhileDrivingRight,
      totalCoinCollect, totalCoinCollectWhileJumping, countPerfectGrinds, countDiveAcrossChasm, countTrophyTake,
      countTrophyTakeAtNight, countComboJumpAfterLanding, countMomentLandJump, countPerfectMomentLandJump,
      countComboCharmLand, countHitSandFall, countHitSandFallOnAir, countZicZac, bonusScorePoint,
      listQuestScoreIn15MinDetail, listAchivementDetail, achivementScorePoint, achivementCountPerfectJump,
      achivementCountPerfectLanding, achivementScorePointOnAir, achivementCoinCollect, achivementTrophyTake,
      achivementSecondPlay, dailyQuest, countTreasure, countGoldTreasure, timeResetCollectTrophy, countLanding,
      countPerfectOneTouch, countLandingOneTouch, countDoubleJump, countTripleJump, countPerfectDoubleJump,
      countPerfectTripleJump, countPerfectJumpWhenMoon, countPerfectLandingWhenSun, countPerfectLandingWhenNoSunMoon,
      dayNewApp, questType, dailyBonus, isShowAskNotify, ranking, enabledNotify, passHintJump, countPlayGame,
      timeBuyDoubleCoin, countUseDoubleCoin, coinDouble, isLikeFB, stateShowDouble, stateSaveTriple, isNewUserApr2017,
      _listRelic, _isLoginFB, _Auth_ID, _FB_ID, _User_Name, _DataURL, _dataCloudStatus, _star, _freeGift, _weeklyEvent,
      _starRule, _typeCurrentPlay, _typeCurrentUnlock, _isNewUnlockMode, _isUseReplayKit, _numDontReplay,
      _showPermissionFaceCame, _convertTrohyToStar, _listPet, _listPowerUp, _numTimeShift, _stateOrvaneAds,
      _stateLikeFB, _stateRewardLogin, _stateConvertTrophy, _segementEventPass, _specialEvent, _showBeginning,
      _signInGoogle, _countPlay, _isTopFriend, _isShadow, _specialOffer, _timeShowAds, _timeDelayShowAds, _beginShowAds,
      _dayLogin, _typeMapPlay, _countRun, _worldUnlock, _numRunCollectChest, _chestCollectInDay, _dayCollectChest,
      _numActiveCoin, _numHeadStart, _autoHeadStart, _numDoubleScore, _autoDoubleScore, _numAdsShowInDay, _listWorld,
      _startDailyFlow, _dailyFlow, _retentionFlow, _notifyPromo, _notifyZezeza, _newCharIndex, _hadUseHeadStart,
      _listShardSpawn, _listShardChest, _specialEventRemoteConfig, _storeCount, _cloudRevision, _cloudStoreCount)
};

}  // namespace vellora::save
