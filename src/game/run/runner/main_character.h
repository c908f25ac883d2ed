// The runner: its motion, its contacts with the road, and everything one run earns.
//
// It has no hooks for frames or steps: the main loop calls MainCharacterUpdate and
// MainCharacterFixedUpdate. The source is split by topic, in the order of this header.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tween.h"
#include "game/foundation/design/quest_kind.h"
#include "game/foundation/design/sheets/quest_rows.h"
#include "game/foundation/save/collection_records.h"
#include "game/run/pickups/item_config.h"
#include "game/run/runner/quest_counters.h"

namespace vellora {

// Holds one run as a single shared state that collision and trigger callbacks, the two update
// calls and the boosts all read and change. A standable ground contact turns the on-air state back
// into running, judges the landing, copies a newly reached tile into the road mark and asks for
// more road, while triggers choose the next jump's type and the curve control. Boosts keep the
// values they override in fields here and put them back when they end. Contacts are ignored while
// the runner is dead or still on the menu, so the start effect's phase must move on before the
// road can act.
class Animator;
class BirdFollow;
class Body;
class CharacterModel;
class CharacterSoundPlay;
class CoinMagnet;
class Light;
class PathModel;
class PathModelCurve;
class RoadModel;
struct SegConfig;

class MainCharacter : public Component {
 public:
  // RUN is the one state that counts as grounded, and PUSH_JUMP and ON_AIR both count as airborne.
  // A landing is accepted only from ON_AIR, so ground touched during PUSH_JUMP does not end the
  // jump. REVIVE is none of grounded, airborne or dead, so an obstacle touched in that state has
  // no effect.
  enum class enumCharacterState {
    CHARACTER_STATE_RUN,
    CHARACTER_STATE_PUSH_JUMP,
    CHARACTER_STATE_ON_AIR,
    CHARACTER_STATE_DIE,
    CHARACTER_STATE_REVIVE,
  };
  // The mode is kept apart from the character state. Leaving an endMarkerForceCam trigger sets
  // FLY, and the next contact with ground the runner can stand on sets NORMAL again.
  enum class enumCharacterStateMode { CHARACTER_STATE_NORMAL_MODE, CHARACTER_STATE_FLY_MODE };
  // LONG changes the landing as well as the jump: it ends in a roll with a forward impulse, and
  // only a long landing can be judged perfect.
  enum class enumTypeJump { TYPE_JUMP_SHORT, TYPE_JUMP_FLIP, TYPE_JUMP_LONG, TYPE_JUMP_NONE };
  // CheckTypeDieWhenHitObstacle chooses among the three obstacle causes by the state and the jump
  // in progress. The other two causes are not crashes, see IsCrash.
  enum class enumTypeDie {
    HitObstacleWhenLongJump,
    MissThePlatform,
    HitObstacleWhenShortJump,
    HitObstacleWhenRun,
    EndSpecialEvent,
  };
  enum class enumTypeTrickShot {
    CollectCompleteFormOfCoin,
    PassThroughCanyon,
    PerformPerfectJump,
    LandInTheMiddleOfThePlatform,
    None,
  };
  enum class enumCharacterTypeControl { ControlType1, ControlType2, ControlType3 };
  // EnterCurve switches to ROTATE when the runner touches the begin trigger of a curve.
  enum class enumControlType { CONTROL_TYPE_MOVE, CONTROL_TYPE_ROTATE };
  using enum enumCharacterState;
  using enum enumCharacterStateMode;
  using enum enumTypeJump;
  using enum enumTypeDie;
  using enum enumTypeTrickShot;
  using enum enumCharacterTypeControl;
  using enum enumControlType;

  struct varStartEffect {
    // Contacts count from kAnimation onwards, and the freeze at the first jump hint needs
    // kRunning. Code compares these by name, so the gap before 10 has no effect on it.
    enum Phase { kOnMenu = 0, kAnimation = 1, kRamp = 2, kRunning = 10 };
    Phase StartState = kOnMenu;
    float OffsetZ = 0;
    float TimeDelta = 0;
  };

  // One quest of the current group, as this run sees it.
  struct varQuestStatus {
    save::enumQuestState state{};
    enumTypeQuest typeQuest{};
    float PercentComplete = 0;
    design::QuestRow questDetail;
    std::string Text;
  };

  struct ListSegmentCoin {
    int _levelSegment = 0;
    int _totalCoin = 0;
  };

  // What the run remembers of its tile. A copy, because a revive destroys the tile itself.
  struct RoadMark {
    std::string name;
    // Compared with _currentLevelSegment: only a higher number starts a new segment with its own
    // configuration and coin count.
    int _levelSegment = 0;
    // Decides whether a touched tile is new. With 7 stored, a tile numbered 8 or more replaces the
    // mark, while 7 or less leaves it alone, so touching an earlier tile again changes nothing.
    int _indexSpawn_1 = 0;
    // The number shown as progress on the event road, except during a head start, which reports
    // its own.
    int _indexSpawn_Head = 0;
    int _currentIndexRoadTake = -1;
    // Negative for tiles that come from no segment's candidates. Those are left out of the saved
    // event passes.
    int _indexInSegment = 0;
    // Compared with each area's Segment_ID to find out which areas have been reached.
    int _indexArea = 0;
    bool _hintSlowMo = false;
  };

  // The single shared instance, through which other code reaches the runner.
  static inline Ref<MainCharacter> _this;

  // Fires before Land changes anything, so listeners still see the on-air state and the velocity
  // of the fall. It carries the jump that has just ended and the position of the landing.
  Signal<enumTypeJump, Vec3> onLanding;
  Signal<> onJump;
  Signal<> onStartRun;
  Signal<> oncharDie;
  Signal<> oncharIdle;

  // Set-up and the start of a run.
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnAfterFrame() override;
  void Init();
  void InitModel(int index, int skin);
  Ref<CharacterModel> GetCharacterModel(int index, int skin, Object* parent = nullptr);
  static std::string GetNameModel(int index, int skin);
  static std::string GetNameAvatar(int index, int skin);
  void Respawn();
  void SetStartRun();
  void ResetScore();
  void StartGame();
  void StartPlayEvent();
  void SetEndCinematic();
  void SetPetRun();
  void SetRestartNow();
  void RePosition();
  void SetIde();
  void InitPet();
  // EnterRoad passes false while a head start is running and true otherwise. EndHeadStart then
  // calls it with true, once the head start's state has been cleared.
  void ConfigValueForSegment(bool update);
  void OnChangeQualitySetting();
  void UpdateShadow(bool isShadow);
  void OnSwitchControlType(enumCharacterTypeControl type);
  // True for the character who waits on a rock.
  bool StandsOnRock(int character, int skin) const;
  // Stops, or restarts, time and the runner's animation while a prompt waits for the player.
  void SetFrozen(bool frozen);

  // Motion and input.
  void MainCharacterFixedUpdate(float step);
  void MainCharacterUpdate(float frameTime);
  void Jump();
  void JumpEnd();
  void TouchLeftBegin();
  void TouchLeftEnd();
  void TouchRightBegin();
  void TouchRightEnd();

  // Contacts, death and revive.
  void OnCollisionBegin(const Contact& contact) override;
  void OnCollisionStay(const Contact& contact) override;
  void OnCollisionEnd(const Contact& contact) override;
  void OnTriggerBegin(Object& trigger) override;
  void OnTriggerStay(Object& trigger) override;
  void OnTriggerEnd(Object& trigger) override;
  void CheckTypeDieWhenHitObstacle();
  void CheckUnlockArea();
  void SetCheckCharacterStuck();
  void OnDie(enumTypeDie cause);
  void SetRevive();

  // Score and currencies.
  float GetMultiScore(enumTypeTrickShot kind = None);
  // With headStart set, the amount is the head start's worth so far and not a gain since the last
  // call. A worth of 1000 is passed as 250 at a quarter of the way and as 500 at half, before the
  // multiplier.
  void AddScore(double amount, bool headStart = false);
  // The headStart flag means the same as in AddScore: the distance passed is a running total for
  // the head start.
  void AddDistance(double distance, bool headStart = false);
  void AddCoin(bool isTrickShot);
  void OnTriggerCoinObstacle(bool isTrickShot);
  void AddCoinTrickShot(double value);
  void OnTakeTrophy(ItemConfig::TypeItem type, int value);
  void AddShard(int character, int count);
  void CompleteTrickShot(enumTypeTrickShot kind);

  // Challenge quests and achievements.
  void ResetQuestVar();
  // Takes up the next quest group, if the save has moved on to it.
  void SyncQuestGroup();
  void SynQuestCheckFromSave();
  void SynQuestCheckToSave();
  void SynAchivementCheckFromSave();
  void SynAchivementCheckToSave();
  bool CheckQuestComplete();
  float GetPercentComplete(int index, enumTypeQuest kind, float goal) const;
  float GetAchivementPercentComplete(int index) const;
  void CheckHasQuestCompleteInstance();
  void CheckHasAchivementCompleteInstance();
  void AddListCoinSegment(int level, int coins);
  // Counts towards the current segment only. EnterRoad has CheckDontMissCoin look at the segment
  // being left and then sets the count to zero.
  void SetCollectCoin() { ++CoinCollectInSegment; }
  bool CheckDontMissCoin(bool passive);
  void CheckQuestCoin(double coins);
  void UpdateTimeCollectTrophy();
  void ResetTrophyCollect_6();
  void GetQuestValue();
  // The count covers the time since the last judged long landing, because JudgeLanding clears it
  // after the landing has been counted.
  void AddCountTouch() { ++_countTouch; }

  // Boosts and relic quests.
  void StartBoost();
  // Does nothing unless StartBoost has set stateHeadStart. The growth and decay rates are per
  // second, so the step must be passed in seconds.
  void UpdateHeadStart(float step);
  // Clears only the head start's bookkeeping. Speed, animation rate and touch input are restored
  // by EndHeadStart, which calls this on its way.
  void ResetBoost();
  void SetScoreHeadStart(int /*level*/) {}
  bool CanStarSlow() const;  // ask before spending one
  void StarSlow();
  void EndSlow(float time);
  void SetPauseSloMo();
  // There is nothing to resume, because SetPauseSloMo ends slow motion for good instead of
  // suspending it.
  void ResumePauseSlomo() {}
  void StarCoinMagnet();
  void EndCoinMaget();
  // Works once until ResetTimedBoosts runs: an obstacle pass that is running or has ended blocks
  // another.
  void StarPassObstacle();
  void EndPassObstacle();
  void StartPaticalSandC();
  static int GetRelicCheckQuest(int character);
  void CheckRelicQuest(double value, save::Relic::TypeQuest type, bool headStar = false);
  void AddRelicQuestValue(double value, bool headStar);
  double GetValueRelicQuest() const;

  bool IsDie() const { return _localCharacterState == CHARACTER_STATE_DIE; }
  bool IsGround() const { return _localCharacterState == CHARACTER_STATE_RUN; }
  // Covers the whole jump, from the push to the touch-down. Code that accepts a landing tests
  // ON_AIR alone, which is narrower.
  bool IsInAir() const {
    return _localCharacterState == CHARACTER_STATE_PUSH_JUMP || _localCharacterState == CHARACTER_STATE_ON_AIR;
  }
  bool IsFlyMode() const { return _characterStateMode == CHARACTER_STATE_FLY_MODE; }
  bool IsCharacterRunning() const;
  bool IsUseCoinMagnet() const { return _isUseCoinMagnet; }
  double GetCurrentScore() const { return _currentScore; }
  double GetCurrentCoin() const { return _currentCoin; }
  double GetCurrentShard() const { return _currentShard; }
  double GetCurrentDistance() const { return _currentDistance; }
  int GetReviveTimes() const { return _reviveTimes; }
  void SetCanControl(bool canControl) { _isCanControl = canControl; }

  // Parts of the runner's template.
  Ref<Body> _rigidbody;
  Ref<Light> MainLight;
  Ref<BirdFollow> _birdModel;
  Ref<CharacterModel> _currentCharacterModel;

  // Tuning.
  float EffectBeginSpeedStart = 0.8f;
  float EffectBeginTimeToMaxSpeed = 2;
  float EffectGroundTurnLRMaxAngle = 20;
  float EffectGroundTurnLRSpeedTurn = 200;
  float EffectAirTurnLRMaxAngle = 20;
  float EffectAirTurnLRSpeedTurn = 200;
  Vec3 JumpPoint{0, 1, 0};
  float TimeCanPushJump = 1;
  float TimeEachPushJump = 0.2f;
  float AccelerationSpeedOnAirForControlType3 = 2;
  float AccelerationSpeedOnAirShortJump = 6000;
  float AccelerationSpeedOnAirMaxShortJump = 150;
  float CurveDeltaSpeed = 1.5f;
  float TimeToAutoPass = 0.8f;
  float TimeBeforeCameraChange = 2;
  float a_1 = 0.5f;  // head start: rate of acceleration,
  float a_2 = 0.8f;  // rate of braking,
  float a_3 = 470;   // the z at which braking begins,
  float a_4 = 150;   // and top speed
  float timeDelaySandC = 0;
  int _debugChar = -1;  // a developer's choice of model, counted from 1
  int _debugSkin = -1;

  // The state of the run.
  varStartEffect _varStartEffect;
  enumCharacterState _localCharacterState = CHARACTER_STATE_RUN;
  enumControlType _controlType = CONTROL_TYPE_MOVE;
  // Two fields are needed because triggers can change the next jump while one is under way. A
  // runner that leaves a highJumpObstacle trigger in mid-jump has its next type set back to short,
  // yet the jump in progress must still land as a long one.
  enumTypeJump _currentTypeJump = TYPE_JUMP_SHORT;      // what the next jump will be
  enumTypeJump _currentJumpJumpType = TYPE_JUMP_SHORT;  // the jump in progress
  enumTypeDie LastTypeDie = HitObstacleWhenLongJump;
  bool _isInited = false;
  bool _isCanControl = false;
  bool _isMoveLeft = false;
  bool IsMoveRight = false;
  float _currentSpeedMove = 0;
  float _currentAccelerationSpeedOnAirLeft = 0;
  float _currentAccelerationSpeedOnAirRight = 0;
  // The path touched last, and null after ground that has no PathModel. A long landing is judged
  // only when this changes, so coming down again on the same path earns no second judgement.
  Ref<PathModel> CurrentPath;
  Ref<PathModelCurve> CurrentPathModelCurve;
  // Empty until the first tile is touched. CheckUnlockArea returns early in that case, and
  // EnterRoad must fill this in before calling it.
  std::optional<RoadMark> CurrentRoad;
  // Only rises while tiles are entered, since EnterRoad reacts to higher segment numbers alone.
  int _currentLevelSegment = 0;

  double _currentScore = 0;
  double _currentDistance = 0;
  double _currentCoin = 0;
  double _currentShard = 0;
  double _coinAddMidas = 0;
  int _startCollect = 0;  // stars
  int _numBigCoin = 0;
  int _reviveTimes = 0;
  int _numRestarNow = -1;
  int _indexRelicQuest = -1;
  bool _isChestReward = false;
  bool _pasNo = false, _pasHa = false, _pasIn = false;  // chests reached on the event road
  std::string _roadChestDie;
  std::string _characterName;
  bool _stopAnimInShop = false;

  int stateHeadStart = 0;  // 0 none, 1 accelerating, 2 braking
  // Guards both ends of slow motion: StarSlow refuses to run while it is set, and EndSlow returns
  // unless it is. The saved steering and fixed step are therefore valid exactly while this is
  // true.
  bool _isSlowMotion = false;
  bool _isUseCoinMagnet = false;

  QuestCounters _varQuestCheck;
  AchievementCounters _varAchivementCheck;
  std::vector<varQuestStatus> listQuestStatus;
  std::vector<ListSegmentCoin> _listSegmentCoin;

 private:
  using RelicQuest = save::Relic::TypeQuest;

  static constexpr int kFloatingCharacter = 13;   // never touches the ground, so makes no steps
  static constexpr float kReferenceStep = 0.02f;  // the step that all forces are tuned for

  struct varCheckCharacterStuck {
    bool State = false;
    float TimeCheck = 0;
    Vec3 LastPosition{0};
  };
  struct varEffectGroundTurnLR {
    float _baseY = 0;
    float _currentY = 0;
  };
  // A jump pressed just before a landing is made at that landing.
  struct varHelperJump {
    // TouchGround resets every phase except kWaiting, which has to survive until the landing is
    // finished. It then makes the jump and sets kCarriedOut.
    enum Phase { kIdle, kJumped, kWaiting, kCarriedOut };
    Phase state = kIdle;
    float timeDelay = 0;
  };
  struct PendingTrickShot {
    double amount;
    RoutineHandle payment;
  };
  // Entered is set by EnterCurve together with the rotating control.
  enum class CurveState { Outside = -1, Entered, Turning, Released, AutoPass };
  // Moves from Unused to Running to Ended, and only ResetTimedBoosts leads back to Unused.
  enum class PassObstacle { Unused, Running, Ended };

  // True for the three obstacle causes. It is written as an exclusion, so a new cause counts as a
  // crash unless it is added here.
  static bool IsCrash(enumTypeDie cause) { return cause != MissThePlatform && cause != EndSpecialEvent; }
  static bool Floats();
  static bool OnEventRoad();
  static bool InTutorial();
  static bool IsReplaying();

  // Set-up and looks.
  void SetCharacterState(enumCharacterState state);
  void SetConfigValueForSegment(const SegConfig& config, bool update);
  void ResetMotion();
  void ResetRunTotals();
  void BeginRamp();
  void UpdateStartEffect(float step);
  void FollowStartAnimation();
  void PlaceBlobShadow();
  void ShowSand(bool shown);
  Animator& ModelAnimator() const;
  void PlayFromStart(const std::string& clip);

  // Motion.
  bool AcceptsInput() const;
  bool IsLongJump() const { return _currentJumpJumpType == TYPE_JUMP_LONG; }
  float BaseAirSteering() const;
  void BeginSteering(bool& held, float& airForce);
  void EndSteering(bool& held, float& airForce);
  void ResumeAfterFirstHint();
  void TakeOff();
  void BeginAirTime(enumTypeJump type);
  void AddImpulse(Vec3 force);
  void CheckLeftGround();
  void FallOffEdge();
  // Takes the step length, so the distance covered follows from the speed and not from how often
  // it is called.
  Vec3 ForwardStep(float step) const;
  float SteeringSide() const;
  void MoveBy(Vec3 shift);
  void MoveStraight(float step);
  void SteerInAir(float step);
  void MoveOnCurve(float step);
  void GripCurve();
  void FollowCurve();
  void Lean(float target, float maxChange);
  void UpdateAirTime(float frameTime);
  void UpdateLiveRun(float frameTime);
  void UpdateStuckCheck(float frameTime);

  // Contacts and death.
  bool FeelsContacts() const;
  void TouchGround(Object& ground);
  // Clears the velocity, so a caller that needs the speed of the fall must read it first.
  std::string Land();
  // Expects the velocity from before Land, which would otherwise be zero here and give no sideways
  // speed to count.
  bool JudgeLanding(Vec3 velocity);
  void EnterRoad(const RoadModel& road);
  void RecordEventPass(const RoadModel& road);
  void EnterCurve(Object& trigger);
  void PassJumpHint();
  void EnterTutorialStep(save::StateTutorial step);
  void Collapse();
  void StoreRunProgress();
  void ReportDeath() const;
  void RestoreHudAfterRevive();

  // Score.
  void UpdateScoreTick(float frameTime);
  float SituationBonus();
  // The size matches the eight feat timers declared further down. A new timer needs a larger
  // array.
  std::array<float*, 8> FeatTimers();
  float Multiplier(float relicBonus) const;
  float SpeedFactor() const;
  void PayOldestTrickShot();
  void PayPendingTrickShots();

  // Feats and quests.
  void LoadQuestGroup();
  void CountJump(bool perfect);
  void CountLanding();
  void CountLongLanding(bool perfect);
  void CountPerfectLanding();
  void CountTrickShot(enumTypeTrickShot kind);
  void CountSandFall();
  void CountStars(int stars);
  bool HasOpenRelicQuest() const;
  void CountLandingSide(float sideSpeed, bool perfect);
  void CountDoubleJump(bool perfect);
  void UpdateScoreWindow(float frameTime);
  void NoteTouch();
  bool UpdateQuestStatus(int index);

  // Boosts.
  void CreditHeadStart();
  void EndHeadStart();
  void EaseTimeScale(float target, float seconds);
  Routine WaiteSlowMotion();
  void SlowSteering();
  void SwitchCoinMagnet(bool on);
  void ResetTimedBoosts();

  Ref<CharacterSoundPlay> _soundPlay;
  Ref<CoinMagnet> _coinMagnet;
  Ref<Object> ParticalDust, ParticalSand, ParticalSand_ICE;
  Ref<Object> mobileFastShadow;
  Ref<Object> _iconCoinMagnet, _parSlow;
  bool runInterpolationMode = true;
  bool jumpInterpolationMode = true;

  // Reset by standing contact in both the begin and the stay callback, so a runner that never lost
  // its contact also leaves fly mode.
  enumCharacterStateMode _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
  enumCharacterTypeControl _typeControl = ControlType3;
  Vec3 _basePosition{0};
  Ref<Object> _scrapedGround;  // touched on its side, and not stood on yet
  float _defaultTimeScale = 1;
  varCheckCharacterStuck _varCheckCharacterStuck;
  varEffectGroundTurnLR _varEffectGroundTurnLR;
  varHelperJump _varHelperJump;
  struct {
    // PassJumpHint sets this for each hint, in the tutorial too, before it decides whether to
    // freeze time.
    bool statePerfectJump = false;  // a jump hint was touched
  } _varTrickShot;

  // The current segment's physics.
  float _currentAcceletaionSpeed = 0;
  float _currentAccelerationSpeedOnAir = 0;
  float _currentAcceletaionSpeedMoveOnAir = 0;
  float _currentAccelerationSpeedOnAirMax = 0;
  float _currentMultiplyOnAirSpeed = 1;
  float _currentMultiplyOnAirShortJumpSpeed = 1;
  float _currentJumpForce = 0;
  float _currentJumpForceShortJump = 0;
  float _currentJumpPushForce = 0;
  float _currentForceGravity_ = 0;
  float _currentForceGravityShortJump = 0;
  float _currentForceSpeedWhenToGround = 0;
  float _currentTimeOnAirBeforeDie = 0;

  // The jump in progress.
  float _currentMultiplyOnAirSpeedNow = 1;
  float _currentForceGravityNow = 0;
  float _currentTimeDelayPushJump = 0;
  float _currentTimePushJump = 0;
  float _currentTimeDelayFlyModeBeforeDie = 0;

  // The curve in progress.
  CurveState IsFirstHoldInCurvePathState = CurveState::Outside;
  float TimeRotate = 0;
  float _currentTimeRotate = 0;
  float _currentTimeNeedRotateChar = 0;
  float _currentTimeRotateChar = 0;

  // False from the start of a head start until the runner is past maxDistance. Meanwhile each step
  // goes through CreditHeadStart.
  bool addScore = true;
  bool _activeMultiScore = false;  // half the high score has been reached
  float _scoreTickTime = 0;
  double _distanceStored = 0;  // what earlier deaths of this run have added to the save
  std::vector<PendingTrickShot> _pendingTrickShots;
  double _segSpawnChest = 0;
  // Allows the HintSlowMo trigger to show its prompt. Starting slow motion clears it, since the
  // player no longer needs telling.
  bool _activeHint = false;
  std::string petAnim;

  // Seconds since each feat that keeps a relic paying.
  float _timePerfectGrind = 0, _timePerfectSingle = 0, _timeHitSandFall = 0, _timePerfectARow = 0;
  float _timePassChasm = 0, _timeDoubleJump = 0, _timeImmediately = 0, _timeLandingAfterChasm = 0;

  int _questGroup = -1;  // the group that listQuestStatus shows
  int CoinCollectInSegment = 0;
  bool hasMissCoin = false;
  bool hasQuestTimeCollecetTrophy = false;
  bool _statusInARow = false;
  bool _stateCheckMomentJump = false;
  DateTime _timeCheckMomentJump;
  bool beginCheckDouble = false;
  bool hasJump = false;
  // Set to long while a grounded runner is inside a highJumpObstacle trigger, and back to short at
  // the end of each TouchGround. That method calls CountDoubleJump before the reset.
  enumTypeJump _checkJumpType = TYPE_JUMP_SHORT;
  int _countShortMomentJump = 0;
  int _countTouch = 0;

  // The head start.
  float old_currentSpeedMove = 0;
  float old_speedAnim = 1;
  // The head start's full worth and the event roads it passes, both read from the shop row of the
  // owned level and paid out by share of the way.
  double maxvalue = 0;
  double maxRoad = 0;
  // The z at which the payout is complete. Empty means not measured yet, which tells
  // CreditHeadStart to read the first jump hint and the quest values once per head start.
  std::optional<float> maxDistance;
  // The last number of passed roads sent to the event banner, kept so that the banner is updated
  // only when the whole number rises.
  int oldPass = 0;
  double oldValueRelicQuest = 0;
  double valueQuest_1 = 0, valueQuest_2 = 0, valueQuest_3 = 0, valueQuest_4 = 0, valueQuest_5 = 0;

  // The timed boosts.
  float _oldAccelerationSpeedOnAir = 0;
  float _oldAccelertaionSpeedOnGround = 0;
  float _oldFixUpdate = kReferenceStep;
  PassObstacle _statePassObstacle = PassObstacle::Unused;
  // Each timer is stopped when its boost ends early, so that an old timer cannot cut short a boost
  // started later.
  RoutineHandle _slowMotionTimer, _coinMagnetTimer, _passObstacleTimer;
  // One handle for both directions of the ease, so slowing down and speeding up never drive the
  // time scale at the same moment.
  Tween _timeScaleEase;
};

}  // namespace vellora
