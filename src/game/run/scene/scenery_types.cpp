/*
 * Registers this folder's components with ComponentTypes, each under a text name that matches its
 * class name letter for letter, unusual spellings included.
 */
#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/run/scene/animation_2d_ui.h"
#include "game/run/scene/character_fx.h"
#include "game/run/scene/circle_spawner.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/landing_dust.h"
#include "game/run/scene/partical_cloud_smoke_manager.h"
#include "game/run/scene/quality_manager.h"
#include "game/run/scene/screen_transition.h"
#include "game/run/scene/sky_body.h"
#include "game/run/scene/skybox_layer_cloud.h"
#include "game/run/scene/sun_follow.h"

namespace vellora {

// Nothing ties a string to its class at compile time, so renaming a class leaves its registered
// name as it was. The two particle managers are added as the derived classes; their shared bases,
// ParticalPool and PlacedParticalPool, are not registered here.
void RegisterSceneryTypes() {
  ComponentTypes::Add<Animation2DUI>("Animation2DUI");
  ComponentTypes::Add<CharacterFX>("CharacterFX");
  ComponentTypes::Add<CircleSpawner>("CircleSpawner");
  ComponentTypes::Add<CloudConfig>("CloudConfig");
  ComponentTypes::Add<LandingDust>("LandingDust");
  ComponentTypes::Add<ParticalCloudSmokeManager>("ParticalCloudSmokeManager");
  ComponentTypes::Add<ParticalFollowChar14>("ParticalFollowChar14");
  ComponentTypes::Add<ParticalFootManager>("ParticalFootManager");
  ComponentTypes::Add<QualityManager>("QualityManager");
  ComponentTypes::Add<ScreenTransition>("ScreenTransition");
  ComponentTypes::Add<SkyBody>("SkyBody");
  ComponentTypes::Add<SkyboxLayerCloud>("SkyboxLayerCloud");
  ComponentTypes::Add<SunFollow>("SunFollow");
}

}  // namespace vellora
