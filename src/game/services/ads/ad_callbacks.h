// The callbacks that the advertising classes take. Any of them may be empty.
#pragma once

#include <functional>

namespace vellora {

using AdAction = std::function<void()>;
using AdValidated = std::function<void(float amount, bool watched)>;

}  // namespace vellora
