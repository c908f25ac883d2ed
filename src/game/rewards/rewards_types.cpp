#include "game/component_lists.h"

namespace vellora {

void RegisterRewardsTypes() {}

}  // namespace vellora
