// Replaces what is on stage. A scene is the template "scenes/<name>"; the children of its root become the top-level
// objects.
#pragma once

#include <string>

namespace vellora::Scenes {

// Where the progress of a held load stays.
inline constexpr float kReadyProgress = 0.9f;

// At the start of the next frame, destroys every object that is not kept and builds the scene.
void Load(std::string name);
void Reload();

// Reads the scene during the next frame, then waits at kReadyProgress for Activate.
void BeginLoad(std::string name);
float LoadProgress();
void Activate();

const std::string& Current();

// For the frame loop.
void Advance();
void Reset();

}  // namespace vellora::Scenes
