/*
 * Ends a chest: books or drops its reward, flies coins and stars to the counters, and moves on to
 * the next chest or out of the screen. The button handlers go through Leave, which changes the
 * save at once and then starts PlayLeaving for the animation. PlayLeaving chooses between the
 * event's chests, another chest and SetEndEffect. SetEndEffect settles the reason the screen was
 * opened for, closes the screen and then runs the follow-up, which depends on whether the player
 * goes on with a new character.
 */
#include "game/rewards/screen/hud_open_reward.h"

#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/rewards/widgets/hud_free_gift.h"
#include "game/rewards/widgets/hud_like_fb.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/preview/hud_character3d_model.h"

namespace vellora {
namespace {

using Reason = HudOpenReward::TypeOpenChest;
using Reward = HudOpenReward::TypeReward;

constexpr float kFade = 0.5f;
constexpr float kCountUp = 2;
constexpr float kLaunchGap = 0.03f;
constexpr int kBriskItems = 10;
constexpr int kIdleLaunches = 2;
constexpr int kTrophyNoticeDue = 1;

bool IsStars(Reward type) { return type == Reward::_Star || type == Reward::_ChartoStar || type == Reward::_PettoStar; }

bool PassedAnEventStretch() {
  const MainCharacter& runner = *MainCharacter::_this;
  return runner._pasNo || runner._pasHa || runner._pasIn;
}

// These bring a new character on with the arrival effect.
bool EndsWithArrival(Reason reason) {
  return reason == Reason::_Character_LikeFB || reason == Reason::_Character_LoginFB || reason == Reason::_Daily_Reward;
}

}  // namespace

void HudOpenReward::OnButtonContinue() {
  if (_playingEffect) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  Leave(/*withReward=*/true);
}

void HudOpenReward::LeaveWithCharacter(bool playNow) {
  if (_playingEffect) return;
  // Set before Leave because SetEndEffect reads it at the end of the leaving animation.
  HudController::Instance->_characterPlayNow = playNow;
  // Drops the chests still waiting, so PlayLeaving reaches SetEndEffect, where the choice is acted
  // on.
  _numChest = 0;
  Leave(/*withReward=*/true);
}

// The one way out of a chest, so that each is booked or skipped exactly once.
void HudOpenReward::Leave(bool withReward) {
  if (std::exchange(_settled, true)) return;
  _playingEffect = true;
  // Left running, the countdown would end in InviteToContinue and make the tap button clickable
  // again.
  _offerCountdown.Kill();
  _btTapToContinue->SetClickable(false);
  // A skipped chest becomes _None, so PlayLeaving flies nothing and SetEndEffect finds no new
  // character.
  withReward ? AddReward() : Give(Reward::_None, 0);
  SaveGame::_this->StoreSoon();
  Start(PlayLeaving());
}

Routine HudOpenReward::PlayLeaving() {
  FadeLight(false);
  const bool bigCoins = _typeReward == Reward::_BigCoin;
  if (bigCoins || _typeReward == Reward::_Coin || _typeReward == Reward::_Vip || IsStars(_typeReward))
    co_await Collect();

  // Big coins lead into the event's chests if a stretch was passed, whatever _numChest says.
  const bool eventChestsFollow = bigCoins && PassedAnEventStretch();
  const bool goesOn = eventChestsFollow || _numChest > 0;
  // When more follows, the canvas stays up and just the result panel fades away.
  Tween::Fade(goesOn ? _rectResult : _canvas, 0, kFade);
  Tween::Fade(&GroupOf(_effectFlying->Owner()), 0, kFade);
  co_await Seconds(kFade);

  // Forces a running light fade to its end, since it could otherwise go on changing the intensity
  // that DafultValue sets for the next chest.
  _lightFade.Kill(/*complete=*/true);
  HudCharacter3dModel::_this->OffLight();
  HudCharacter3dModel::_this->DestroyModel();
  if (eventChestsFollow) {
    MainTopHud::Instance->UpdateCoin();
    Init(Reason::_Special_Event);
  } else if (goesOn) {
    co_await AppearChest();
  } else {
    SetEndEffect();
  }
}

Routine HudOpenReward::Collect() {
  // The two-second count runs beside the flight and is not waited for; Close kills whatever is
  // left of it.
  CountUpCounters();
  const int items = _effectFlying->GetNumCoin();
  // Few items leave slowly and many briskly: 1 item gives 0.03 * (10 - 1 + 1) = 0.3 seconds
  // between launches, while 10 or more give 0.03.
  const float gap = kLaunchGap * static_cast<float>(kBriskItems - std::min(items, kBriskItems) + 1);
  for (int launch = 0; launch < items + kIdleLaunches; ++launch) {
    _effectFlying->AddFlyingCoin();
    co_await Seconds(gap);
  }
  co_await Until([&] { return _effectFlying->IsComplete(); });
}

// Runs the top bar's counters up from what the save held before to what it holds now.
void HudOpenReward::CountUpCounters() const {
  const auto count = [this](double from, double to, void (MainTopHud::*show)(double)) {
    // The values are captured by copy because the tween outlives this call. Going from 1200 to
    // 1500, the counter shows 1350 at t = 0.5.
    Tween::Value(_glReward, 0, 1, kCountUp, [=](float t) { (*MainTopHud::Instance.*show)(Lerp(from, to, t)); });
  };
  // Both counts use _glReward as their target, so the old ones are killed once before either
  // starts; a kill inside the helper would end the coin count when the star count began.
  Tween::KillAll(_glReward, /*complete=*/true);
  const auto& save = SaveGame::Data();
  const bool vip = _typeReward == Reward::_Vip;
  if (vip || _typeReward == Reward::_Coin) count(_coinsBefore, save.currentCoin, &MainTopHud::UpdateAddCoin);
  if (vip || IsStars(_typeReward)) count(_starsBefore, save._star, &MainTopHud::UpdateAddStart);
}

void HudOpenReward::SetEndEffect() {
  HudController& hud = *HudController::Instance;
  const Reason reason = _typeOpenChest;
  // The flag alone is not enough, as it can be set while this reward is something other than a
  // character.
  const bool playsNewCharacter = hud._characterPlayNow && _typeReward == Reward::_UnlockChar;
  SettleReason();
  if (playsNewCharacter) {
    hud._charTelePort = _indexChar;
    SaveGame::_this->SetCharacterChoosing(_indexChar, _indexSkin);
    // The same screen is opened again for the relic, so this returns before Close would destroy
    // it.
    if (reason == Reason::_Daily_Quest && HudManager::_this->CheckHaveUnlockRelic()) return Init(Reason::_Relic_Unlock);
  }

  // Going first leaves room for a follow-up that opens another reward.
  Close();
  playsNewCharacter ? GoOnWithNewCharacter() : GoOnWithoutNewCharacter();
  MainTopHud::Instance->UpdateCoin();
  Tween::Fade(hud._opacityScreen, 1, kFade);
  if (reason != Reason::_Daily_Reward) return;
  CameraControl::_this->DisableBlurCamera();
  if (hud.ShouldOfferCharacter()) hud.LoadDialogOfferCharacter();
  // A character on its way in brings the menu back once it has arrived: swapped under a run that has begun, it would
  // never set off.
  if (!playsNewCharacter) hud.SetIn_Exit_Game();
}

void HudOpenReward::Close() {
  HudController& hud = *HudController::Instance;
  Tween::KillAll(_glReward);
  Owner().Destroy();
  hud._hudOpenReward = nullptr;
  // Reasons that end with the arrival effect stay set in the controller after the screen has gone;
  // the others are put back to _None.
  if (!EndsWithArrival(_typeOpenChest)) hud._typeOpenChest = Reason::_None;
}

// Tidies away the widget or page that led here.
void HudOpenReward::SettleReason() const {
  HudController& hud = *HudController::Instance;
  auto& save = SaveGame::Data();
  switch (_typeOpenChest) {
    case Reason::_Free_Gift:
      if (save._freeGift._state == SaveGame::FreeGift::Status::DONE && hud._hudFreeGift)
        hud._hudFreeGift->Owner().Destroy();
      return;
    case Reason::_Character_LikeFB:
      if (hud._hudLikeFB) hud._hudLikeFB->OutHud();
      return;
    case Reason::_Vip:
      return hud.DestroyDailyInfo();
    case Reason::_Daily_Reward: {
      // A finished calendar has nothing more to open, whatever its last day gave.
      const bool finished = save._dailyReward._state == SaveGame::DailyReward::State::_COMPLETE;
      if (finished && hud._hudDailyRewardCollect) hud._hudDailyRewardCollect->OutHud();
      hud.DestroyDailyInfo();
      return hud.SetDoneAppear(HudController::TypeAppear::Claim_Reaward);
    }
    case Reason::_Chest_In_Game:
      // A skipped chest passes here too and moves the day's count on just as an opened one does.
      // DrawRoadChest picks its sheet by that count.
      save._numRunCollectChest = 0;
      ++save._chestCollectInDay;
      return;
    default:
      return;
  }
}

void HudOpenReward::GoOnWithNewCharacter() {
  if (EndsWithArrival(_typeOpenChest)) {
    CameraControl::_this->DisableBlurCamera();
    // Started on the controller and not on this screen, whose owner Close has already destroyed.
    HudController::Instance->Start(HudController::Instance->WaiteEffectTelePort());
  } else if (_typeOpenChest == Reason::_Special_Event) {
    HudManager::_this->SetEndGame();
  } else if (_typeOpenChest == Reason::_Daily_Quest || _typeOpenChest == Reason::_Relic_Unlock) {
    HudManager::_this->CheckShowRatingDialogOnce();
  }
}

void HudOpenReward::GoOnWithoutNewCharacter() const {
  HudController& hud = *HudController::Instance;
  switch (_typeOpenChest) {
    case Reason::_Daily_Quest:
    case Reason::_Relic_Unlock:
    case Reason::_Chest_In_Game:
      HudManager::_this->CheckShowRatingDialogOnce();
      break;
    case Reason::_Free_Gift:
      if (!SaveGame::Data().isShowAskNotify) hud.ShowAppear(HudController::TypeAppear::Dialog_Ask_Notify, true);
      break;
    case Reason::_Character_LoginFB:
      if (SaveGame::Data()._stateConvertTrophy == kTrophyNoticeDue) hud.AnnounceTrophyConversion();
      break;
    case Reason::_Special_Event:
    case Reason::_Big_coin:
      HudManager::_this->SetEndGame();
      break;
    default:
      break;
  }
  // SetEndEffect handles the blur and the menu itself for the calendar, so returning here keeps
  // both from being done twice.
  if (_typeOpenChest == Reason::_Daily_Reward || !IsOverMenu()) return;
  CameraControl::_this->DisableBlurCamera();
  hud.SetIn_Exit_Game();
}

}  // namespace vellora
