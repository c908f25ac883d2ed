// The list of challenges that drops in for a few seconds when a run starts.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class QuestHudManager;

class HudQuestInGame : public Component {
 public:
  static inline Ref<HudQuestInGame> Instance;

  void StartEffectQuestHud();
  void ForceCloseQuestHud();
  // The run has ended: a list still shown rises away instead of lingering over the game-over panels.
  void SlideOut();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDisabled() override;

  bool _isPlayEffect = false;  // banners wait for it
  Ref<Object> _effectQuestTop;

 private:
  Routine PlayEffectQuestHud();

  Ref<QuestHudManager> _questHudManger;
  RoutineHandle _showing;
};

}  // namespace vellora
