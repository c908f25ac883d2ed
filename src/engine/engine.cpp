/*
 * Runs the subsystems in one fixed order per frame. The constructor sets the folders and registers
 * the component types; RunFrame then takes input, runs the due physics steps, updates components,
 * routines and tweens, and ends with destruction and layout. The subsystems are reached by static
 * calls and not owned as members, so the destructor resets them one by one.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/component_types.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/markup.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/stored_settings.h"
#include "engine/physics/physics.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"

namespace vellora {
namespace {

// Runs as many fixed steps as TakeStep grants, perhaps none. Components act before the physics of
// the same step, and routines waiting for a step resume after it.
void RunDueSteps() {
  while (Time::TakeStep()) {
    Physics::BeginStep();
    Lifecycle::RunStep();
    Physics::Step(Time::FixedStep());
    Scheduler::Resume(Scheduler::Moment::Step);
  }
  Physics::EndSteps(Time::StepBlend());
}

}  // namespace

Engine::Engine(const std::filesystem::path& contentFolder, const std::filesystem::path& persistentFolder) {
  Assets::SetFolder(contentFolder);
  Files::SetPersistentFolder(persistentFolder);

  ComponentTypes::Add<SoundSource>("SoundSource");
  ComponentTypes::AddElement("Sound", {"SoundSource"});
  RegisterPhysicsTypes();
  RegisterRenderTypes();
  ui::RegisterTypes();
}

Engine::~Engine() {
  // Workers end first, so that none still runs while the scene and the shared state go.
  Workers::JoinAll();
  Lifecycle::DestroyScene(/*keptToo=*/true);
  Audio::CloseDevice();

  MainThread::Reset();
  Scheduler::Reset();
  Tween::Reset();
  Renderer::Reset();
  Scenes::Reset();
  Markup::Reset();
  Input::Reset();
  StoredSettings::Reset();
  Application::Reset();
  Time::Reset();
  Clock::Reset();
  Log::SetEnabled(true);
}

void Engine::RunFrame(double realSeconds) {
  if (Clock::IsSimulated()) Workers::JoinAll();
  Clock::Advance(realSeconds);
  Time::BeginFrame(realSeconds);
  Input::BeginFrame();
  // Comes after Input::BeginFrame, which posts the back key's call, so that the call still runs in
  // this frame.
  MainThread::RunPosted();
  Scenes::Advance();
  Lifecycle::StartNewComponents();

  Log::Guarded("physics", RunDueSteps);

  Log::Guarded("the interface's input", ui::HandleInput);
  Lifecycle::RunFrame();
  Scheduler::Resume(Scheduler::Moment::Frame);
  Tween::AdvanceAll();
  Log::Guarded("animation", Renderer::Advance);
  Lifecycle::RunAfterFrame();

  Scheduler::Resume(Scheduler::Moment::EndOfFrame);
  Lifecycle::DestroyDoomed();
  Log::Guarded("the interface's layout", ui::Arrange);
}

void Engine::Quit() {
  Lifecycle::NotifyAll([](Component& component) { component.OnQuit(); });
  // Stored last, so that settings changed in OnQuit are included.
  StoredSettings::Store();
}

}  // namespace vellora
