// The registry of game services. It outlives every scene.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/boot/game_service.h"

namespace vellora {

/// A service type that is found by type names its key in `kServiceKey`.
class ServiceLocator {
 public:
  struct Entry {
    std::string key;
    std::shared_ptr<IGameService> service;
  };

  static inline std::unique_ptr<ServiceLocator> Current;

  /// Makes a new, empty registry the current one.
  static void Initialize();

  /// The first registration under a key wins.
  void RegisterByKey(std::string_view key, std::shared_ptr<IGameService> service);
  void UnregisterByKey(std::string_view key);
  /// Throws `std::out_of_range` for an unknown key.
  IGameService* GetByKey(std::string_view key) const;
  /// In the order of registration.
  const std::vector<Entry>& GetAllServices() const { return services; }

  template <class T>
  void Register(std::shared_ptr<T> service) {
    RegisterByKey(T::kServiceKey, std::move(service));
  }

  template <class T>
  void Unregister() {
    UnregisterByKey(T::kServiceKey);
  }

  /// Throws `std::logic_error` when none is registered and `std::bad_cast` when it is no T.
  template <class T>
  T* Get() const {
    IGameService* service = GetByKey(T::kServiceKey);
    return service ? &dynamic_cast<T&>(*service) : nullptr;
  }

 private:
  std::vector<Entry> services;
};

}  // namespace vellora
