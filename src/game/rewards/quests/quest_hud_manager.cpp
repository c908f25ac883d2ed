/*
 * Fills the challenge rows from the design sheet and the save, and plays the ticking-off after a
 * run. InitText is the plain fill, where a pause takes progress from the runner and leaves the
 * save untouched. InitTextCompete starts a chain of routines: PlayQuestComplete draws the rows and
 * schedules a tick for each fresh success, then either unlocks the panel or sweeps the old rows
 * out and the new ones in. Delays alone keep these routines in step, so the timing constants
 * depend on one another. Rows, quest states and the runner's statuses are matched by index.
 */
#include "game/rewards/quests/quest_hud_manager.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/hud_challenges.h"
#include "game/rewards/quests/quest_hud.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora {
namespace {

using State = SaveGame::enumQuestState;

constexpr float kRowSize = 25, kNewRowSize = 30, kComingSoonSize = 50;
constexpr float kTickGap = 0.5f, kTickFade = 0.25f;
constexpr float kSweepGap = 0.1f, kSweepPause = 0.5f, kSweepX = 667;

const design::QuestRow& QuestOfRow(int index) {
  // The sheet is one flat run of groups: with three quests to a group, row 1 of group 2 is entry 3
  // * 2 + 1 = 7.
  return Design()
      ._FileVellora_Challenges
      ._Sheetquest_design[SaveGame::kQuestsPerGroup * SaveGame::Data().currentQuestGroup + index];
}

float SavedProgress(const design::QuestRow& quest) {
  return QuestHudManager::GetPercentComplete(Design().QuestKindOf(quest.quest_id), static_cast<float>(quest.value));
}

}  // namespace

bool QuestHudManager::IsLastGroup() {
  // Whole division ignores an unfilled group at the end: 62 entries in threes make 20 groups, the
  // last being number 19.
  const int groups = Design()._FileVellora_Challenges._Sheetquest_design.totalData / SaveGame::kQuestsPerGroup;
  return SaveGame::Data().currentQuestGroup >= groups - 1;
}

bool QuestHudManager::AreAllDone() { return IsLastGroup() && SaveGame::_this->CompleteGroupQuest(); }

void QuestHudManager::Bind(Binder& bind) {
  bind.Field("completeColour", completeText);
  bind.Field("openColour", notCompelteText);
  for (QuestHud* row : Owner().GetAllInChildren<QuestHud>()) listQuestHud.emplace_back(row);
}

// Needed just by the after-run routines; InitText works without such a panel above the list.
HudChallenges& QuestHudManager::Panel() const { return *Ref(Owner().GetInParent<HudChallenges>()); }

void QuestHudManager::InitText(bool isPause) {
  if (AreAllDone()) return ShowComingSoon();
  for (int i = 0; i < std::ssize(listQuestHud); ++i) FillRow(i, isPause);
}

void QuestHudManager::FillRow(int index, bool isPause) const {
  const QuestHud& row = *listQuestHud[index];
  const design::QuestRow& quest = QuestOfRow(index);
  const float percent = isPause ? MainCharacter::_this->GetPercentComplete(index, Design().QuestKindOf(quest.quest_id),
                                                                           static_cast<float>(quest.value))
                                : SavedProgress(quest);
  State& state = SaveGame::Data().questState.at(index);
  // `state` refers into the save, so this records the success there. A pause must not do so, as
  // its percentage belongs to a run still under way.
  if (!isPause && percent >= 100 && state == State::Doing) state = State::Complete;

  row.SetActive(true);
  row.text->SetFontSize(kRowSize);
  row.text->SetText(RowText(quest, percent));
  // In a pause a reached goal shows its mark while its state is still Doing. With state None the
  // mark and tint stay as they were.
  if (state != State::None) ShowMark(row, state != State::Doing || percent >= 100);
}

void QuestHudManager::ShowMark(const QuestHud& row, bool complete) const {
  row.iconComplete->SetActive(complete);
  row.iconComplete->SetTint(kWhite);
  row.text->SetTint(complete ? completeText : notCompelteText);
}

void QuestHudManager::ShowComingSoon() const {
  for (int i = 0; i < std::ssize(listQuestHud); ++i) {
    const QuestHud& row = *listQuestHud[i];
    // Of three rows just the middle one stays, and carries the message in large type.
    row.SetActive(i != 0 && i != 2);
    row.iconComplete->SetActive(false);
    row.text->SetTint(completeText);
    row.text->SetText("more challenges are coming soon");
    row.text->SetFontSize(kComingSoonSize);
  }
}

void QuestHudManager::InitTextCompete() {
  Panel()._txtTapToResume->SetActive(false);
  // The panel is about to slide in, and a routine cannot start on one that is still hidden.
  Panel().SetActive(true);
  Start(PlayQuestComplete());
}

Routine QuestHudManager::PlayQuestComplete() {
  Panel().ShowLevel(false);
  const auto& statuses = MainCharacter::_this->listQuestStatus;
  // Grows by one gap for each tick, so two successes start at 0.5 and 1.0 seconds and leave 1.5
  // for what follows. Still at its first value, it means that nothing was ticked.
  float delay = kTickGap;
  for (int i = 0; i < std::ssize(statuses); ++i) {
    const QuestHud& row = *listQuestHud.at(i);
    const State state = statuses[i].state;
    row.SetActive(true);
    row.text->SetFontSize(kRowSize);
    row.text->SetText(statuses[i].Text + (state == State::Doing ? ProgressSuffix(SavedProgress(QuestOfRow(i))) : ""));
    ShowMark(row, state == State::Complete);
    // A fresh success was drawn unmarked just above, and gets its tick from the routine below.
    if (state != State::PreCompete) continue;
    Start(PlayEffectCompleteQuest(i, delay, kTickFade, kTickFade));
    delay += kTickGap;
  }
  Panel().ChallengeHudButtonTapToContinue->SetActive(true);
  if (delay == kTickGap) co_return;

  // Both routines that can be started at the end of this one give the input back.
  Panel()._canvasGroupChallengeHud->SetInteractable(false);
  const bool lastGroup = IsLastGroup();
  const bool groupDone = lastGroup
                             ? SaveGame::_this->CompleteGroupQuest()
                             : std::ranges::count(statuses, State::Doing, &MainCharacter::varQuestStatus::state) == 0;
  // Comes before the sweep starts, because the sweep refills the rows from whatever group the save
  // then names.
  if (groupDone && !lastGroup) SaveGame::_this->ComplateAllQuest();
  Start(groupDone ? PlayEffectCompleteAll(delay) : ActiveWhenEffectComplete(delay));
}

Routine QuestHudManager::PlayEffectCompleteQuest(int index, float timeDelay, float timeIconAppear,
                                                 float timeTextChangeColor) {
  co_await Seconds(timeDelay);
  const QuestHud& row = *listQuestHud.at(index);
  row.iconComplete->SetActive(true);
  row.iconComplete->SetAlpha(0);
  CharacterSoundPlay::_this->PlaySoundQuestCheck();
  Tween::Fade(row.iconComplete, 1, timeIconAppear);
  // The text changes once the icon is in: 0.25 + 0.25 seconds fill the 0.5 between two ticks, so
  // one row ends as the next begins.
  Tween::Tint(row.text, completeText, timeTextChangeColor).Delay(timeIconAppear);
}

Routine QuestHudManager::ActiveWhenEffectComplete(float timeDelay) {
  co_await Seconds(timeDelay);
  Panel()._canvasGroupChallengeHud->SetInteractable(true);
}

Routine QuestHudManager::PlayEffectCompleteAll(float timeDelay) {
  co_await Seconds(timeDelay);
  // Waits until the old rows have faded out, so that their text is not seen changing.
  co_await SweepPanel(/*in=*/false);

  for (int i = 0; i < std::ssize(listQuestHud); ++i) {
    const QuestHud& row = *listQuestHud[i];
    row.text->SetFontSize(kNewRowSize);
    row.text->SetText(RowText(QuestOfRow(i)));
    ShowMark(row, false);
  }
  // Written over the rows just filled, once no further group is left.
  if (AreAllDone()) ShowComingSoon();
  SaveGame::_this->ConfigCurrentMultiScore();
  Panel().ShowLevel(AreAllDone());
  CharacterSoundPlay::_this->PlaySoundNewChallenge();

  co_await SweepPanel(/*in=*/true);
  Panel()._canvasGroupChallengeHud->SetInteractable(true);
}

// The rows, the badge and the heading leave to the right, or arrive from the left, one after the other.
Routine QuestHudManager::SweepPanel(bool in) {
  std::vector<Ref<ui::Group>> parts;
  parts.reserve(listQuestHud.size() + 2);
  for (const auto& row : listQuestHud) parts.push_back(row->canvasGroup);
  parts.push_back(Panel().ChallengeHudCanvasGroupIcon);
  parts.push_back(Panel().ChallengeHudCanvasGroupText);

  const float seconds = in ? 1 : 0.5f;
  for (const auto& part : parts) {
    // The parts left at the right edge, so they are put at the left one before they move in.
    if (in) part->Owner().SetLocalX(-kSweepX);
    Tween::Fade(part, in ? 1 : 0, seconds);
    Tween::LocalMoveX(part, in ? 0 : kSweepX, seconds).Ease(in ? Ease::OutBack : Ease::InOutQuad);
    // Five parts take 4 * 0.1 + 0.5 = 0.9 seconds. On the way out the last part has then just
    // finished; on the way in it still has half a second to go.
    co_await Seconds(&part == &parts.back() ? kSweepPause : kSweepGap);
  }
}

}  // namespace vellora
