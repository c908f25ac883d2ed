// A type's name as a person would write it, without its namespaces.
#pragma once

#include <string>
#include <typeinfo>

namespace vellora {

std::string TypeName(const std::type_info& type);

}  // namespace vellora
