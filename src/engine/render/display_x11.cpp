// Xlib's way with a broken connection to the X server is to print a line and end the process at once, from inside
// whatever call found the break: in the middle of a frame, with every object alive, whose destructors then run in
// no good order. Here it is asked to carry on instead, so that the game can quit as it would from the window's close.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <mutex>

#include "engine/render/display.h"

namespace vellora {

void Display::WatchConnection() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // The game says it in a line of its own.
  XSetIOErrorHandler([](::Display*) { return 0; });
  // Once this returns, every later call on the connection returns at once.
  XSetIOErrorExitHandler(
      info.info.x11.display, [](::Display*, void* lost) { *static_cast<bool*>(lost) = true; }, &_lost);
}

namespace {

struct Geometry {
  Drawable drawable = 0;
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
};

std::mutex geometryMutex;
Geometry lastGeometry;

}  // namespace

}  // namespace vellora

// The software driver asks the X server for the window's size after every swap, to fit its buffers to it. Once the
// connection has broken that call fails, and the driver takes the size from the answer that never came: whatever its
// memory held. It then draws the frame that is still in flight into buffers of a size it made up, and its drawing
// threads write past their ends. So the program, which exports this name in place of Xlib's (CMakeLists.txt), answers
// for a server that has gone with the size that it last gave for the same drawable: nothing is resized, and the
// frames in flight are drawn where they were meant to be, to be shown nowhere.
extern "C" Status XGetGeometry(::Display* display, Drawable drawable, Window* root, int* x, int* y, unsigned* width,
                               unsigned* height, unsigned* border, unsigned* depth) {
  using Real = Status (*)(::Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XGetGeometry"));
  vellora::Geometry answer{.drawable = drawable};
  const Status status = real ? real(display, drawable, &answer.root, &answer.x, &answer.y, &answer.width,
                                    &answer.height, &answer.border, &answer.depth)
                             : 0;
  {
    const std::lock_guard lock(vellora::geometryMutex);
    if (status != 0) {
      vellora::lastGeometry = answer;
    } else if (vellora::lastGeometry.drawable == drawable) {
      answer = vellora::lastGeometry;
    }
  }
  *root = answer.root;
  *x = answer.x;
  *y = answer.y;
  *width = answer.width;
  *height = answer.height;
  *border = answer.border;
  *depth = answer.depth;
  return status;
}
