/*
 * Enters the foundation's component classes in ComponentTypes, each under a text name. The names
 * are literals and not derived from the classes, so renaming a class leaves its registered name as
 * it was.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/foundation/boot/app_laucher.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/boot/loading_script.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/diagnostics/developer_aids.h"
#include "game/foundation/util/lumo_game_object.h"
#include "game/foundation/util/paths/paths.h"

namespace vellora {

void RegisterFoundationTypes() {
  using ComponentTypes::Add;
  Add<AppLaucher>("AppLaucher");
  Add<LoadingScript>("LoadingScript");
  Add<GameDesignParam>("GameDesignParam");
  Add<GameManagerConrol>("GameManagerConrol");
  Add<SaveGame>("SaveGame");

  Add<FPSTest>("FPSTest");
  Add<FPSUI>("FPSUI");
  Add<LumoGameObject>("LumoGameObject");
  Add<OptimizeController>("OptimizeController");
  Add<RunRecorder>("RunRecorder");
  Add<Vellora_Debug>("Vellora_Debug");

  // These names leave out the authoring namespace, so they must not clash with the names above.
  Add<authoring::BezierCurve>("BezierCurve");
  Add<authoring::BezierQuadratic>("BezierQuadratic");
  // The one class here whose registered name differs from its own.
  Add<authoring::Line>("PathLine");
  Add<authoring::PathCurveHelper>("PathCurveHelper");
}

}  // namespace vellora
