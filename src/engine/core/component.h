// A piece of behaviour on an object, which the engine drives through its hooks.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vellora {

class Binder;

// One side of a touch between two solids.
struct Contact {
  Object& other;  // the object of the other collider
  Vec3 point;
  Vec3 normal;  // from the other towards us
};

// An exception that leaves a hook is logged and ends only that call.
class Component : public Referable {
 public:
  ~Component() override;

  Object& Owner() const { return *_owner; }
  // Shorthands for the owner's.
  void SetActive(bool active) const { _owner->SetActive(active); }
  bool IsActive() const { return _owner->IsActive(); }
  bool IsActiveSelf() const { return _owner->IsActiveSelf(); }

  // A disabled component gets no frame hooks; its routines go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool IsRunning() const { return _running; }

  // Runs `routine` at once, up to its first wait. It ends with this component, or when the object is deactivated;
  // on an inactive object it does not start.
  RoutineHandle Start(Routine routine);
  void Stop(RoutineHandle handle) { handle.Stop(); }
  void StopAllRoutines();
  // Delayed and repeating calls, in game time. Unlike routines, they go on while the object is inactive.
  RoutineHandle After(float seconds, std::function<void()> call);
  RoutineHandle Every(float firstDelay, float interval, std::function<void()> call);

  // Reads fields, finds children and names actions. Called once, when the whole template exists and before any other
  // hook, whether or not the object is active.
  virtual void Bind(Binder&) {}
  // When the object is first active.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Once, before the first frame or step in which it runs.
  virtual void OnStarted() {}
  // These three leave the calling list when not overridden, so an override must not call them.
  virtual void OnFrame() { _idleHooks |= kFrame; }
  virtual void OnStep() { _idleHooks |= kStep; }
  virtual void OnAfterFrame() { _idleHooks |= kAfterFrame; }
  // Only after OnCreated. Handles to everything destroyed along with this are still good.
  virtual void OnDestroyed() {}

  virtual void OnCollisionBegin(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionEnd(const Contact&) {}
  virtual void OnTriggerBegin(Object&) {}
  virtual void OnTriggerStay(Object&) {}
  virtual void OnTriggerEnd(Object&) {}
  virtual void OnClipEvent(std::string_view) {}

  // False when the game goes to the background, true when it returns.
  virtual void OnFocus(bool) {}
  virtual void OnQuit() {}

 private:
  friend class Binder;
  friend class Lifecycle;
  friend class Object;
  friend class Scheduler;

  enum Hook : std::uint8_t { kFrame = 1, kStep = 2, kAfterFrame = 4 };
  struct Action {
    std::string name;
    std::function<void(std::string_view argument)> call;
  };

  Object* _owner = nullptr;
  std::vector<Action> _actions;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _running = false;
  bool _hasRoutines = false;
  std::uint8_t _idleHooks = 0;
  std::uint8_t _listedHooks = 0;
};

// Calls `hook` on each created component of `object`, logging what it throws. For physics and animation.
void Notify(Object& object, const std::function<void(Component&)>& hook);

// An object, given as itself, as one of its components, or as a pointer or handle to either. Throws when empty.
class Target {
 public:
  Target(Object& object) : _object(object) {}
  Target(const Component& component) : _object(component.Owner()) {}
  template <class T>
  Target(T* pointer) : Target(*Ref<T>(pointer)) {}
  template <class T>
  Target(const Ref<T>& handle) : Target(*handle) {}

  Object& operator*() const { return _object; }
  Object* operator->() const { return &_object; }

 private:
  Object& _object;
};

}  // namespace vellora
