// The titles and panels of a tabbed screen: one is open, and switching slides the old panel out and the new one in.
// A screen adds its tabs in Bind, in the order of its tab values.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class ButtonTitle;

class TabSet {
 public:
  // Either may be empty: a tab without a title, or without a panel.
  void Add(Ref<ButtonTitle> title, Ref<Object> panel);
  // Adds the children of "titles" and of "panels", pair by pair.
  void Bind(Binder& bind);
  // From now on a tab further right enters from the left, and from nearer by.
  void Mirror() { _mirrored = true; }

  void HidePanels();
  // Gives `tab` the active look and every other title the inactive one; any value outside the tabs lights none.
  void Highlight(int tab, int activeSize = 28, int inactiveSize = 24);
  // Shows a panel at rest, at once.
  void Show(int tab);
  // Slides `from` out and, a moment later, `to` in; a tab further right enters from the right.
  // `load` runs when the new panel has been activated, just before it starts to move.
  void Slide(Component& owner, int from, int to, std::function<void()> load);

 private:
  struct Tab {
    Ref<ButtonTitle> title;
    Ref<Object> panel;
  };

  Ref<Object> PanelOf(int tab) const;

  std::vector<Tab> _tabs;
  RoutineHandle _entering;
  bool _mirrored = false;
};

}  // namespace vellora
