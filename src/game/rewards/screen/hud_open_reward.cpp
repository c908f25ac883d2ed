/*
 * Sets up the reward screen and handles what surrounds the chest: how many there are, the lights,
 * the menu behind and the outcome of a video. Init clears the previous showing, stores the reason,
 * counts the chests for it and starts one of two appearance routines. From then on OnFrame watches
 * for the end of a video, while CompleteViewAds and CancelViewAds take its result. The stored
 * reason decides both the number of chests and what a finished video gives.
 */
#include "game/rewards/screen/hud_open_reward.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/render/light.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/screens/common/button_cool_down_manager.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {

void HudOpenReward::Bind(Binder& bind) {
  bind.Sibling(_canvas);
  bind.Child("light", _light);
  bind.Child("burst", _loading);
  bind.Child("flying", _effectFlying);
  bind.Child("ring", _buttonCoolDown);
  bind.Field("timePlayOpen", timePlayOpen);

  bind.Child("chestStage", _rectOpen);
  bind.Child("chestPicture", _chest2D);
  bind.Child("chestHolder", _parentTranform);
  bind.Child("chestSparks", _parOpen);
  bind.Child("treasure", _txtTreasure);
  bind.RequiredField("chest", _ChestNormal);
  bind.RequiredField("eventChests", _eventChests);
  bind.Child("open", _btOpen);
  bind.Child("chestTap", _btClickChestOpen);
  bind.Child("roadChestOffer", _roadChestOffer);
  bind.Child("watch", _btOpenViewAds);
  bind.Child("chestWatch", _btnOpenViewAdsChest);
  bind.Child("skipArea", btnTapToContinue);
  bind.Child("skipFill", _coolDownOpenViewAds);
  bind.Child("skip", _btnSkipChest);

  bind.Child("resultStage", _rectResult);
  bind.Child("title", _txtTitle);
  bind.Field("titleSize", _titleSize);
  bind.Child("glow", _glReward);
  bind.Child("collect", _btTapToContinue);
  bind.Child("collectCaption", _strTapContinue);
  bind.Child("currency", _rewardCoin);
  bind.Child("amount", _strValueReward);
  bind.Children("bigCoins", _bigCoinLayouts);
  bind.Child("character", _rewardCharacter);
  bind.Child("characterName", _strCharName);
  bind.Child("characterButtons", _rectButtonChar);
  bind.Child("shards", _rewardShardChar);
  bind.Child("shardAvatar", _imgShard);
  bind.Child("shardCount", _strShardValue);
  bind.Child("shardName", _strShardCharName);
  bind.Child("relic", _rewardRelic);
  bind.Child("relicName", _imgRelicName);
  bind.Child("relicEffect", _strRelicValue);
  bind.Child("vip", _rectVip);
  bind.Child("vipCoins", _vipCoin);
  bind.Child("vipStars", _vipStar);
  bind.Child("doubleOffer", _rectButtonDouble);
  bind.Child("doubleRing", _coolDown);

  bind.Action("OnButtonOpen", &HudOpenReward::OnButtonOpen);
  bind.Action("OnButtonOpenViewAds", &HudOpenReward::OnButtonOpenViewAds);
  bind.Action("OnButtonSkipReward", &HudOpenReward::OnButtonSkipReward);
  bind.Action("OnButtonContinueViewAds", &HudOpenReward::OnButtonContinueViewAds);
  bind.Action("OnButtonDouble", &HudOpenReward::OnButtonDouble);
  bind.Action("OnButtonNoThanks", &HudOpenReward::OnButtonNoThanks);
  bind.Action("OnButtonContinue", &HudOpenReward::OnButtonContinue);
  // Both buttons leave by the same path and differ only in whether the new character is played at
  // once.
  bind.Action("OnButtonPlayNow", [this] { LeaveWithCharacter(true); });
  bind.Action("OnButtonLater", [this] { LeaveWithCharacter(false); });
}

void HudOpenReward::Init(TypeOpenChest kind) {
  constexpr float kPageFade = 0.5f;
  // The watch on the ring may still be running from an earlier showing, so it ends before the ring
  // is reset.
  _checkCoolDown.Stop();
  _buttonCoolDown->Reset();
  _hasClickViewAds = false;
  _canvas->SetAlpha(0);
  _val = 0;
  // Set before the count, which reads it, and the count in turn picks the routine.
  _typeOpenChest = kind;
  _numChest = CountChests();
  Start(_numChest > 0 ? AppearChest() : AppearWithoutChest());

  if (kind != TypeOpenChest::_Daily_Reward) TakeOverMenu();
  // Raised before it is reported, so the first gift is sent as number 1 and the save keeps the new
  // count.
  if (kind == TypeOpenChest::_Free_Gift)
    Firebase_Analytics::Analytics_Gift_Tracking(++SaveGame::Data()._freeGift._countOpen);
  FadeLight(true);
  Tween::Fade(HudController::Instance->_opacityScreen, 0, kPageFade);
}

int HudOpenReward::CountChests() const {
  switch (_typeOpenChest) {
    case TypeOpenChest::_Daily_Quest: {
      const int day = SaveGame::Data().dailyQuest.CurrentIndex;
      // Up to index 1 there is one chest, for 2 and 3 there are two, and from 4 on three.
      return day > 3 ? 3 : day >= 2 ? 2 : 1;
    }
    case TypeOpenChest::_Special_Event:
      // `_pasIn` is tested first, so it gives three chests even when `_pasHa` is set as well.
      return MainCharacter::_this->_pasIn ? 3 : MainCharacter::_this->_pasHa ? 2 : 1;
    case TypeOpenChest::_Buy_Shop:
    case TypeOpenChest::_Chest_In_Game:
      return 1;
    default:
      // The remaining reasons have no chest, and zero sends Init to AppearWithoutChest.
      return 0;
  }
}

bool HudOpenReward::IsOverMenu() {
  const HudController& hud = *HudController::Instance;
  return hud.GetLastScreenStatus() == HudController::ScreenStatus::_MAINMENU || !hud._isPlayGame;
}

void HudOpenReward::TakeOverMenu() const {
  // During a run there is no menu to move aside, so the camera and the top bar are left alone.
  if (!IsOverMenu()) return;
  HudController& hud = *HudController::Instance;
  CameraControl::_this->EnableBlurCamera();
  hud.SetOut_Enter_Game();
  hud.PlayIn_TopLeft();
  hud.PlayIn_TopRight();
  hud.CanStartGame(false);
}

// While the screen's own light is on, the world's is off.
void HudOpenReward::FadeLight(bool on) {
  constexpr float kFade = 0.5f;
  const auto shine = [this, on](float intensity) {
    // Each step stores the brightness, so a fade reversed halfway starts from there: switched off
    // at 0.6, it runs from 0.6 to 0.
    _light->intensity = _val = intensity;
    _light->SetEnabled(on);
    MainCharacter::_this->MainLight->SetEnabled(!on);
  };
  // Swaps the two lights at once, at the present brightness, without waiting for the first step of
  // the fade.
  shine(_val);
  // An older fade carries its own `on`, and would keep setting the lights its way if it ran beside
  // the new one.
  _lightFade.Kill();
  _lightFade = Tween::Value(_light, _val, on ? 1 : 0, kFade, shine).RealTime();
}

void HudOpenReward::OnFrame() {
  if (AdsManagerController::Instance->IsCloseAds()) _adEnd = true;
  // From the tap on a video until its end is seen, the offer is closed, so a second tap cannot ask
  // for another.
  AllowVideo(_adEnd || !_hasClickViewAds);
}

void HudOpenReward::CompleteViewAds() {
  HudManager::_this->showAdsPopup = false;
  _adEnd = true;
  // For a road chest the video pays for opening it; for the other reasons it doubles a result
  // already shown.
  if (_typeOpenChest != TypeOpenChest::_Chest_In_Game) return DoubleReward();
  // The chest may have been booked or skipped in the meantime, and must not open after that.
  if (_settled) return;
  OnButtonOpen();
  Firebase_Analytics::Analytics_Ads_Chest_In_Game_Ads(SaveGame::Data()._chestCollectInDay);
}

void HudOpenReward::CancelViewAds() {
  _adEnd = true;
  // No reward is given, but the player may try the double offer again.
  _rectButtonDouble->SetInteractable(true);
}

}  // namespace vellora
