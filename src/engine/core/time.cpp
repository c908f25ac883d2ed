#include "engine/core/time.h"

#include <algorithm>
#include <stdexcept>

namespace vellora::Time {
namespace {

// A slow machine drops frames and catches up, but a longer stall than this is lost time.
constexpr double kLongestFrame = 0.25;
constexpr double kStepTolerance = 1e-7;

struct State {
  double now = 0, realNow = 0;
  double delta = 0, realDelta = 0;
  double unstepped = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  std::int64_t frame = 0;
  bool inStep = false;
} state;

}  // namespace

float Delta() { return state.inStep ? state.fixedStep : static_cast<float>(state.delta); }
float RealDelta() { return static_cast<float>(state.realDelta); }
double Now() { return state.now; }
double RealNow() { return state.realNow; }
std::int64_t Frame() { return state.frame; }

float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

float FixedStep() { return state.fixedStep; }
void SetFixedStep(float seconds) {
  if (!(seconds > 0)) throw std::invalid_argument("the fixed step must be longer than 0");
  state.fixedStep = seconds;
}
bool InStep() { return state.inStep; }
float StepBlend() { return std::clamp(static_cast<float>(state.unstepped) / state.fixedStep, 0.0f, 1.0f); }

void BeginFrame(double realSeconds) {
  ++state.frame;
  state.realNow += realSeconds;
  state.realDelta = std::min(realSeconds, kLongestFrame);
  state.delta = state.realDelta * state.scale;
  state.now += state.delta;
  state.unstepped += state.delta;
}

bool TakeStep() {
  // A step that freezes the game is the last: what was left of a long frame must not carry the world on.
  if (state.scale == 0) state.unstepped = std::min<double>(state.unstepped, state.fixedStep);
  state.inStep = state.scale > 0 && state.unstepped + kStepTolerance >= state.fixedStep;
  if (state.inStep) state.unstepped -= state.fixedStep;
  return state.inStep;
}

void Reset() { state = {}; }

}  // namespace vellora::Time
