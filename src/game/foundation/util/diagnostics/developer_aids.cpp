/*
 * Gives a developer switches for groups of objects, a smaller resolution, a drawn trail and a
 * frame-time label. The components share nothing with one another. Two of them work every frame,
 * while the others act only when called.
 */
#include "game/foundation/util/diagnostics/developer_aids.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/line.h"
#include "engine/ui/text.h"

namespace vellora {

void Vellora_Debug::Bind(Binder& bind) {
  bind.Children("listToDisable", listToDisable);
  bind.Action("Toogle", &Vellora_Debug::Toogle);
  bind.Action("OnAll", &Vellora_Debug::OnAll);
  bind.Action("OffAll", &Vellora_Debug::OffAll);
}

void Vellora_Debug::Toogle() {
  // Each object flips by its own state, so a mixed list stays mixed.
  for (const Ref<Object>& object : listToDisable) object->SetActive(!object->IsActiveSelf());
}

void Vellora_Debug::OnAll() {
  for (const Ref<Object>& object : listToDisable) object->SetActive(true);
}

void Vellora_Debug::OffAll() {
  for (const Ref<Object>& object : listToDisable) object->SetActive(false);
}

void OptimizeController::ScaleScreen(int width, int /*height*/) {
  if (width >= Screen::Width()) return;
  // Taken before SetSize, while the old width is still in force: going from 1920x1080 to 1280
  // gives 0.67 and a height of 720.
  FactorScale = static_cast<float>(width) / Screen::Size().x;
  Screen::SetSize(width, Screen::Height() * width / Screen::Width());
}

void RunRecorder::Bind(Binder& bind) {
  bind.Child("line", _lineRenderer);
  bind.Child("target", _target);
}

void RunRecorder::OnFrame() {
  if (Input::KeyPressed("Space")) {
    _isRecord = !_isRecord;
    // Both presses empty the path, but the line is assigned only while recording, so the last
    // trail stays drawn after the stop.
    _path.clear();
  }
  if (!_isRecord) return;
  _path.push_back(_target->Position());
  _lineRenderer->points = _path;
}

void FPSTest::OnStarted() { _label = &Templates::Spawn<ui::Text>("developer/frame_time", &Owner()); }

void FPSTest::OnFrame() {
  constexpr float kSmoothing = 0.1f;
  // Moves a tenth of the way to the newest frame time. Starting from 0, a first frame of 16 ms
  // shows as 1.6 ms, and the reading climbs from there.
  deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
  _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace vellora
