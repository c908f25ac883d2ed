/*
 * Brings a chest onto the screen and takes it to the point where its reward is shown or turned
 * down. DafultValue resets the stage, after which AppearChest drops the chest in or
 * AppearWithoutChest goes straight on to ShowResult. Once the chest has landed, the player gets an
 * open button or, for a road chest without premium, a video offer timed by WatchRing.
 * _playingEffect makes the button handlers return while an animation runs, and _settled lets a
 * chest be ended once. Opening and skipping each take one from _numChest, which later decides
 * whether another chest follows.
 */
#include "game/rewards/screen/hud_open_reward.h"

#include "engine/core/templates.h"
#include "engine/core/tween.h"
#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/button_cool_down_manager.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/remote/remote_config_constant.h"
#include "game/services/remote/remote_settings.h"

namespace vellora {
namespace {

constexpr float kAppear = 0.75f;
constexpr float kDropHeight = 300;
constexpr float kButtonFade = 0.25f;
constexpr float kChestLight = 0.75f;
constexpr float kChestScale = 1.7f;
constexpr float kEventChestScale = 2;
constexpr float kRingSeconds = 5;
constexpr float kRingSecondsPerTap = 0.75f;
constexpr int kTapsToSkip = 5;
constexpr float kBurstFade = 0.5f;

}  // namespace

// Clears the stage for the next chest.
void HudOpenReward::DafultValue() {
  canClickChest = RemoteSettings::GetBool(RemoteConfigConstant::enable_chest_click);
  OfferButton(*_btClickChestOpen, canClickChest);
  PlaceChest();

  // Holds the button handlers off until AppearChest or ShowResult clears it, while clearing
  // _settled lets Leave work again for the new chest.
  _playingEffect = true;
  _settled = false;
  _rectOpen->SetActive(true);
  // PlayLeaving may have been fading this panel to 0, so the tween is killed before the alpha goes
  // back to 1; a fade still running would overwrite it.
  Tween::KillAll(_rectResult);
  _rectResult->SetActive(false);
  _rectResult->SetAlpha(1);
  OfferButton(*_btOpen, false);
  SetAlpha(_btOpen->Owner(), 0);
  _chest2D->SetAlpha(0);
  _loading->SetActive(false);
  _loading->SetAlpha(0);
  _rectButtonDouble->SetAlpha(0);
  _rectButtonDouble->SetInteractable(false);
  _coolDown->SetFill(1);
  // FillUnlockResult can switch this button off, and ShowResult reads its active state to decide
  // whether to invite a tap.
  _btTapToContinue->SetActive(true);
  _btTapToContinue->SetClickable(false);
  _strTapContinue->SetActive(false);
  _strTapContinue->SetAlpha(0);
  // FillResult switches on the panel for the new reward and leaves the others as they are, so the
  // previous chest's panel has to go here.
  for (Ref<Object> part : {_parOpen, _roadChestOffer, _rewardCoin, _rewardRelic, _rewardCharacter, _rectButtonChar,
                           _rewardShardChar, _rectVip}) {
    part->SetActive(false);
  }
  _txtTreasure->SetActive(_typeOpenChest == TypeOpenChest::_Chest_In_Game);
  _effectFlying->ClearList();
  SetAlpha(_effectFlying->Owner(), 1);
  _light->SetEnabled(true);
  _light->intensity = kChestLight;
}

// An event's chests come in order, from normal up to the hardest stretch passed.
void HudOpenReward::PlaceChest() {
  if (_animChest) _animChest->Owner().Destroy();
  const bool event = _typeOpenChest == TypeOpenChest::_Special_Event;
  // With three chests counted, _numChest at 3 gives index 0, at 2 gives 1 and at 1 gives 2.
  if (event) _modeEvent = CountChests() - _numChest;
  _animChest = Templates::Spawn<Animator>(event ? _eventChests.at(_modeEvent) : _ChestNormal, _parentTranform);
  _animChest->Owner().SetLayer(_parentTranform->Layer(), true);
  _animChest->Play("closeIdle");
  _parentTranform->SetLocalScale(event ? kEventChestScale : kChestScale);
}

Routine HudOpenReward::AppearChest() {
  DafultValue();
  Tween::Fade(_canvas, 1, kAppear).Ease(Ease::OutQuart);
  // The resting height is read before the chest is lifted: from rest at 0 it starts at 300 and
  // falls back to 0.
  const float restingY = _chest2D->Owner().LocalPosition().y;
  _chest2D->Owner().SetLocalY(restingY + kDropHeight);
  Tween::LocalMoveY(_chest2D, restingY, kAppear).Ease(Ease::OutQuart);
  Tween::Fade(_chest2D, 1, kAppear);
  co_await Seconds(kAppear);

  if (_typeOpenChest == TypeOpenChest::_Chest_In_Game && !SaveGame::Data().isPremium) {
    OfferRoadChest();
  } else {
    _btOpen->SetActive(true);
    Tween::Fade(&GroupOf(_btOpen->Owner()), 1, kButtonFade).Ease(Ease::OutQuart).OnComplete([this] {
      // An opening may have begun during the fade, so the flag is read when the fade ends and not
      // when it starts.
      OfferButton(*_btOpen, !_playingEffect);
    });
  }
  _playingEffect = false;
}

Routine HudOpenReward::AppearWithoutChest() {
  DafultValue();
  _loading->SetActive(true);
  Tween::Fade(_canvas, 1, kAppear).Ease(Ease::OutQuart);
  Tween::Fade(_loading, 1, kAppear);
  co_await Seconds(kAppear);
  co_await ShowResult();
}

// A chest from the road opens for a video, if the player agrees before the ring has drained.
void HudOpenReward::OfferRoadChest() {
  _roadChestOffer->SetActive(true);
  _coolDownOpenViewAds->SetFill(1);
  _buttonCoolDown->SetStartTime(kRingSeconds, ButtonCoolDownManager::kDrain);
  if (!_buttonCoolDown->_disableCountDown) _checkCoolDown = Start(WatchRing());
}

Routine HudOpenReward::WatchRing() {
  while (!_buttonCoolDown->IsComplete()) {
    if (_buttonCoolDown->CanTouch()) {
      CharacterSoundPlay::_this->PlaySoundButton();
      _buttonCoolDown->SetTouch(false);
      _buttonCoolDown->SetTimer(kRingSecondsPerTap);
    }
    // Hands control back once a frame; without it the loop would block everything else until the
    // ring was done.
    co_await NextFrame();
  }
  SkipChest();
}

void HudOpenReward::StopRing() {
  _checkCoolDown.Stop();
  _buttonCoolDown->Stop();
}

void HudOpenReward::AllowVideo(bool allowed) const {
  _btOpenViewAds->SetClickable(allowed);
  _btnOpenViewAdsChest->SetActive(canClickChest);
  _btnOpenViewAdsChest->SetClickable(allowed);
  btnTapToContinue->SetClickable(allowed);
}

void HudOpenReward::OnButtonOpen() {
  if (_playingEffect) return;
  _playingEffect = true;
  StopRing();
  _roadChestOffer->SetActive(false);
  CharacterSoundPlay::_this->PlaySoundButton();
  _btOpen->SetClickable(false);
  Tween::Fade(&GroupOf(_btOpen->Owner()), 0, kButtonFade);
  // Counted down at the opening, so PlayLeaving finds just the chests still to come.
  --_numChest;
  Start(OpenChest());
}

Routine HudOpenReward::OpenChest() {
  co_await Seconds(timePlayOpen);
  _animChest->Play("open");
}

// ShowResult waits for the cover raised here to reach full alpha, which takes the 0.5 second delay
// plus the 0.5 second fade. EndOpen may therefore run before the cover is complete.
void HudOpenReward::EnablePartical() {
  _parOpen->SetActive(true);
  _loading->SetActive(true);
  CharacterSoundPlay::_this->PlaySoundOpenChest();
  Tween::Fade(_loading, 1, kBurstFade).Delay(kBurstFade);
}

void HudOpenReward::EndOpen() {
  _playingEffect = true;
  Start(ShowResult());
}

void HudOpenReward::OnButtonOpenViewAds() {
  if (_playingEffect) return;
  StopRing();
  _hasClickViewAds = true;
  _adEnd = false;
  AllowVideo(false);
  CharacterSoundPlay::_this->PlaySoundButton();
  HudController::Instance->ShowVideoAds(HudController::TypeAds::ChestInGame);
}

void HudOpenReward::OnButtonSkipReward() {
  if (_playingEffect) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  SkipChest();
}

void HudOpenReward::OnButtonContinueViewAds() {
  if (_playingEffect) return;
  // Counting whole taps keeps rounding from asking for a sixth.
  const auto tapsLeft =
      std::exchange(_hasClickViewAds, false) ? 0 : std::lround(_coolDownOpenViewAds->Fill() * kTapsToSkip) - 1;
  // From a fill of 1, a tap leaves lround(5) - 1 = 4 of 5, so 0.8; from 0.2 it leaves 0 and the
  // chest is skipped. A tap after the video was chosen counts as 0 at once.
  _coolDownOpenViewAds->SetFill(static_cast<float>(tapsLeft) / kTapsToSkip);
  if (tapsLeft <= 0) SkipChest();
}

void HudOpenReward::SkipChest() {
  // The drained ring, the skip button and the last tap can each arrive here, so a settled chest
  // must not be counted down again.
  if (_settled) return;
  StopRing();
  --_numChest;
  Firebase_Analytics::Analytics_Ads_Chest_In_Game_Skip();
  Leave(/*withReward=*/false);
}

}  // namespace vellora
