// Calls the components' hooks at the right moments, and carries out deferred destruction. For the engine's own use.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace vellora {

class Lifecycle {
 public:
  // Brings `object` and all below it in line with their active flags, calling the hooks that this makes due.
  static void Refresh(Object& object);
  static void Refresh(Component& component);

  static void StartNewComponents();
  static void RunStep();
  static void RunFrame();
  static void RunAfterFrame();
  static void Notify(Object& object, const std::function<void(Component&)>& hook);
  static void NotifyAll(const std::function<void(Component&)>& hook);

  // Disables the component now, and destroys it before the next frame.
  static void Remove(Component& component);
  static void Doom(Object& object);
  static void DestroyDoomed();
  static void DestroyNow(Object& object);
  // Destroys every top-level object, with or without those kept across scenes.
  static void DestroyScene(bool keptToo);

 private:
  static void Propagate(Object& object, std::vector<Ref<Component>>& changed);
  static void Run(Component::Hook hook, std::vector<Ref<Component>>& list, void (Component::*call)());
  static void Enlist(Component& component);
  static void Expire(Object& object);
};

}  // namespace vellora
