/*
 * Shows the character on sale this week and how long the sale lasts, both read from the save's
 * _weeklyEvent. ConfigValue ends in GetTimeEnd, which destroys the widget if time is up, starts a
 * countdown by the second on Sunday, and writes a day count otherwise.
 */
#include "game/rewards/widgets/hud_weekly_save_off.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/widgets/ends_in.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/shops/characters/hud_avatar_character.h"

namespace vellora {

void HudWeeklySaveOff::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Child("avatar", _iconChar);
  bind.Child("characterName", _charName);
  bind.Child("time", _timeEnd);
  bind.Action("OnButtonClick", &HudWeeklySaveOff::OnButtonClick);
}

void HudWeeklySaveOff::ConfigValue() {
  _charSaveOff = SaveGame::Data()._weeklyEvent.GetCharBonus();
  // With no character the widget is hidden, yet the time is still checked, so an ended event
  // destroys it all the same.
  if (_charSaveOff == -1) {
    SetActive(false);
  } else {
    _iconChar->SetSprite(HudAvatarCharacter::SetSpriteAvatar(_charSaveOff, 0, kRoundAvatars));
    _charName->SetText(Design()._FileVellora_Character._SheetCharacter[_charSaveOff].name);
  }
  GetTimeEnd();
}

void HudWeeklySaveOff::GetTimeEnd() {
  _timeSpan = SaveGame::Data()._weeklyEvent._timeEnd - Clock::Now();
  if (_timeSpan <= TimeSpan()) return Owner().Destroy();
  if (Clock::TodayIs(Weekday::Sunday)) return StartCountdown([this] { return Tick(); });
  // The day already begun counts as a whole one: 2 days and 5 hours left reads as 3 DAYS.
  _timeEnd->SetText(EndsInDays(_timeSpan.Days() + 1));
}

bool HudWeeklySaveOff::Tick() {
  _timeSpan = _timeSpan - TimeSpan::FromSeconds(1);
  // With the state at NONE the text stands still, but the time runs on and still ends the widget.
  if (SaveGame::Data()._weeklyEvent._state != SaveGame::WeeklyEvent::Status::NONE)
    _timeEnd->SetText(EndsToday(_timeSpan));
  if (_timeSpan > TimeSpan()) return true;
  Owner().Destroy();
  return false;
}

void HudWeeklySaveOff::OnSlidOut() {
  SetActive(false);
  if (SaveGame::Data()._weeklyEvent._bough) Owner().Destroy();
}

void HudWeeklySaveOff::OnButtonClick() {
  if (!CanBePressed()) return;
  HudController::Instance->formSaveOff = true;
  HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Zezezas);
}

}  // namespace vellora
