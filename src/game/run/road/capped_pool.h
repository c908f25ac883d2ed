// Copies of one template, each either on the road or idle. There is no limit to those on the road.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/templates.h"

namespace vellora {

// T is a component whose Init puts it to rest, inactive.
template <class T>
struct CappedPool {
  void Read(MarkupReader& reader) {
    reader.Field("prewarm", prewarmNum);
    reader.Field("capacity", maxPoolCapacity);
    if (maxPoolCapacity > 0) prewarmNum = std::min(prewarmNum, maxPoolCapacity);
  }

  void Prewarm(Object& home, const std::string& path) {
    while (std::ssize(inactive) < prewarmNum) AddIdle(home, path);
  }

  // The copy is still inactive.
  T& Take(Object& home, const std::string& path) {
    if (inactive.empty()) AddIdle(home, path);
    active.push_back(inactive.back());
    inactive.pop_back();
    return *active.back();
  }

  // Harmless for a copy that is idle already.
  void PutBack(T* copy) {
    if (!copy) return;
    if (std::erase(active, copy) == 0 && std::ranges::count(inactive, copy, &Ref<T>::Get) > 0) return;
    copy->Init();
    if (maxPoolCapacity > 0 && std::ssize(inactive) >= maxPoolCapacity) {
      copy->Owner().Destroy();
    } else {
      inactive.push_back(copy);
    }
  }

  // From the last placed to the first.
  void PutBackIf(const auto& test) {
    for (auto i = std::ssize(active); i-- > 0;) {
      if (test(*active[i])) PutBack(active[i]);
    }
  }

  int prewarmNum = 0;
  int maxPoolCapacity = -1;    // of idle copies; 0 or less keeps all
  std::vector<Ref<T>> active;  // in placing order
  std::vector<Ref<T>> inactive;

 private:
  void AddIdle(Object& home, const std::string& path) {
    T& copy = Templates::Spawn<T>(path, &home);
    copy.Init();
    inactive.push_back(copy);
  }
};

}  // namespace vellora
