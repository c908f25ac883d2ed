// Game time and real time, as the frame loop advances them.
#pragma once

#include <cstdint>

namespace vellora::Time {

// The rate for which steps counted in frames are meant.
inline constexpr float kReferenceFrameRate = 60;

// Scaled seconds since the last frame; within a physics step, the step's length.
float Delta();
float RealDelta();
// Scaled and real seconds since the start.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);
bool InStep();
// How far the frame lies between the last physics step and the next, from 0 to 1.
float StepBlend();

// For the frame loop.
void BeginFrame(double realSeconds);
// Enters the next physics step that is due, or leaves stepping and returns false.
bool TakeStep();
void Reset();

}  // namespace vellora::Time
