/*
 * Ties markup attributes to the settings behind the group's accessors: fade, clipping and how taps
 * are treated.
 */
#include "engine/ui/group.h"

#include "engine/core/binder.h"

namespace vellora::ui {

void Group::Bind(Binder& bind) {
  bind.Field("opacity", _alpha);
  bind.Field("takesTaps", _takesTaps);
  bind.Field("interactable", _interactable);
  bind.Field("blocks", _blocks);
  bind.Field("clip", _clips);
}

}  // namespace vellora::ui
