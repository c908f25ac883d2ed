#include "game/screens/hud/hud_relic_unlock_process.h"

#include "engine/core/binder.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/common/fades.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

constexpr float kFade = 0.5f;

}  // namespace

void HudRelicUnlockProcess::Bind(Binder& bind) {
  bind.Child("relicStatus", _canvasRelicUnlockStatus);
  bind.Child("relicIcon", _iconRelicUnlock);
  bind.Child("relicFill", _relicUnlockFill);
}

void HudRelicUnlockProcess::OnCreated() { Instance = this; }

bool HudRelicUnlockProcess::SetAppearRelicUnlock() {
  const int relic = MainCharacter::_this->_indexRelicQuest;
  // A treasure hunt shows its progress bar instead, at the start, after a pause and after a revive alike.
  if (relic == -1 || TutorialControl::_this->IsTutorial || SegmentManager::_this->_isSpecialEvent) return false;
  if (SaveGame::Data()._listRelic.at(relic)._state != SaveGame::Relic::StateRelic::Relic_Lock) return false;
  _iconRelicUnlock->SetSprite(RelicHudObject::_this->_listRelic().at(relic)._iconGray);
  _relicUnlockFill->SetFill(SaveGame::_this->GetPercentRelicQuest(relic));
  Tween::KillAll(_canvasRelicUnlockStatus);
  _canvasRelicUnlockStatus->SetActive(true);
  SetAlpha(_canvasRelicUnlockStatus, 0);
  // In game time, so that it waits for the countdown after a pause.
  FadeTo(_canvasRelicUnlockStatus, 1, kFade).GameTime();
  return true;
}

void HudRelicUnlockProcess::SetRunOutRelicUnlock() {
  if (_canvasRelicUnlockStatus->IsActiveSelf()) FadeOut(_canvasRelicUnlockStatus, kFade);
}

}  // namespace vellora
