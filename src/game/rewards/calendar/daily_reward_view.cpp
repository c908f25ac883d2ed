/*
 * Fills a page of day cells from the saved calendar and the reward sheet, then takes the page in
 * and out. Creation walks the cells once, giving each its progress and reward by position, bars
 * the start of a game and slides the board in. Leaving slides it out and hands the rest to a
 * routine run by the controller, which removes the page and lets a game start again. Apart from
 * that, the cell of day 14 can be switched between its normal and its VIP side.
 */
#include "game/rewards/calendar/daily_reward_view.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/calendar/board_slide.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/run/camera/camera_control.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/shops/characters/hud_avatar_character.h"

namespace vellora {
namespace {

using State = SaveGame::DailyReward::State;

constexpr int kDaysInWeek = 7;
// The third and the last day of each week have frames of their own.
constexpr int kShardDay = 2;
constexpr int kLastDay = 6;
constexpr int kVipCell = 13;
constexpr float kNotchScale = 0.9f;

enum DayType { kCoins, kStars, kShards, kPet, kSlowMotion };

// Days count from 0, so 2, 6, 9 and 13 are among the special ones: 9 % 7 is 2 and 13 % 7 is 6.
bool IsSpecial(int index) { return index % kDaysInWeek == kShardDay || index % kDaysInWeek == kLastDay; }

}  // namespace

void DailyRewardView::Bind(Binder& bind) {
  bind.Sibling(_canvasGroup);
  bind.Child("board", _board);
  bind.Child("vipSide", _vipSide);
  bind.Child("vipCoins", _vip14_coin);
  bind.Child("vipStars", _vip14_star);
  bind.Field("pastFrame", _basePass);
  bind.Field("openFrame", _baseActive);
  bind.Field("day14Frame", _vip14_1);
  bind.Field("vipFrame", _vip14_2);
  bind.RequiredField("coinIcon", _coin);
  bind.RequiredField("starIcon", _star);
  bind.RequiredField("slowIcon", _slow);
  bind.Action("OnButtonExit", &DailyRewardView::OnButtonExit);
}

void DailyRewardView::OnCreated() {
  if (DeviceSpecific::IphoneX()) _board->Owner().SetLocalScale(kNotchScale);
  for (DayReward* cell : Owner().GetAllInChildren<DayReward>()) {
    // The number of cells gathered so far is the day's index, so the cells must come in day order
    // and the sheet needs a row for each.
    const int index = static_cast<int>(_listDaily.size());
    _listDaily.emplace_back(cell);
    ShowProgress(*cell, index);
    ShowReward(*cell, index);
  }
  _vip14_coin->SetText(FormatN0(GameDesignParam::Instance->vip_max_coin));
  _vip14_star->SetText(FormatN0(GameDesignParam::Instance->vip_max_star));
  HudController::Instance->CanStartGame(false);
  SlideBoardIn(*_canvasGroup, *_board);
}

void DailyRewardView::ShowProgress(DayReward& cell, int index) const {
  const SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  const bool today = index == calendar._day;
  // With _day at 3, cells 0 to 2 are past; cell 3 joins them once the state is complete, and until
  // then shows the claim button or the highlight.
  const bool past = index < calendar._day || (today && calendar._state == State::_COMPLETE);
  cell._check->SetActive(past);
  cell._dark->SetActive(past);
  cell._btClame->SetActive(today && calendar._state == State::_ACTIVE);
  if (cell._sellect) cell._sellect->SetActive(today && calendar._state == State::_COUNT_DOWN);
  // The past and open tints do not reach the frames of special cells; ViewDay14 tints that of day
  // 14 itself.
  if (IsSpecial(index)) return;
  cell._frame->SetTint(past ? _basePass : _baseActive);
  if (!past) cell._boxNumber->SetAlpha(0);
}

void DailyRewardView::ShowReward(DayReward& cell, int index) const {
  const auto& day = Design()._FileVellora_30DayReward._SheetDay[index];
  if (IsSpecial(index)) {
    if (day.type == kShards) cell._value->SetText(FormatN0(day.shard));
    // The last day of a week keeps the gift of its own art, whatever it holds.
    if (day.type == kShards && index % kDaysInWeek == kShardDay)
      cell._icon->SetSprite(HudAvatarCharacter::SetSpriteAvatar(day.value, 0, kRoundAvatars));
  } else if (day.type == kCoins || day.type == kStars || day.type == kSlowMotion) {
    cell._icon->SetSprite(day.type == kCoins ? _coin : day.type == kStars ? _star : _slow);
    cell._value->SetText(FormatN0(day.value));
  }
}

void DailyRewardView::OnButtonExit() {
  // Only the first press goes on, so the slide and the return routine cannot be started twice.
  if (std::exchange(_closing, true)) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  // The controller may remove the page before it has faded, so the menu's return is the controller's routine.
  HudController& hud = *HudController::Instance;
  CameraControl::_this->DisableBlurCamera();
  SlideBoardOut(*_canvasGroup, *_board);
  hud.Start(ReturnToMenu(this));
  if (hud.ShouldOfferCharacter()) hud.LoadDialogOfferCharacter();
}

// Static, with the page held as a Ref, so that it can finish without the page: it waits out the
// slide, then removes the page only if it still exists. CanStartGame(true) lifts the bar set in
// OnCreated in either case.
Routine DailyRewardView::ReturnToMenu(Ref<DailyRewardView> page) {
  co_await Seconds(kBoardSlideSeconds);
  HudController& hud = *HudController::Instance;
  if (page) hud.DestroyDailyInfo();
  hud.SetIn_Exit_Game();
  hud.CanStartGame(true);
  hud.SetDoneAppear(HudController::TypeAppear::Claim_Reaward);
}

void DailyRewardView::ViewDay14(int /*day*/) {
  _isView = !_isView;
  // at() throws when the page has fewer than 14 cells. This cell must also have a highlight, which
  // others may lack.
  DayReward& cell = *_listDaily.at(kVipCell);
  cell._frame->SetTint(_isView ? _vip14_2 : _vip14_1);
  // The VIP amounts take the place of the day's own picture and amount.
  cell._icon->SetActive(!_isView);
  cell._value->SetActive(!_isView);
  cell._sellect->SetActive(_isView);
  _vipSide->SetActive(_isView);
}

Routine DailyRewardView::PlayView14() {
  constexpr float kFold = 0.35f, kUnfold = 0.25f;
  Object& cell = _listDaily.at(kVipCell)->Owner();
  // Taps are off for the whole flip. The sides are swapped while the cell has no width, so the
  // change itself is not seen.
  GroupOf(cell).SetInteractable(false);
  co_await Tween::Scale(cell, Vec3(0, 1, 1), kFold).Ease(Ease::OutQuart);
  ViewDay14(kVipCell);
  co_await Tween::Scale(cell, 1, kUnfold);
  GroupOf(cell).SetInteractable(true);
}

}  // namespace vellora
