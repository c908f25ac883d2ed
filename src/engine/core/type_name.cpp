/*
 * Demangles a runtime type's name and keeps what follows the last colon.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vellora {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // Demangling that fails gives null; the raw name then serves.
  const std::string name = readable ? readable.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace vellora
