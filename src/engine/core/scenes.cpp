/*
 * A requested scene is only noted in one shared state; Advance then reads its markup and swaps the
 * stage, so the code that asks for a scene is not destroyed during its own call. A held request
 * stays in `next` and comes round at each Advance until Activate clears `held`.
 */
#include "engine/core/scenes.h"

#include "engine/core/application.h"
#include "engine/core/lifecycle.h"
#include "engine/core/template_builder.h"

namespace vellora::Scenes {
namespace {

struct State {
  std::string current;
  std::string next;
  bool held = false;
  float progress = 0;
} state;

void Replace(const Markup& scene) {
  Lifecycle::DestroyScene(/*keptToo=*/false);
  // Done before the build, so that a Load called by a hook of the new scene is kept for the next
  // Advance. Fields not named here, such as `next`, return to their defaults.
  state = {.current = state.next, .progress = 1};

  Object& holder = TemplateBuilder::Build(scene, Object::Root());
  Lifecycle::Refresh(holder);
  while (holder.ChildCount() > 0) holder.Child(0).SetParent(nullptr, false);
  holder.Destroy();
}

}  // namespace

// Replaces a request still pending, and its hold with it.
void Load(std::string name) { state = {.current = state.current, .next = std::move(name)}; }
void Reload() { Load(state.current); }

void BeginLoad(std::string name) {
  Load(std::move(name));
  state.held = true;
}

float LoadProgress() { return state.progress; }
void Activate() { state.held = false; }
const std::string& Current() { return state.current; }

void Advance() {
  if (state.next.empty()) return;
  try {
    const Markup& scene = Markup::Load("scenes/" + state.next);
    state.progress = kReadyProgress;
    if (!state.held) Replace(scene);
  } catch (const std::exception& error) {
    // There is no game without its scene.
    state.next.clear();
    Application::Fail(error.what());
  }
}

void Reset() { state = {}; }

}  // namespace vellora::Scenes
