// The bar of tabs at the bottom of the main menu. A press opens a tab's page; a second press closes it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class MainButtonInterface;

class HudMainMenu : public Component {
 public:
  enum class TypeButton { BT_Zezezas, BT_Upgrade, BT_Shop, BT_Setting, BT_Run, BT_None };
  enum class TypeMove { RightToLeft, LeftToRight };

  static inline Ref<HudMainMenu> Instance;

  // Presses a tab, exactly as a tap would.
  void OnButtonClick(TypeButton type);
  // False while a tab or a character's arrival is being animated.
  bool IsReadyEffect() const;

  TypeButton _currentButton = TypeButton::BT_None;
  TypeButton _oldButton = TypeButton::BT_None;
  TypeMove _typeMove = TypeMove::RightToLeft;
  bool _playingEffect = false;
  Ref<Object> _notify;        // the Shop tab's badge
  Ref<Object> _notifyZezeza;  // the Zezezas tab's badge

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;
  void OnAfterFrame() override;

 private:
  MainButtonInterface& TabOf(TypeButton type) const;
  void PressRun();
  Routine AcctiveButton(TypeButton pressed);
  void OpenTab(TypeButton pressed);
  void ReturnToMenu();
  void ActiveFunction(TypeButton pressed);

  std::vector<Ref<MainButtonInterface>> _listButton;
};

}  // namespace vellora
