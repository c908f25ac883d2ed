// The screen that hands out every reward: chests drop in and open, the result shows and may be doubled, and when the
// player leaves it, it is booked and flies to the counters. The screen then runs the follow-up of its reason and goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {

class Animator;
class ButtonCoolDownManager;
class EffectFlyingCoin;
class Light;

class HudOpenReward : public Component {
 public:
  using TypeOpenChest = HudController::TypeOpenChest;

  enum class TypeReward {
    _None,
    _Coin,
    _Star,
    _ChartoStar,
    _PettoStar,
    _Vip,
    _Slow,
    _CoinMagnet,
    _UnlockChar,
    _UnlockRelic,
    _UnlockPet,
    _HeadStart,
    _DoubleScore,
    _BigCoin,
    _ShardChar,
  };

  static inline Ref<HudOpenReward> Instance;

  void Init(TypeOpenChest kind);
  void CompleteViewAds();
  void CancelViewAds();

  // The chest animation's cues.
  void EnablePartical();
  void EndOpen();

  // The rules (hud_open_reward_rules.cpp).
  void GetReward();
  void GetRewardWellcomeBonus();
  void AddReward();

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFrame() override;

  TypeOpenChest _typeOpenChest = TypeOpenChest::_None;
  TypeReward _typeReward = TypeReward::_None;
  float _valueReward = 0;
  int _numChest = 0;   // not yet opened
  int _modeEvent = 0;  // of an event chest: 0 normal, 1 hard, 2 insane
  int _indexReward = -1;
  int _indexChar = -1;  // or pet
  int _indexSkin = -1;

 private:
  // The chest (hud_open_reward_chest.cpp).
  int CountChests() const;
  static bool IsOverMenu();
  void TakeOverMenu() const;
  void FadeLight(bool on);
  void DafultValue();
  void PlaceChest();
  Routine AppearChest();
  Routine OpenChest();
  Routine AppearWithoutChest();
  void OfferRoadChest();
  Routine WatchRing();
  void StopRing();
  void AllowVideo(bool allowed) const;
  void OnButtonOpen();
  void OnButtonOpenViewAds();
  void OnButtonSkipReward();
  void OnButtonContinueViewAds();
  void SkipChest();

  // The result (hud_open_reward_result.cpp).
  Routine ShowResult();
  void FillResult();
  void FillCurrencyResult();
  void FillVipResult();
  void FillBigCoinResult();
  void FillUnlockResult();
  void FillShardPanel(int shards) const;
  void UpdateDoubleReval(float value);
  void OfferDouble();
  void WithdrawDouble(float seconds);
  void InviteToContinue(float seconds) const;
  void OnButtonDouble();
  void OnButtonNoThanks();
  void DoubleReward();

  // The rules.
  void Give(TypeReward type, int amount);
  void GiveCharacter(int character, int skin);
  void GivePet(int pet);
  void GiveShards(int character, int shards);
  void DrawDailyQuestChest();
  void DrawRelic();
  void DrawVip();
  void DrawEventChest();
  void DrawJackpot();
  void DrawCalendarDay();
  void DrawRoadChest();
  void BookReward() const;
  void BookReason() const;
  static void AdvanceVip();
  static void AdvanceCalendar();

  // Leaving (hud_open_reward_leaving.cpp).
  void OnButtonContinue();
  void LeaveWithCharacter(bool playNow);
  void Leave(bool withReward);
  Routine PlayLeaving();
  Routine Collect();
  void CountUpCounters() const;
  void SetEndEffect();
  void SettleReason() const;
  void GoOnWithNewCharacter();
  void GoOnWithoutNewCharacter() const;
  void Close();

  Ref<Light> _light;
  Ref<ui::Group> _canvas, _rectResult, _loading, _rectButtonDouble, _chest2D;
  Ref<Object> _rectOpen, _parOpen, _parentTranform, _glReward;
  Ref<Animator> _animChest;
  std::string _ChestNormal;
  std::vector<std::string> _eventChests;  // by mode
  Ref<ui::Button> _btOpen, _btClickChestOpen, _btOpenViewAds, _btnOpenViewAdsChest, _btnSkipChest, _btTapToContinue;
  Ref<ui::Button> btnTapToContinue;  // the whole screen behind a road chest: five taps skip it
  Ref<Object> _roadChestOffer;
  Ref<ui::Image> _coolDownOpenViewAds, _coolDown, _imgShard, _imgRelicName;
  Ref<ui::Text> _strTapContinue, _txtTitle, _txtTreasure, _strValueReward, _strCharName;
  Ref<ui::Text> _strShardCharName, _strShardValue, _strRelicValue, _vipCoin, _vipStar;
  Ref<Object> _rewardCoin, _rewardCharacter, _rectButtonChar, _rewardShardChar, _rewardRelic, _rectVip;
  std::vector<Ref<Object>> _bigCoinLayouts;  // of one coin, two coins, ...
  Ref<EffectFlyingCoin> _effectFlying;
  Ref<ButtonCoolDownManager> _buttonCoolDown;

  float timePlayOpen = 0;
  float _titleSize = 0;
  float _val = 0;  // the light's intensity
  float _valueVipCoin = 0, _valueVipStar = 0;
  double _coinsBefore = 0, _starsBefore = 0;
  bool _playingEffect = false;
  bool _settled = false;  // this chest has been booked or skipped
  bool _hasClickViewAds = false;
  bool _adEnd = false;
  bool canClickChest = false;
  RoutineHandle _checkCoolDown;
  Tween _lightFade, _offerCountdown;
};

}  // namespace vellora
