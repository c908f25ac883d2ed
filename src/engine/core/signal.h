// An event with any number of listeners.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace vellora {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Listens for as long as `owner` lives.
  void Connect(const Referable* owner, Listener listener) {
    _slots.push_back({owner, true, ++_lastId, std::move(listener)});
  }
  // Listens until disconnected by the returned id.
  int Connect(Listener listener) {
    _slots.push_back({nullptr, false, ++_lastId, std::move(listener)});
    return _lastId;
  }

  void Disconnect(const Referable* owner) {
    std::erase_if(_slots, [owner](const Slot& slot) { return slot.owned && slot.owner.Get() == owner; });
  }
  void Disconnect(int id) {
    std::erase_if(_slots, [id](const Slot& slot) { return slot.id == id; });
  }
  void Clear() { _slots.clear(); }
  bool Empty() const { return _slots.empty(); }

  // Calls those who listened when the call began, so a listener may connect and disconnect freely.
  void operator()(Args... args) {
    std::erase_if(_slots, [](const Slot& slot) { return !slot.Alive(); });
    for (const Slot& slot : std::vector<Slot>(_slots)) {
      if (slot.Alive()) slot.listener(args...);
    }
  }

 private:
  struct Slot {
    Ref<const Referable> owner;
    bool owned;
    int id;
    Listener listener;

    bool Alive() const { return !owned || owner; }
  };

  std::vector<Slot> _slots;
  int _lastId = 0;
};

}  // namespace vellora
