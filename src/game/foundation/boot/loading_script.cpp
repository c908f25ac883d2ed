/*
 * Runs the start of the game as one routine, `Chain`, in which a stage is awaited before the next
 * begins. The managers are created first, then come the device settings, the loading screen, the
 * design tables, the services and the cloud, and the gameplay scene is loaded last. Unreadable
 * design tables end the chain. A step or service that fails is passed over, and the waits for
 * services and the cloud check have deadlines.
 */
#include "game/foundation/boot/loading_script.h"

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "game/foundation/boot/service_locator.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/util/device_specific.h"
#include "game/screens/loading/loading_control.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/remote/remote_config_controller.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {
namespace {

// The game is whole without either, so neither may hold up the start for long.
constexpr double kServicePatience = 10;
// Limits the wait for the dependency check in `CheckCloudPlatform`, not the steps that follow it.
constexpr double kCloudPatience = 5;

void ReachPercent(int target) { LoadingControl::Instance->AddStatePercent(target, true); }

/// Raises the bar, does the work, and gives the screen a frame to show it. A step that fails does not stop the rest.
Routine Step(int percent, void (*work)()) {
  ReachPercent(percent);
  Log::Guarded("loading", work);
  co_await NextFrame();
}

/// False when the set-up failed at once.
bool Initialise(const ServiceLocator::Entry& entry) {
  try {
    entry.service->Initialize();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", entry.key, error.what());
    return false;
  }
}

}  // namespace

void LoadingScript::Bind(Binder& bind) { bind.Child("managers", GamePrarentController); }

void LoadingScript::InitATT() { Log::Info("Tracking permission is not asked for on this platform."); }

Routine LoadingScript::Chain() {
  co_await CreateManagers();
  co_await Step(1, [] {
    DeviceSpecific::Init();
    DeviceSpecific::InitLevelQuality();
  });
  co_await Step(2, [] { LoadingControl::Instance->InitLoading(); });

  ReachPercent(4);
  // Ends the routine before a service or the gameplay scene is started.
  if (!LoadDesignTables()) co_return;
  co_await Frames(2);
  co_await StartServices();

  co_await Step(6, [] { LoadingControl::Instance->UpdateTip(); });
  co_await CheckCloudPlatform();
  co_await Step(8, [] { Firebase_Data::Instance->Init(); });
  co_await Step(10, [] { Firebase_Storage::Instance->Init(); });
  co_await Step(12, [] { Firebase_Analytics::Init(); });
  // The three steps at 14 leave the bar where it is, but still take a frame each.
  co_await Step(14, [] { AdsManagerController::Instance->InitAds(); });
  co_await Step(14, [] { PromotionConfig::Instance->DataLoad(); });
  co_await Step(14, [] { RemoteConfigController::Instance->Initialize(); });
  co_await NextFrame();
  co_await LoadGameplayScene();
}

Routine LoadingScript::CreateManagers() {
  const std::vector<std::string> templates = Templates::WithLabel("GameController");
  for (const std::string& path : templates) {
    if (!Templates::Exists(path)) {
      Log::Error("The manager template {} is missing", path);
      // Ends this routine, not `Chain`: managers spawned so far stay, and the templates after the
      // missing one are not spawned.
      co_return;
    }
    Log::Guarded(path, [&] { Templates::Spawn(path, GamePrarentController); });
    co_await NextFrame();
  }
}

bool LoadingScript::LoadDesignTables() {
  try {
    GameDesign::Instance().SetPathLoad("Design/");
    GameDesign::Instance().LoadAllData();
    return true;
  } catch (const std::exception& error) {
    // Going on would fit the save to empty sheets, and so wipe it.
    Application::Fail(fmt::format("the design tables (Design/GameDesign) cannot be read: {}", error.what()));
    return false;
  }
}

Routine LoadingScript::StartServices() {
  // A copy, since the loop is suspended between entries: a registration made meanwhile cannot
  // invalidate it, and its shared pointers keep the services alive.
  const std::vector<ServiceLocator::Entry> services = ServiceLocator::Current->GetAllServices();
  for (const ServiceLocator::Entry& entry : services) {
    if (!Initialise(entry)) continue;
    // Counted anew for each service, so three silent ones would take 30 seconds in all.
    const double deadline = Time::RealNow() + kServicePatience;
    const IGameService& service = *entry.service;
    co_await Until([&] { return service.IsInited() || service.HasFailed() || Time::RealNow() >= deadline; });
    // Asks again instead of trusting the reason for waking, so a service that got ready right at
    // the deadline counts as ready.
    if (!service.IsInited()) Log::Error("{} is not ready; going on without its data", entry.key);
  }
}

Routine LoadingScript::CheckCloudPlatform() {
  // Stands until an answer comes, so a time-out reads as not available.
  Firebase_Analytics::FirebaseAvailable = false;
  Firebase_Auth::CheckDependencies([self = Ref(this)](bool available) {
    if (!self || self->_cloudHasAnswered) return;
    self->_cloudHasAnswered = true;
    Firebase_Analytics::FirebaseAvailable = available;
  });
  const double deadline = Time::RealNow() + kCloudPatience;
  co_await Until([&] { return _cloudHasAnswered || Time::RealNow() >= deadline; });
  // Closes the latch after a time-out too. An answer after the 5 seconds is then dropped, and the
  // flag does not change under the steps that follow.
  _cloudHasAnswered = true;
}

Routine LoadingScript::LoadGameplayScene() {
  ReachPercent(16);
  Scenes::BeginLoad("SceneGameplayNew");
  co_await Until([] { return Scenes::LoadProgress() >= Scenes::kReadyProgress; });
  // The gameplay scene takes the bar on from here, with 21 at its state 1.
  ReachPercent(20);
  Scenes::Activate();
}

}  // namespace vellora
