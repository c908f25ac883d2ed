/*
 * Drains SDL's event queue and turns the events it knows into calls on Input, Screen and
 * Application. PollWindow hands them to OnEvent in the order they come, and OnEvent passes them on
 * by kind. Positions come in measured from the top left and go out as pixels from the bottom left.
 * No state is kept here.
 */
#include <SDL.h>

#include "engine/core/application.h"
#include "engine/input/input.h"

namespace vellora::Input {
namespace {

// From a share of the window, measured from its top left.
Vec2 ToPixels(float across, float down) { return Screen::Size() * Vec2(across, 1 - down); }

// Window units can differ from drawable pixels, so the position goes through a share of the
// window. With a window of 800 by 600 and a screen of 1600 by 1200, the point (200, 150) is the
// share (0.25, 0.25) and becomes the pixel (400, 900).
Vec2 MouseToPixels(Uint32 windowId, int x, int y) {
  int width = Screen::Width(), height = Screen::Height();
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
  const Vec2 share = Vec2(x, y) / Vec2(width, height);
  return ToPixels(share.x, share.y);
}

void OnFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // A touch pad reports fingers too, but it is a mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT || finger.touchId == SDL_MOUSE_TOUCHID) return;
  SetHasTouchDevice(true);
  // The remainder keeps touch ids below those of the mouse and the key fingers: 1003 becomes 3.
  // The unsigned cast keeps it from being negative.
  FeedFinger(static_cast<int>(static_cast<Uint64>(finger.fingerId) % kMouseFinger), phase,
             ToPixels(finger.x, finger.y));
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
  // SDL also makes mouse events out of touches; those fingers already come through OnFinger and
  // would count twice.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const TouchPhase phase = button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended;
  FeedFinger(kMouseFinger, phase, MouseToPixels(button.windowID, button.x, button.y));
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int width = 0, height = 0;
      SDL_GL_GetDrawableSize(SDL_GetWindowFromID(event.windowID), &width, &height);
      return Screen::SetSize(width, height);
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      // A key or finger let go while the window is out of focus may never be reported, so all are
      // released now.
      ReleaseAll();
      return Application::SetFocus(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocus(true);
    default:
      return;
  }
}

void OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The system's back button is passed on as Escape, so that BackPressed and the back key's
      // claims see it.
      return FeedKey(event.key.keysym.sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(event.key.keysym.sym),
                     event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return FeedText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return FeedMouseMove(MouseToPixels(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return OnFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return OnFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return OnFinger(event.tfinger, TouchPhase::Ended);
    default:
      return;
  }
}

}  // namespace

bool IsKeyName(std::string_view name) { return SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN; }

void PollWindow() {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

}  // namespace vellora::Input
