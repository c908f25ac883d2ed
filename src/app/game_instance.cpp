/*
 * Brings up one game in a fixed order and then steps it frame by frame. The folder is locked
 * before the engine is given it, the theme and the component types are in place before Launch
 * loads a scene, and the services come last.
 */
#include "app/game_instance.h"

#include "engine/core/log.h"
#include "engine/core/markup.h"
#include "engine/core/scenes.h"
#include "game/component_lists.h"

namespace vellora {
namespace {

constexpr const char* kFirstScene = "Launcher";
constexpr const char* kTheme = "ui/theme";

constexpr void (*kComponentLists[])() = {
    platform::RegisterPlatformTypes,
    RegisterFoundationTypes,
    RegisterRunnerTypes,
    RegisterRoadTypes,
    RegisterSceneryTypes,
    RegisterLocalisationTypes,
    RegisterScreensTypes,
    RegisterShopsTypes,
    RegisterRewardsTypes,
    RegisterServicesTypes,
};

}  // namespace

GameInstance::GameInstance(const GameOptions& options) : _lock(options.dataDir) {
  _engine.emplace(options.contentDir, options.dataDir);
  Application::SetVersion(VELLORA_VERSION);
  Screen::SetSize(options.width, options.height);

  // Checked before anything is loaded, so that a wrong content folder is reported as a usage error
  // that names it.
  if (!Markup::Exists(kTheme))
    throw UsageError(fmt::format("the game's content is not in {}", options.contentDir.string()));
  Markup::SetSearchFolders({"", "ui", "templates"});
  Markup::LoadTheme(kTheme);
  for (const auto registerTypes : kComponentLists) registerTypes();

  const std::filesystem::path servicesDir =
      options.servicesDir.empty() ? options.dataDir / "services" : options.servicesDir;
  _services.emplace(platform::ServiceOptions{options.dataDir, servicesDir, options.offline, options.desktop});
}

void GameInstance::Launch() { Scenes::Load(kFirstScene); }

// The services run under Log::Guarded, while whatever the engine throws goes straight to the
// caller.
void GameInstance::RunFrame(double realSeconds) {
  Log::Guarded("the services", [this] { _services->Update(); });
  _engine->RunFrame(realSeconds);  // NOLINT(bugprone-unchecked-optional-access): made by the constructor.
  // A failure that was only recorded during the frame becomes an exception here, after the
  // engine's step has ended.
  if (!Application::Failure().empty()) throw std::runtime_error(Application::Failure());
}

}  // namespace vellora
