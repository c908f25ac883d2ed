// How the service objects that outlast the scenes come to be the only one of their kind.
#pragma once

#include "engine/core/component.h"

namespace vellora {

// The first copy publishes itself and is kept across scene loads. Returns false for a later copy.
template <class T>
bool PublishFirst(Ref<T>& instance, T& copy) {
  if (instance) return false;
  instance = copy;
  copy.Owner().KeepAcrossScenes();
  return true;
}

// As PublishFirst, and a later copy destroys itself.
template <class T>
void PublishOrDestroy(Ref<T>& instance, T& copy) {
  if (!PublishFirst(instance, copy)) copy.Owner().Destroy();
}

// A member function as a callback for a service's answer. It does nothing once the component has gone.
template <class T, class... Args>
auto WhileAlive(T* component, void (T::*method)(Args...)) {
  return [self = Ref<T>(component), method](Args... args) {
    if (self) (self.Get()->*method)(args...);
  };
}

}  // namespace vellora
