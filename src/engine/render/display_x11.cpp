// Xlib's way with a broken connection to the X server is to print a line and end the process at once, from inside
// whatever call found the break: in the middle of a frame, with every object alive, whose destructors then run in
// no good order. Here it is asked to carry on instead, so that the game can quit as it would from the window's close.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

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

}  // namespace vellora
