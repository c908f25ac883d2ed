// The components of one kind that are enabled now, so that the renderer never walks the object tree.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

template <typename T>
class Registered : public Component {
 public:
  ~Registered() override { Leave(); }

  static const std::vector<T*>& AllEnabled() { return List(); }

  void OnEnabled() override {
    if (_slot != kAbsent) return;
    _slot = List().size();
    List().push_back(static_cast<T*>(this));
    Entries().push_back(this);
  }

  void OnDisabled() override { Leave(); }

 private:
  // Only T itself may be registered as a T.
  friend T;
  Registered() = default;

  static constexpr size_t kAbsent = static_cast<size_t>(-1);

  // Never freed: objects may still be destroyed while the program's statics are.
  static std::vector<T*>& List() {
    static auto* list = new std::vector<T*>;
    return *list;
  }
  static std::vector<Registered*>& Entries() {
    static auto* entries = new std::vector<Registered*>;
    return *entries;
  }

  void Leave() {
    if (_slot == kAbsent) return;
    List()[_slot] = List().back();
    Entries()[_slot] = Entries().back();
    Entries()[_slot]->_slot = _slot;
    List().pop_back();
    Entries().pop_back();
    _slot = kAbsent;
  }

  size_t _slot = kAbsent;
};

}  // namespace vellora
