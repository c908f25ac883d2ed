// Checked handles: the way to refer to something that one does not own.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace vellora {

// Thrown when an empty handle is followed.
class DeadReference : public std::logic_error {
 public:
  DeadReference();
};

// The base of everything that a Ref can point to. Main thread only.
class Referable {
 public:
  Referable();
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable();

 protected:
  // Empties every handle to this, ahead of its destructor.
  void Expire();

 private:
  template <class>
  friend class Ref;
  friend class Lifecycle;

  // A counter that outlives us and is raised when we go; a handle is good while it remembers the present count.
  std::uint32_t* _cell;
  std::uint32_t _generation;
};

// A pointer that reads as null once its target is gone. It is trivially copyable and T may be incomplete.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (!target) return;
    const Referable& referable = *target;
    _cell = referable._cell;
    _generation = referable._generation;
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return _cell && *_cell == _generation ? _target : nullptr; }
  operator T*() const { return Get(); }

  T* operator->() const {
    T* target = Get();
    if (!target) throw DeadReference();
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _target = nullptr;
  const std::uint32_t* _cell = nullptr;
  std::uint32_t _generation = 0;
};

}  // namespace vellora
