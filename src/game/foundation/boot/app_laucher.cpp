/*
 * Splits the start over two calls: OnCreated registers the services, OnStarted asks for the scene.
 * Initialize has to come before the registering, which goes through ServiceLocator::Current.
 */
#include "game/foundation/boot/app_laucher.h"

#include "engine/core/scenes.h"
#include "game/foundation/boot/service_locator.h"
#include "game/foundation/design/pack/design_data_parser.h"
#include "game/localisation/service/game_localization_service.h"

namespace vellora {

void AppLaucher::OnCreated() {
  ServiceLocator::Initialize();
  ServiceLocator::Current->Register<NLocalizationService>(std::make_shared<GameLocalizationService>());
  ServiceLocator::Current->Register(std::make_shared<DesignDataParser>());
}

void AppLaucher::OnStarted() { Scenes::Load("Loading"); }

}  // namespace vellora
