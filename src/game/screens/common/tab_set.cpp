/*
 * Switches between tabs by moving their panels and restyling their titles; the two are separate
 * calls, so a change of tab needs both Slide or Show and Highlight. An entering panel waits in a
 * routine whose handle, _entering, lets a later call cancel it.
 */
#include "game/screens/common/tab_set.h"

#include "engine/core/binder.h"
#include "game/screens/common/button_title.h"
#include "game/screens/common/fades.h"

namespace vellora {
namespace {

constexpr float kTravel = 300;
constexpr float kMirroredEntry = 200;
constexpr float kEntryDelay = 0.2f;

// Panel and callback are taken by value, so the routine still holds them after the wait.
Routine Enter(Ref<Object> panel, float fromX, std::function<void()> load) {
  co_await Seconds(kEntryDelay);
  panel->SetActive(true);
  if (load) load();
  SlideIn(panel, fromX);
}

}  // namespace

void TabSet::Add(Ref<ButtonTitle> title, Ref<Object> panel) { _tabs.push_back({title, panel}); }

void TabSet::Bind(Binder& bind) {
  std::vector<Ref<ButtonTitle>> titles;
  std::vector<Ref<Object>> panels;
  bind.Children("titles", titles);
  bind.Children("panels", panels);
  if (titles.size() != panels.size()) bind.Fail("each tab needs one title and one panel");
  for (size_t i = 0; i < titles.size(); ++i) Add(titles[i], panels[i]);
}

void TabSet::HidePanels() {
  // A panel still waiting to enter would otherwise switch itself on after the hiding.
  _entering.Stop();
  for (const Tab& tab : _tabs) {
    if (tab.panel) tab.panel->SetActive(false);
  }
}

void TabSet::Highlight(int tab, int activeSize, int inactiveSize) {
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    ButtonTitle* title = _tabs[i].title;
    if (!title) continue;
    i == tab ? title->Enable(activeSize) : title->Disable(inactiveSize);
  }
}

void TabSet::Show(int tab) {
  if (Object* panel = PanelOf(tab)) ShowAtRest(panel);
}

void TabSet::Slide(Component& owner, int from, int to, std::function<void()> load) {
  // A tab that was passed over before it came in must not turn up afterwards.
  _entering.Stop();
  // From tab 0 to 2, side is 1: the old panel leaves towards -300 and the new one starts at 300.
  // Mirrored, side is -1: they use 300 and -200.
  const float side = (to >= from) != _mirrored ? 1.0f : -1.0f;
  if (Object* leaving = PanelOf(from)) SlideOut(leaving, -side * kTravel);
  if (Object* entering = PanelOf(to))
    _entering = owner.Start(Enter(entering, side * (_mirrored ? kMirroredEntry : kTravel), std::move(load)));
}

// An index outside the tabs gives an empty Ref, so Slide from -1 only brings a panel in.
Ref<Object> TabSet::PanelOf(int tab) const { return tab >= 0 && tab < std::ssize(_tabs) ? _tabs[tab].panel : nullptr; }

}  // namespace vellora
