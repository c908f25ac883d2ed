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

// Numbers the attempts at one request, so that an answer to an earlier attempt is told from the present one's.
class Attempts {
 public:
  int Begin() { return ++_current; }
  int Current() const { return _current; }
  bool IsCurrent(int attempt) const { return attempt == _current; }

 private:
  int _current = 0;
};

// As WhileAlive, for the attempt that is current now: the answer is dropped once another has begun.
template <class T, class... Args>
auto WhileCurrent(T* component, Attempts T::*attempts, void (T::*method)(Args...)) {
  return [self = Ref<T>(component), attempts, attempt = (component->*attempts).Current(), method](Args... args) {
    if (self && (self.Get()->*attempts).IsCurrent(attempt)) (self.Get()->*method)(args...);
  };
}

}  // namespace vellora
