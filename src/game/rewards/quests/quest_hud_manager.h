// The three challenges of the current group as a list, and the vocabulary that the save and the runner share with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/design/quest_kind.h"
#include "game/foundation/design/sheets/quest_rows.h"

namespace vellora {

class HudChallenges;
class QuestHud;

class QuestHudManager : public Component {
 public:
  using enumTypeQuest = vellora::enumTypeQuest;

  // The kind's number, or -1.
  static int GetTypeQuest(std::string_view id);
  // Null for an unknown id.
  static const design::QuestTypeRow* GetQuestTypeDetail(std::string_view id);
  static std::string GetTimeString(int seconds);
  // The quest's description with its goal filled in, and `percent` when that is from 1 up to 100. Empty for an unknown
  // id.
  static std::string RowText(const design::QuestRow& quest, float percent = 0);
  // From 0 to 100, by the counters of the save.
  static float GetPercentComplete(enumTypeQuest kind, float goal);

  static bool IsLastGroup();
  // Every quest of every group.
  static bool AreAllDone();

  // In a pause the rows show the run's progress; otherwise a goal that the save has reached is marked complete in it.
  void InitText(bool isPause);
  // After a run: ticks off what it achieved, and brings in the next group when all are done.
  void InitTextCompete();

  void Bind(Binder& bind) override;

  std::vector<Ref<QuestHud>> listQuestHud;

 private:
  static std::string ProgressSuffix(float percent);
  void FillRow(int index, bool isPause) const;
  void ShowMark(const QuestHud& row, bool complete) const;
  void ShowComingSoon() const;
  Routine PlayQuestComplete();
  Routine PlayEffectCompleteQuest(int index, float timeDelay, float timeIconAppear, float timeTextChangeColor);
  Routine ActiveWhenEffectComplete(float timeDelay);
  Routine PlayEffectCompleteAll(float timeDelay);
  Routine SweepPanel(bool in);
  HudChallenges& Panel() const;

  Colour completeText = kWhite;
  Colour notCompelteText = kWhite;
};

}  // namespace vellora
