/*
 * Rates the device, applies and saves a quality level, and measures the frame rate in two separate
 * ways. OnFrame feeds a running average that AdaptQualityByFPS judges and clears once per period,
 * while FPS counts frames by itself for the text in `fps`. AdaptQualityLevel is where a level gets
 * clamped, saved and handed to the renderer, so a change of level should go through it.
 */
#include "game/run/scene/quality_manager.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/io/device.h"
#include "engine/render/renderer.h"
#include "game/foundation/save/save_game.h"

namespace vellora {
namespace {

constexpr int kNotChosen = -1;
constexpr int kMedium = 1;
constexpr float kLogDelay = 5.0f;
constexpr int kSteadyPeriods = 3;
constexpr int kMostReversals = 2;

}  // namespace

int QualityManager::RateDevice(int processors, int memoryMegabytes) {
  if (processors < 3) return minQual;
  // Three processors have a memory test of their own and never reach maxQual. With four, 3000 MB
  // gives kMedium, as more than 4095 is needed; with eight, the same 3000 MB gives maxQual.
  if (processors == 3) return memoryMegabytes > 2048 ? kMedium : minQual;
  if (memoryMegabytes < 1536) return minQual;
  return memoryMegabytes > (processors == 4 ? 4095 : 2050) ? maxQual : kMedium;
}

void QualityManager::OnCreated() {
  instance = this;
  Owner().KeepAcrossScenes();
}

void QualityManager::OnStarted() {
  Init();
  Start(FPS());
  After(kLogDelay, [this] { TurnOnLog(); });
}

void QualityManager::OnFrame() {
  if (shouldCheck && Time::Delta() > 0.0f) UpdateCumulativeAverageFPS(1.0f / Time::Delta());
}

void QualityManager::Init() {
  avgFPS = 0.0f;
  flickering = numberOfDataPoints = stability = 0;
  lastMovementWasDown = false;
  currentQualityLevel = kNotChosen;
}

int QualityManager::DetectBySys() const { return RateDevice(Device::ProcessorCount(), Device::MemoryMegabytes()); }

void QualityManager::AutoDetectAndChangeQuality() {
  const int saved = SaveGame::Data().currentQualitySetting;
  const int level = saved == kNotChosen ? DetectBySys() : saved;
  // A detected or saved kMedium is applied as minQual, and AdaptQualityLevel then saves that 0 in
  // its place.
  AdaptQualityLevel(level == kMedium ? minQual : level);
}

void QualityManager::AdaptQualityLevel(int level) {
  currentQualityLevel = std::clamp(level, minQual, maxQual);
  SaveGame::Data().currentQualitySetting = currentQualityLevel;
  Renderer::SetQualityLevel(currentQualityLevel);
}

void QualityManager::ConfigQualityForIOS() { AdaptQualityLevel(maxQual); }

float QualityManager::UpdateCumulativeAverageFPS(float newFPS) {
  // An incremental mean that needs no stored samples: 20 and then 40 give 20, then 20 + 20 / 2 =
  // 30.
  return avgFPS += (newFPS - avgFPS) / static_cast<float>(++numberOfDataPoints);
}

Routine QualityManager::AdaptQualityByFPS() {
  bool isSettled = false;
  while (!isSettled) {
    co_await Seconds(TimeIntervalToAdaptQualitySettings);
    const bool isSlow = avgFPS < static_cast<float>(lowerFPS);
    if (isSlow || avgFPS > static_cast<float>(uppertFPS)) {
      StepQuality(isSlow);
    } else {
      ++stability;
    }
    // Stops on a slow period, thus just after a step down, once the direction has changed twice,
    // or when steady periods outweigh steps by three.
    isSettled = (isSlow && flickering >= kMostReversals) || stability >= kSteadyPeriods;
    avgFPS = 0.0f;
    numberOfDataPoints = 0;
  }
  shouldCheck = false;
}

void QualityManager::StepQuality(bool down) {
  AdaptQualityLevel(currentQualityLevel + (down ? -1 : 1));
  --stability;
  if (std::exchange(lastMovementWasDown, down) != down) ++flickering;
}

Routine QualityManager::FPS() {
  for (;;) {
    const int64_t firstFrame = Time::Frame();
    const double begun = Time::RealNow();
    co_await Seconds(1.0);
    // Divides by the time that really passed, since the wait may overrun its second.
    const double rate = static_cast<double>(Time::Frame() - firstFrame) / (Time::RealNow() - begun);
    fps = fmt::format("FPS: {}", std::lrint(rate));
  }
}

}  // namespace vellora
