// What every pooled model needs as it goes onto the road.
#pragma once

#include "engine/core/object.h"

namespace vellora {

class Material;
struct ReskinSpecialEventParams;

namespace dressing {

bool IsHighQuality();
bool IsLowQuality();
// Null unless a seasonal event is on.
const ReskinSpecialEventParams* Reskin();

// Shows `model` exactly on `parent`.
void Seat(Object& model, Object& parent);
// Drops the finest of three or more detail levels, and switches between the next two as the quality asks. Of two
// levels, the low quality draws an obstacle's coarse one sooner.
void ChooseDetail(Object& model, bool isObstacle = false);
// The seasonal variants keep their own look.
void Paint(Object& model, Material* material, bool receivesShadow, const ReskinSpecialEventParams* reskin);

}  // namespace dressing
}  // namespace vellora
