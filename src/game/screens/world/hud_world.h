// The page on which the player picks, or unlocks, the world of the next runs.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

// One world's card. It shrinks and draws towards the middle as it leaves it.
class WorldInterface : public Component {
 public:
  void LayOut();

  Ref<Object> _rect, _scale;

 protected:
  void Bind(Binder& bind) override;
};

// Turns the island that a card shows.
class WorldModel : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  float SpeedRotate = 0;
};

class HudWorld : public BaseHUDScreen {
 public:
  static inline Ref<HudWorld> Instance;

  void InitIn() override;
  void LoadWorldInfo(int world);
  void OnButtonPlay();
  bool CanLoadModel() const;
  Routine ChangeWorld();

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAfterFrame() override;

 private:
  void OfferUnlock();

  Ref<Object> _button, _iconStar;
  Ref<ui::Text> _txtUnlok, _txtPrice, _txtPurchase;
  Ref<ui::ScrollView> _scorllBar;
  std::vector<Ref<WorldInterface>> _listWord;
  Ref<Object> _studio;  // the islands and the cameras that film them
  int lastPage = 0;
  int _world = 0;
};

}  // namespace vellora
