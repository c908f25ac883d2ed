/*
 * Keeps the services in a vector searched by key, so the order of registration is also the order
 * in which they are started.
 */
#include "game/foundation/boot/service_locator.h"

#include <algorithm>

namespace vellora {

void ServiceLocator::Initialize() { Current = std::make_unique<ServiceLocator>(); }

// A second service under a known key is dropped without an error.
void ServiceLocator::RegisterByKey(std::string_view key, std::shared_ptr<IGameService> service) {
  if (std::ranges::count(services, key, &Entry::key) == 0) services.push_back({std::string(key), std::move(service)});
}

void ServiceLocator::UnregisterByKey(std::string_view key) {
  std::erase_if(services, [key](const Entry& entry) { return entry.key == key; });
}

IGameService* ServiceLocator::GetByKey(std::string_view key) const {
  const auto found = std::ranges::find(services, key, &Entry::key);
  if (found == services.end()) throw std::out_of_range("no service is registered as " + std::string(key));
  // The pointer is borrowed; the registry keeps its share.
  return found->service.get();
}

}  // namespace vellora
