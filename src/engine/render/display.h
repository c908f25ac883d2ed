// The window and its OpenGL ES 3 context. The game runs the same without one.
#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Window;

namespace vellora {

struct DisplayOptions {
  std::string title;
  int width = 1334;
  int height = 750;
  bool fullscreen = false;
  bool offscreen = false;  // for tools: needs no desktop and never waits for the monitor
};

class Display {
 public:
  // Throws std::runtime_error, with one line fit to show the player, when there is no desktop or no ES 3.
  explicit Display(const DisplayOptions& options);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // In pixels, which on a dense screen are more than the window's size that pointer events use.
  int Width() const;
  int Height() const;
  SDL_Window* Window() const { return _window; }
  // Of the monitor that shows the window, in frames a second; 0 when unknown or offscreen.
  double RefreshRate() const;

  // Draws the cameras and the overlay as they are now.
  void Draw();

  // Shows what was drawn; offscreen, waits until it is finished.
  void Present();

  // The frame loop's way: draws the cameras and the overlay as they are now, and presents the frame before, which
  // the driver finishes meanwhile. The screen shows the game a frame late, and the frames come faster.
  void DrawAndPresent();

  // The desktop has gone away, as when its X server is ended: the game should quit, and this display is left to
  // the end of the process, since nothing on it can be closed any more.
  bool IsLost() const;

  // What was drawn, before it is presented. Bitmap::SavePng stores it.
  Bitmap ReadBack() const;
  // The same for code that draws, of what has been drawn so far.
  static Bitmap ReadScreen(int width, int height);
  // Draws the game afresh on the open display and reads that back; nothing when there is no display.
  static std::optional<Bitmap> Capture();

 private:
  void Open(const DisplayOptions& options);
  void Close();
  // From before the video starts to the window's end of opening: a broken connection ends the process at once, with
  // a line that says so. Afterwards only the window's connection is the game's concern.
  static void CatchBrokenConnection(bool opening);
  // From before the window on: a broken connection marks this display lost, and a refused request costs only itself.
  void WatchConnection();
  // Around the driver's set-up of the window and its context, which takes a broken connection for a crash.
  static void GuardDriver(bool on);

  static inline Display* _open = nullptr;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen = false;
  bool _lost = false;
};

}  // namespace vellora
