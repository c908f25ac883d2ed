/*
 * Opens the window and its OpenGL ES context, has Renderer draw into it, and presents the result
 * or reads it back. The constructor starts the video, then opens the window, and registers itself
 * in _open only once both have worked; Capture reaches the display through that pointer. A frame
 * goes through Draw and then Present, or through DrawAndPresent. Once the display is lost, Close
 * is skipped.
 */
#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/render/gl/handle.h"
#include "engine/render/renderer.h"

namespace vellora {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
  // The override priority beats an SDL_VIDEODRIVER set in the environment, and the plain hint
  // below cannot displace it.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __linux__
  // Wayland's library prints a complaint of its own when it is tried where it cannot be.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
  // SDL by default asks the window manager to switch compositing off for its window; "0" leaves it
  // on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// With no desktop SDL falls back on a driver that shows nothing, and the game would run unseen.
bool IsUnseen() {
  // Needs the video started, as the driver's name is null before that. A driver named in
  // SDL_VIDEODRIVER was chosen on purpose, so it passes.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Display::Display(const DisplayOptions& options) : _offscreen(options.offscreen) {
  CatchBrokenConnection(true);
  try {
    StartVideo(_offscreen);
    Open(options);
  } catch (...) {
    CatchBrokenConnection(false);
    // The destructor does not run when the constructor throws, so whatever was opened is closed
    // here.
    if (!IsLost()) Close();
    throw;
  }
  CatchBrokenConnection(false);
  _open = this;
}

Display::~Display() {
  // Cleared first, so that Capture finds no display while this one closes.
  _open = nullptr;
  if (!IsLost()) Close();
}

void Display::Open(const DisplayOptions& options) {
  if (!_offscreen && IsUnseen()) throw std::runtime_error("there is no display to open a window on");

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Nothing is ever swapped onto a screen that nobody sees.
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, _offscreen ? 0 : 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen && !_offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The desktop may go at any moment, in the driver's set-up too, which is long.
  WatchConnection();
  GuardDriver(true);
  if (!IsLost()) {
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
  }
  if (_window && !IsLost()) _context = SDL_GL_CreateContext(_window);
  GuardDriver(false);
  if (IsLost()) throw std::runtime_error("the display went away while the window was being opened");
  // A window that could not be made ends here too, since no context is tried without one. The lost
  // display is ruled out first, so that the driver is not blamed for it.
  if (!_context) Fail("the graphics driver does not offer OpenGL ES 3");

  // A window asked for below the smallest size may keep its own: 400 x 300 gives a minimum of 400
  // x 270.
  SDL_SetWindowMinimumSize(_window, std::min(kSmallestWidth, options.width), std::min(kSmallestHeight, options.height));
  // Best is to wait for the monitor only when the frame is on time.
  if (_offscreen) {
    // An interval of -1 asks for adaptive sync, which swaps at once when a frame is late; where it
    // is refused, 1 waits for every refresh.
    SDL_GL_SetSwapInterval(0);
  } else if (SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(1);
  }
}

void Display::Close() {
  gl::Handle::ForgetAll();
  // The context goes before its window, and the window before the video. Either may be null after
  // an opening that failed part way.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Display::Width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(_window, &width, nullptr);
  return width;
}

int Display::Height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(_window, nullptr, &height);
  return height;
}

void Display::Draw() { Renderer::Draw(Width(), Height()); }

void Display::DrawAndPresent() {
  if (Renderer::DrawAhead(Width(), Height())) Present();
}

double Display::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (_offscreen || SDL_GetWindowDisplayMode(_window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Display::Present() {
  if (_offscreen) {
    // With no swap to end the frame, this blocks until the driver has carried out all the drawing.
    glFinish();
  } else {
    SDL_GL_SwapWindow(_window);
  }
}

std::optional<Bitmap> Display::Capture() {
  if (!_open) return {};
  // Drawn afresh because a swap leaves the back buffer's contents undefined.
  _open->Draw();
  return _open->ReadBack();
}

Bitmap Display::ReadBack() const { return ReadScreen(Width(), Height()); }

Bitmap Display::ReadScreen(int width, int height) {
  Bitmap picture(width, height);
  // Reads the window's own framebuffer and leaves it bound, so code in the middle of drawing to a
  // texture must bind its own again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  const auto row = [&](int y) { return picture.pixels.begin() + ptrdiff_t{4} * y * picture.width; };
  // OpenGL gives the bottom row first and Bitmap keeps the top row first. With 5 rows, 0 swaps
  // with 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
  // Blending can leave any alpha in the framebuffer, which would make a saved picture see-through.
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  return picture;
}

}  // namespace vellora
