// Shows notices of completed quests, one at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class EffectHudQuestComplete : public Component {
 public:
  void AddCompleteQuest(std::string text);
  // Notices are held back while the daily quest is open.
  void CheckAndPlayCoroutine();
  RoutineHandle GetCoroutineQuestEffect() const { return currentCoroutine; }

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  struct varQuestDetail {
    bool waiting = false;
    std::string text;
  };

  Routine PlayNotice(std::size_t index);

  Ref<ui::Text> textQuest;
  Ref<ui::Group> canvasGroup;
  float baseY = 0;
  std::vector<varQuestDetail> listQuestDetail{1};
  RoutineHandle currentCoroutine;
};

}  // namespace vellora
