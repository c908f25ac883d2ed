/*
 * Drops the quest rows in from above, holds them and lifts them away again. StartEffectQuestHud
 * begins the show afresh, SlideOut cuts it short with a lift, and OnDisabled hides the list at
 * once. `_isPlayEffect` marks the show as busy.
 */
#include "game/rewards/quests/hud_quest_in_game.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/rewards/quests/quest_hud.h"
#include "game/rewards/quests/quest_hud_manager.h"

namespace vellora {
namespace {

constexpr float kDropHeight = 200;
constexpr float kLeadIn = 1, kRowGap = 0.1f, kRowMove = 0.5f, kHold = 5, kLeadOut = 2;

// `CurrentLocalY` is the row's resting height; a raised row sits 200 above it.
void MoveRow(const QuestHud& row, bool down) {
  Tween::LocalMoveY(row, row.CurrentLocalY + (down ? 0 : kDropHeight), kRowMove)
      .Ease(down ? Ease::OutBack : Ease::InOutQuad);
  Tween::Fade(row.canvasGroup, down ? 1 : 0, kRowMove).Ease(Ease::Linear);
}

}  // namespace

void HudQuestInGame::Bind(Binder& bind) {
  bind.Child("list", _effectQuestTop);
  _questHudManger = _effectQuestTop->Require<QuestHudManager>();
}

void HudQuestInGame::OnCreated() {
  Instance = this;
  _isPlayEffect = false;
}

// Banners must not wait for a list that was switched off halfway.
void HudQuestInGame::OnDisabled() {
  _isPlayEffect = false;
  ForceCloseQuestHud();
}

void HudQuestInGame::StartEffectQuestHud() {
  _showing.Stop();
  // Drops the delayed hide of an earlier SlideOut, which would close the new list.
  Tween::KillAll(*this);
  _showing = Start(PlayEffectQuestHud());
}

void HudQuestInGame::ForceCloseQuestHud() { _effectQuestTop->SetActive(false); }

void HudQuestInGame::SlideOut() {
  if (!_effectQuestTop->IsActiveSelf()) return;
  _showing.Stop();
  _isPlayEffect = false;
  for (const auto& row : _questHudManger->listQuestHud) MoveRow(*row, /*down=*/false);
  Tween::Call(*this, kRowMove, [this] { ForceCloseQuestHud(); });
}

Routine HudQuestInGame::PlayEffectQuestHud() {
  _isPlayEffect = true;
  _questHudManger->InitText(false);
  _effectQuestTop->SetActive(true);
  const std::vector<Ref<QuestHud>>& rows = _questHudManger->listQuestHud;
  for (const auto& row : rows) {
    Tween::KillAll(row);
    row->Owner().SetLocalY(row->CurrentLocalY + kDropHeight);
    row->canvasGroup->SetAlpha(0);
  }
  co_await Seconds(kLeadIn);

  // Rows enter last to first and leave first to last. With three rows the drops start at 1, 1.1
  // and 1.2 s, and the lifts at 6.3, 6.4 and 6.5 s.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    MoveRow(**row, /*down=*/true);
    co_await Seconds(kRowGap);
  }
  co_await Seconds(kHold);
  for (const auto& row : rows) {
    MoveRow(*row, /*down=*/false);
    co_await Seconds(kRowGap);
  }
  // Lowered before the lead-out, while the last row still has 0.4 s to move; the list itself stays
  // active until that is over.
  _isPlayEffect = false;
  co_await Seconds(kLeadOut);
  ForceCloseQuestHud();
}

}  // namespace vellora
