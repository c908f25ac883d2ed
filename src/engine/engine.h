// The engine as a whole: it sets the parts up, runs them in order for each frame, and clears everything away.
#pragma once

#include <filesystem>

namespace vellora {

// One at a time. It needs no window and no sound device.
class Engine {
 public:
  Engine(const std::filesystem::path& contentFolder, const std::filesystem::path& persistentFolder);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Everything but the drawing.
  void RunFrame(double realSeconds);
  // A normal quit: every component gets its chance to store.
  void Quit();
};

}  // namespace vellora
