// Chooses the graphics quality at start-up, and applies the player's choice.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vellora {

class QualityManager : public Component {
 public:
  static constexpr int minQual = 0;
  static constexpr int maxQual = 2;

  static inline Ref<QualityManager> instance;

  // 0, 1 or 2.
  static int RateDevice(int processors, int memoryMegabytes);
  // The costliest effects need a level that neither LOW nor HIGH reaches.
  static bool AllowsLavishEffects(int level) { return level > 3; }

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  void Init();
  void AutoDetectAndChangeQuality();
  void AdaptQualityLevel(int level);
  int DetectBySys() const;
  void ConfigQualityForIOS();

  float UpdateCumulativeAverageFPS(float newFPS);
  Routine AdaptQualityByFPS();

  int currentQualityLevel = -1;
  bool shouldCheck = true;
  bool showlog = false;
  std::string fps;

 private:
  Routine FPS();
  void TurnOnLog() { showlog = true; }
  void StepQuality(bool down);

  float avgFPS = 0.0f;
  int uppertFPS = 30;
  int lowerFPS = 14;
  int numberOfDataPoints = 0;
  int stability = 0;
  bool lastMovementWasDown = false;
  int flickering = 0;
  float TimeIntervalToAdaptQualitySettings = 10.0f;
};

}  // namespace vellora
