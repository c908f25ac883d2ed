// The running program as the game sees it: its window, its focus and its end.
#pragma once

#include <string>

#include "engine/core/math.h"

namespace vellora {

// The window's size in pixels; there is one even when nothing is drawn.
namespace Screen {

inline constexpr int kReferenceWidth = 1334;
inline constexpr int kReferenceHeight = 750;

int Width();
int Height();
inline Vec2 Size() { return {Width(), Height()}; }
// What a length in pixels of the reference window is to be multiplied by.
inline float PixelScale() { return static_cast<float>(Height()) / kReferenceHeight; }
void SetSize(int width, int height);

}  // namespace Screen

namespace Application {

const std::string& Version();
void SetVersion(std::string version);

bool HasFocus();
// Tells every component when it changes.
void SetFocus(bool focused);

// A normal quit, once the frame is over.
void Quit();
// Ends the game with one line on standard error and a non-zero exit, and without the quit hooks, so nothing is stored.
void Fail(std::string message);
bool IsQuitting();
// Empty unless Fail was called.
const std::string& Failure();

void Reset();

}  // namespace Application
}  // namespace vellora
