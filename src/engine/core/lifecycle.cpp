/*
 * Keeps the state flags of objects and components in step with the tree, and calls hooks when
 * those flags change. Refresh creates and enables components and queues new ones in `unstarted`;
 * each Run first starts those, then calls one hook for everything on its list. Destruction is
 * either queued by Doom or done at once by DestroyNow, which calls the last hooks before it
 * deletes. Hooks can change the tree and these lists at nearly any point, so loops go by index or
 * over copies and test each Ref again before use.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/threads.h"

namespace vellora {
namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> stepList, frameList, afterFrameList;
std::vector<Ref<Object>> doomed;

// An exception ends only this hook: it is logged under the owner's path, and the caller goes on to
// the next component.
void Call(Component& component, const auto& hook) {
  try {
    std::invoke(hook, component);
  } catch (...) {
    Log::CurrentException(component.Owner().Path());
  }
}

// Holds Refs rather than the raw pointers found, so that callers can tell when a hook has
// destroyed a component further down the list.
std::vector<Ref<Component>> ComponentsWithin(const Object& object) {
  const std::vector<Component*> found = object.GetAllInChildren<Component>();
  return {found.begin(), found.end()};
}

}  // namespace

void Lifecycle::Propagate(Object& object, std::vector<Ref<Component>>& changed) {
  const bool active = object._activeSelf && object._parent && object._parent->_active;
  // The state below depends on this flag, so an unchanged object ends the walk for its whole
  // subtree.
  if (active == object._active) return;
  object._active = active;
  for (const auto& component : object._components) changed.emplace_back(*component);
  for (Object* child : object._children) Propagate(*child, changed);
}

void Lifecycle::Refresh(Object& object) {
  // All flags change before any hook runs, so that a hook finds the whole tree in its new state.
  std::vector<Ref<Component>> changed;
  Propagate(object, changed);
  // Routines of components that became inactive stop before the first hook runs. No hook has run
  // yet, so these Refs need no test; the next loop does need one.
  for (const Ref<Component>& component : changed) {
    if (component->_hasRoutines && !component->IsActive()) Scheduler::StopRoutinesOf(*component);
  }
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::Refresh(Component& component) {
  if (component.IsActive() && !component._created) {
    component._created = true;
    Call(component, &Component::OnCreated);
  }
  // Worked out only after OnCreated, which may itself have switched the component or its object
  // off.
  const bool running = component._enabled && component.IsActive();
  if (running == component._running) return;
  // Stored before the hook is called, so a nested Refresh from within it sees the new state and
  // does not repeat the hook.
  component._running = running;
  if (running && component._started) Enlist(component);
  if (running && !component._started) unstarted.emplace_back(component);
  Call(component, running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::Enlist(Component& component) {
  const auto enlist = [&](Component::Hook hook, std::vector<Ref<Component>>& list) {
    // A bit in _listedHooks means that the component is already on that list. One that is disabled
    // and enabled again between two runs is still there, and so is not added twice.
    if ((component._idleHooks | component._listedHooks) & hook) return;
    component._listedHooks |= hook;
    list.emplace_back(component);
  };
  enlist(Component::kStep, stepList);
  enlist(Component::kFrame, frameList);
  enlist(Component::kAfterFrame, afterFrameList);
}

void Lifecycle::StartNewComponents() {
  // Starting one may add others.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // A component enabled twice before its start is queued twice; _started makes the second entry
    // do nothing.
    if (!component || !component->_running || component->_started) continue;
    // Set before the hook, so that switching the component off and on within OnStarted goes
    // through Enlist and not back into this queue.
    component->_started = true;
    Enlist(*component);
    Call(*component, &Component::OnStarted);
  }
  unstarted.clear();
}

void Lifecycle::Run(Component::Hook hook, std::vector<Ref<Component>>& list, void (Component::*call)()) {
  StartNewComponents();
  // The count is fixed first: components that a hook adds to the list wait for the next run.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component && component->_running) Call(*component, call);
  }
  // Entries leave only after the loop, so its indexes stay valid. Clearing the bit along with the
  // entry lets Enlist add the component again later.
  std::erase_if(list, [hook](Component* component) {
    if (!component) return true;
    const bool leaves = !component->_running || (component->_idleHooks & hook);
    if (leaves) component->_listedHooks &= ~hook;
    return leaves;
  });
}

void Lifecycle::RunStep() { Run(Component::kStep, stepList, &Component::OnStep); }
void Lifecycle::RunFrame() { Run(Component::kFrame, frameList, &Component::OnFrame); }
void Lifecycle::RunAfterFrame() { Run(Component::kAfterFrame, afterFrameList, &Component::OnAfterFrame); }

void Lifecycle::Notify(Object& object, const std::function<void(Component&)>& hook) {
  // Components that a hook adds are not called in this round. Unlike NotifyAll, this also reaches
  // inactive components, as long as they were created.
  for (std::size_t i = 0, count = object._components.size(); i < count; ++i) {
    if (object._components[i]->_created) Call(*object._components[i], hook);
  }
}

void Lifecycle::NotifyAll(const std::function<void(Component&)>& hook) {
  for (Component* component : ComponentsWithin(Object::Root())) {
    // Tested when its turn comes, so a component that an earlier hook has switched off is passed
    // over.
    if (component && component->_created && component->IsActive()) Call(*component, hook);
  }
}

void Lifecycle::Remove(Component& component) {
  component.SetEnabled(false);
  // The erasure is posted, not done here, so a component may remove itself from within its own
  // hook while a loop still uses the list.
  MainThread::Post([removed = Ref(component)] {
    if (!removed) return;
    if (removed->_created) Call(*removed, &Component::OnDestroyed);
    std::erase_if(removed->Owner()._components, [gone = removed.Get()](const auto& own) { return own.get() == gone; });
  });
}

void Lifecycle::Doom(Object& object) {
  // Dooming an object a second time does nothing, so it is queued once at most.
  if (std::exchange(object._doomed, true)) return;
  doomed.emplace_back(object);
}

void Lifecycle::DestroyDoomed() {
  // Destroying one may doom others.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    // Null when the object has already gone, for instance together with a doomed parent.
    if (Object* object = doomed[i]) DestroyNow(*object);
  }
  doomed.clear();
}

void Lifecycle::DestroyNow(Object& object) {
  // Set here too, for objects that did not come through Doom: a hook that dooms this one now no
  // longer queues it.
  object._doomed = true;
  object.SetActive(false);
  for (Component* component : ComponentsWithin(object)) {
    // An earlier hook may have moved an object out of this tree; its components live on and must
    // not get OnDestroyed.
    if (component && component->_created && component->Owner().IsWithin(object))
      Call(*component, &Component::OnDestroyed);
  }
  // A hook may have switched it on again.
  object.SetActive(false);
  if (object._parent) std::erase(object._parent->_children, &object);
  Expire(object);
  delete &object;
}

// Walks the whole subtree, and must do so before the delete, while the lists of components and
// children still exist.
void Lifecycle::Expire(Object& object) {
  object.Expire();
  for (const auto& component : object._components) component->Expire();
  for (Object* child : object._children) Expire(*child);
}

void Lifecycle::DestroyScene(bool keptToo) {
  // One common parent makes them all go at once: each one's last hooks still find the others.
  const auto goes = [keptToo](const Object* object) { return keptToo || !object->_kept; };
  // Last hooks may create new top-level objects, so this repeats until none is left that has to
  // go.
  while (std::ranges::any_of(Object::Root()._children, goes)) {
    // Copied because Link changes the list, and before the scene is created so that the scene is
    // never linked to itself.
    const std::vector<Object*> topLevel = Object::Root()._children;
    Object& scene = Object::Create("scene");
    for (Object* object : topLevel) {
      if (goes(object)) object->Link(scene);
    }
    DestroyNow(scene);
  }
}

}  // namespace vellora
