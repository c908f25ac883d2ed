/*
 * Queues notices of completed quests and drops them in from above. PlayNotice calls
 * CheckAndPlayCoroutine when it ends, so the queue drains by itself. Texts held back by the daily
 * quest stay queued until that method is called again.
 */
#include "game/rewards/quests/effect_hud_quest_complete.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"

namespace vellora {
namespace {

constexpr float kDropHeight = 200;
constexpr float kMove = 0.5f;
constexpr float kShown = 2.5f;

}  // namespace

void EffectHudQuestComplete::Bind(Binder& bind) {
  bind.Sibling(canvasGroup);
  bind.Child("goal", textQuest);
}

void EffectHudQuestComplete::OnCreated() {
  baseY = Owner().LocalPosition().y;
  canvasGroup->SetAlpha(0);
}

void EffectHudQuestComplete::AddCompleteQuest(std::string text) {
  // A slot stays `waiting` while its notice plays, so a new text cannot overwrite it. The lowest
  // waiting slot plays first, so a text in a reused slot may overtake an older one.
  const auto free = std::ranges::find(listQuestDetail, false, &varQuestDetail::waiting);
  (free == listQuestDetail.end() ? listQuestDetail.emplace_back() : *free) = {true, std::move(text)};
  CheckAndPlayCoroutine();
}

void EffectHudQuestComplete::CheckAndPlayCoroutine() {
  if (currentCoroutine.IsRunning() || SaveGame::Data().dailyQuest.QuestState == SaveGame::enumQuestState::Doing) return;
  const auto next = std::ranges::find(listQuestDetail, true, &varQuestDetail::waiting);
  if (next != listQuestDetail.end()) currentCoroutine = Start(PlayNotice(next - listQuestDetail.begin()));
}

Routine EffectHudQuestComplete::PlayNotice(std::size_t index) {
  const auto move = [this](float y, float alpha) {
    Tween::LocalMoveY(Owner(), y, kMove).Ease(Ease::InOutQuad);
    Tween::Fade(canvasGroup, alpha, kMove).Ease(Ease::InOutQuad);
  };
  textQuest->SetText(listQuestDetail[index].text);
  Owner().SetLocalY(baseY + kDropHeight);
  move(baseY, 1);
  // Includes the 0.5 s drop, which leaves 2 s at rest.
  co_await Seconds(kShown);
  move(baseY + kDropHeight, 0);
  co_await Seconds(kMove);
  listQuestDetail[index].waiting = false;
  // This routine is still running, so its handle must be cleared or the check below would refuse
  // the next notice.
  currentCoroutine = {};
  CheckAndPlayCoroutine();
}

}  // namespace vellora
