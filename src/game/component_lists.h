// Each area of the game names its own components, so that templates can ask for them.
#pragma once

namespace vellora {

void RegisterFoundationTypes();
void RegisterRunnerTypes();
void RegisterRoadTypes();
void RegisterSceneryTypes();
void RegisterLocalisationTypes();
void RegisterScreensTypes();
void RegisterShopsTypes();
void RegisterRewardsTypes();
void RegisterServicesTypes();

}  // namespace vellora
