// The banners that slide in under the top HUD during a run. It decides which may show now, where it sits,
// how long it stays and what comes next.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class EffectDailyChallenge;
class EffectFriendChallenge;
class EffectInstant;
class EffectSpecialEvent;
class EffectUnlock;
class EffectUnlockMap;
class EffectUnlockMode;

class EffectInstantGame : public Component {
 public:
  enum class TypeEffectInstant {
    _DailyChallenge,
    _ModeUnlock,
    _QuestComplete,
    _UnlockDaily,
    _UnlockRelic,
    _NewHightScore,
    _SpecialEvent,
    _FriendChallenge,
    _ModeMap,
    _NotifyText,
  };
  struct Effect {
    TypeEffectInstant _type;
    std::string _text;
  };

  static inline Ref<EffectInstantGame> Instance;

  // Notices, shown one at a time.
  void AddQuestComplete(const std::string& text);
  void AddDailyChallengeUnlock(const std::string& text);
  void AddRelicUnlock(const std::string& text);
  void AddNewHighScore(const std::string& text);
  void AddNotify(const std::string& text);

  // `mode` is a SaveGame::TypeDifficult.
  void AddUnlockMode(int mode);
  void AddUnlockMap();

  void AddSpecialEvent(int maxRoad, bool isNew);
  void UpdateSpecialEvent(int currentRoad);
  void SetEndEvent();

  void AddFriendChallenge(bool isNew);
  void UpdateCheckFriendChallenge();

  // The daily banner is switched off in this version.
  void AddDailyChallenge(int /*day*/, bool /*isNew*/) {}
  void UpdateDailyChallengeValue(double dist, float val);
  void OutDailyChallenge();

  bool HasEffect(TypeEffectInstant type) const;
  void SetEndGame();
  void FakeOut(bool setNow);
  void FakeIn(bool setNow);

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  EffectInstant& BannerOf(TypeEffectInstant type) const;
  void AddNotice(TypeEffectInstant type, const std::string& text, float stay);
  void AddAtOnce(TypeEffectInstant type);
  void CheckContinueEffect();
  void StartIn(TypeEffectInstant type);
  Routine PlayIn(TypeEffectInstant type);
  void PlayOut(TypeEffectInstant type, bool continued);
  void OnBannerLeft(TypeEffectInstant type, bool continued);
  float SlotOf(TypeEffectInstant type) const;
  void FadeLayer(float alpha, bool setNow);
  bool PassTarget();
  void SetNextFriend(int index);
  Routine PlayNextFriend(int index);

  Ref<EffectDailyChallenge> _effDailyChallenge;
  Ref<EffectUnlockMode> _effModeUnlock;
  Ref<EffectUnlock> _effQuestComplete, _effUnlock;
  Ref<EffectSpecialEvent> _effSpecial;
  Ref<EffectFriendChallenge> _effFriendChallenge;
  Ref<EffectUnlockMap> _effUnlockMap;
  std::vector<Effect> _listEffect;
  bool _isDownPlaying = false;
  bool _isDailyPlay = false;
  bool _isModePlay = false;
  bool _isPlayNext = false;
  float _timeWaiteOut = 2.0f;
  int _currentRank = 0;  // the last entry of the friends list that the run has passed
  int _friendRank = 0;   // the entry to beat next
};

}  // namespace vellora
