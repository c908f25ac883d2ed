/*
 * Puts the reward, offer and event widgets around the main menu and keeps them in step with the
 * save data. InitMidHud decides from the saved states which ones to load, while ResetTime and
 * RefreshFlowWidgets bring those already present up to date. The Play routines do the building:
 * they summon a widget into its region and move it to the front or the back. ArmTimers starts the
 * matching countdown updates in GameManagerConrol, at set-up as well as after a reset.
 */
#include "game/screens/controller/hud_controller.h"

#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/calendar/vip_day14.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/rewards/event/hud_weekly_even.h"
#include "game/rewards/widgets/hud_free_gift.h"
#include "game/rewards/widgets/hud_like_fb.h"
#include "game/rewards/widgets/hud_orvane_ads.h"
#include "game/rewards/widgets/hud_start_pack.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/run/character/effect_trick_shot.h"
#include "game/screens/common/spawning.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/setup/hud_chooes_difficult.h"

namespace vellora {
namespace {

constexpr int kLikeCharacter = 14;  // given for following the social page
// The like widget and the house ad share these saved values. Owning the character takes the like
// state straight to 2, even from 0.
constexpr int kNotOffered = 0, kOffered = 1, kDone = 2;
// An index of 2 is still too early; 3 is the first that qualifies.
constexpr int kQuestDaysBeforeLike = 2;
constexpr float kLikeDelay = 0.5f;

bool OwnsLikeCharacter() { return SaveGame::Data().listCharacterShop.at(kLikeCharacter).IsOwned(); }

}  // namespace

void HudController::InitMidHud() {
  auto& save = SaveGame::Data();
  if (save.IsTutorialComplete()) {
    if (save._dailyReward.IsEnable()) LoadHudDailyRewardCollect(false);
    if (save._freeGift.IsEnable()) LoadFreeGift(false);
    if (save._weeklyEvent.IsEnable()) LoadSaveOff(false);
    if (save._dailyFlow.IsEnable()) LoadDailyFlow(false);
    if (save._retentionFlow.IsEnable()) LoadRetentionFlow(false);
    if (save._specialEvent.IsEnable()) LoadHudWeeklyEvent(false);
    // Ownership is checked before the load below, so a player who has gained the character in the
    // meantime does not see the offer again.
    if (save._stateLikeFB == kOffered && OwnsLikeCharacter()) save._stateLikeFB = kDone;
    if (save._stateLikeFB == kOffered) LoadLikeFB(false);
  }
  ArmTimers(save._dailyReward.IsEnable());
  // The VIP widget and the timers above do not depend on the tutorial being complete.
  if (save._dailyReward.IsEnableVip()) {
    Summon(_vip14, "Hud/VipDay14", _mainLeftHud);
    GameManagerConrol::Instance->StartUpdateVip14();
  }
  HudChooesDifficult::Instance->Init();
  testAds->SetActive(false);
}

void HudController::RehearseRun() {
  // Buttons and run objects that do not exist at this point are passed over.
  for (const Ref<ui::Button>& button : {_btPause, _btTimeShift.button, _btActiveCoin.button}) {
    if (button) ui::Rehearse(button->Owner());
  }
  if (EffectTrickShot::_this) EffectTrickShot::_this->Rehearse();
  if (HudManager::_this) HudManager::_this->Rehearse();
}

// The caller decides whether the calendar counts: InitMidHud passes whether it is enabled,
// ResetTime only whether it is in its count-down state. The rest timer needs both an enabled event
// and a free state of CLOSE.
void HudController::ArmTimers(bool calendarCounts) {
  auto& save = SaveGame::Data();
  GameManagerConrol& game = *GameManagerConrol::Instance;
  if (save._starRule._state == SaveGame::StarRule::State::COOL_DOWN) game.StartUpdateTimeStarRule();
  if (save._weeklyEvent.IsEnable()) game.StartUpdateSaveOff();
  if (save._dailyFlow.IsEnable()) game.StartUpdateSpecialOffer();
  if (calendarCounts) game.StartUpdateDailyReward();
  if (!save._specialEvent.IsEnable()) return;
  game.StartUpdateTimeSpecialEvent();
  if (save._specialEvent._stateFree == SaveGame::SpecialEvent::Status::CLOSE) game.StartUpdateTimeRestSpecialEvent();
}

void HudController::ResetTime() {
  // The widgets are tested because each exists only once it has been loaded. The daily quest at
  // the end is not, so it must be present.
  if (_hudFreeGift) _hudFreeGift->ConfigValue();
  if (_hudDailyRewardCollect) _hudDailyRewardCollect->ConfigValue();
  if (_hudWeeklyEvent) _hudWeeklyEvent->ConfigValue();
  if (_hudWeeklySaveOff) _hudWeeklySaveOff->ConfigValue();
  if (_hudDailyFlow) _hudDailyFlow->ConfigValue(true);
  if (_hudRetentionFlow) _hudRetentionFlow->ConfigValue(false);
  _dailyQuest->ConfigValue();
  ArmTimers(SaveGame::Data()._dailyReward._state == SaveGame::DailyReward::State::_COUNT_DOWN);
}

void HudController::RefreshFlowWidgets() {
  // A missing widget is loaded, a visible one is refreshed and a hidden one is left alone. The
  // flag tells the two flows apart, as both use HudStartPack.
  const auto refresh = [this](HudStartPack* widget, bool isDaily) {
    if (!widget) {
      isDaily ? LoadDailyFlow(true) : LoadRetentionFlow(true);
    } else if (widget->IsActiveSelf()) {
      widget->ConfigValue(isDaily);
    }
  };
  if (SaveGame::Data()._dailyFlow.IsEnable()) refresh(_hudDailyFlow, true);
  if (SaveGame::Data()._retentionFlow.IsEnable()) refresh(_hudRetentionFlow, false);
}

void HudController::OfferLikeWidget() {
  auto& save = SaveGame::Data();
  if (save.dailyQuest.CurrentIndex > kQuestDaysBeforeLike) {
    // An owned character makes the state done at once, so the house ad below can be offered in the
    // same call.
    if (OwnsLikeCharacter()) {
      save._stateLikeFB = kDone;
    } else if (save._stateLikeFB == kNotOffered) {
      save._stateLikeFB = kOffered;
      if (!_hudLikeFB) LoadLikeFB(true);
    }
  }
  // The house ad is next in line once the like page has had its turn.
  if (GameManagerConrol::Instance->_orvaneAdsComplete && save._stateLikeFB == kDone &&
      save._stateOrvaneAds == kNotOffered) {
    save._stateOrvaneAds = kOffered;
  }
}

void HudController::LoadHudDailyRewardCollect(bool effectMove) {
  Summon(_hudDailyRewardCollect, "Hud/HudDailyRewardCollect", _mainLeftHud).Owner().MoveToLast();
  _hudDailyRewardCollect->Init(effectMove);
}

Routine HudController::PlayLoadFreeGift(bool loadAsync) {
  if (loadAsync) co_await NextFrame();
  Summon(_hudFreeGift, "Hud/FreeGift", _mainLeftHud).Owner().MoveToFirst();
  _hudFreeGift->Init(loadAsync);
}

Routine HudController::PlayDailyFlow(bool loadAsync) {
  if (loadAsync) co_await NextFrame();
  Summon(_hudDailyFlow, "Hud/DailyFlow", _mainRightHud).Owner().MoveToLast();
  _hudDailyFlow->Init(loadAsync, true);
}

Routine HudController::PlayRetentionFlow(bool loadAsync) {
  if (loadAsync) co_await NextFrame();
  Summon(_hudRetentionFlow, "Hud/RetentionFlow", _mainRightHud).Owner().MoveToLast();
  _hudRetentionFlow->Init(loadAsync, false);
}

Routine HudController::PlayHudWeeklyEvent(bool loadAsync) {
  // Unlike the free gift and the two flows, this one waits a frame whatever the flag says; the
  // flag matters only to Init.
  co_await NextFrame();
  Summon(_hudWeeklyEvent, "Hud/HudWeeklyEven", _midHud.object).Owner().MoveToLast();
  _hudWeeklyEvent->Init(loadAsync);
}

Routine HudController::PlayLoadSaveOff(bool loadAsync) {
  co_await NextFrame();
  Summon(_hudWeeklySaveOff, "Hud/HudWeeklySaveOff", _mainRightHud).Owner().MoveToLast();
  _hudWeeklySaveOff->Init(loadAsync);
}

Routine HudController::PlayLoadLikeFB(bool loadAsync) {
  if (loadAsync) co_await NextFrame();
  // The like and ad widgets go to the front of the right column, the flows and the save-off to the
  // back. Among those sent to the same end, the one moved last sits outermost.
  Summon(_hudLikeFB, "Hud/LikeFB", _mainRightHud).Owner().MoveToFirst();
  if (loadAsync) _hudLikeFB->InHud(kLikeDelay);
}

Routine HudController::PlayLoadOrvaneAds(bool loadAsync) {
  if (loadAsync) co_await NextFrame();
  Summon(_hudOrvaneAds, "Hud/OrvaneAds", _mainRightHud).Owner().MoveToFirst();
  _hudOrvaneAds->Init(loadAsync);
}

Routine HudController::WaiteOrvaneAdsComptete() {
  // There is no time limit; the wait ends when the flag is set.
  co_await Until([] { return GameManagerConrol::Instance->_orvaneAdsComplete; });
}

}  // namespace vellora
