#include "game/component_lists.h"

namespace vellora {

void RegisterLocalisationTypes() {}

}  // namespace vellora
