// Xlib's way with a broken connection to the X server is to print a line and end the process at once, from inside
// whatever call found the break: in the middle of a frame, with every object alive, whose destructors then run in
// no good order. Here it is asked to carry on instead, so that the game can quit as it would from the window's close.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <mutex>
#include <string_view>

#include "engine/render/display.h"

namespace vellora {
namespace {

constexpr std::string_view kGoneLine = "vellora: the display went away while the window was being opened\n";

// The connection of the game's windows, once it is known.
std::atomic<::Display*> watched = nullptr;
std::atomic<bool> opening = false;
// Xlib's reader aborts when it finds the answers cut short.
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGABRT};
struct sigaction faultsBefore[std::size(kFaults)];

[[noreturn]] void EndForGoneDisplay() {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kGoneLine.data(), kGoneLine.size());
  _exit(1);
}

// The game says it in a line of its own once the connection is watched. A break before that, while the window is
// being opened, ends the process at once: nothing of the game is on the connection yet, and Xlib's own exit would run
// destructors under the driver's feet. Any other connection, such as a message box's, ends as Xlib has it.
int OnConnectionBroken(::Display* display) {
  if (display != watched && opening) EndForGoneDisplay();
  return 0;
}

// A request that the server refused, such as one for a window that has just gone, costs that request only.
int OnRequestRefused(::Display*, XErrorEvent*) { return 0; }

bool IsBroken(::Display* display) {
  pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN | POLLRDHUP, .revents = 0};
  return poll(&connection, 1, 0) > 0 && (connection.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)) != 0;
}

// The driver reads the answers of a server that has gone as if they had come, and faults. That is the desktop going
// away, and the game ends as it does when there is none. Any other fault is left to end the program as it would have.
void OnDriverFault(int signal) {
  ::Display* display = watched;
  if (display && IsBroken(display)) EndForGoneDisplay();
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    if (kFaults[i] == signal) sigaction(signal, &faultsBefore[i], nullptr);
  }
}

}  // namespace

void Display::CatchBrokenConnection(bool isOpening) {
  opening = isOpening;
  if (!isOpening) return;
  XSetIOErrorHandler(OnConnectionBroken);
  XSetErrorHandler(OnRequestRefused);
}

void Display::WatchConnection() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  // Again, in case the video's start set handlers of its own.
  CatchBrokenConnection(true);
  // SDL holds the connection and hands it out only for a window; one that asks nothing of the driver will do.
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  const bool known = probe && SDL_GetWindowWMInfo(probe, &info) && info.subsystem == SDL_SYSWM_X11;
  if (known) {
    // Once this returns, every later call on the connection returns at once.
    XSetIOErrorExitHandler(
        info.info.x11.display, [](::Display*, void* lost) { *static_cast<bool*>(lost) = true; }, &_lost);
    watched = info.info.x11.display;
  }
  if (probe) SDL_DestroyWindow(probe);
}

// A server that has gone is seen on the connection before a call finds it out, and the window's events are not read
// from it any more: SDL would take a half-read answer for an event.
bool Display::IsLost() const {
  ::Display* display = watched;
  return _lost || (display && IsBroken(display));
}

void Display::GuardDriver(bool on) {
  if (!watched) return;
  for (size_t i = 0; i < std::size(kFaults); ++i) {
    if (on) {
      struct sigaction action {};
      action.sa_handler = OnDriverFault;
      sigemptyset(&action.sa_mask);
      sigaction(kFaults[i], &action, &faultsBefore[i]);
    } else {
      sigaction(kFaults[i], &faultsBefore[i], nullptr);
    }
  }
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
