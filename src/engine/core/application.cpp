/*
 * Keeps the window size, version, focus and quit state of the running program in one file-local
 * record that the functions below read and write. Quitting only raises a flag that others poll
 * through IsQuitting. A change of focus also goes out to the components and, when focus is lost,
 * to the stored settings.
 */
#include "engine/core/application.h"

#include "engine/core/lifecycle.h"
#include "engine/io/stored_settings.h"

namespace vellora {
namespace {

struct State {
  glm::ivec2 screen{Screen::kReferenceWidth, Screen::kReferenceHeight};
  std::string version;
  std::string failure;
  bool focused = true;
  bool quitting = false;
} state;

}  // namespace

int Screen::Width() { return state.screen.x; }
int Screen::Height() { return state.screen.y; }
// Never below one pixel, so a minimised window's 0x0 becomes 1x1 and ratios of the two sides stay
// finite.
void Screen::SetSize(int width, int height) { state.screen = {std::max(width, 1), std::max(height, 1)}; }

const std::string& Application::Version() { return state.version; }
void Application::SetVersion(std::string version) { state.version = std::move(version); }

bool Application::HasFocus() { return state.focused; }

void Application::SetFocus(bool focused) {
  if (std::exchange(state.focused, focused) == focused) return;
  Lifecycle::NotifyAll([focused](Component& component) { component.OnFocus(focused); });
  // After the hooks, so that settings changed in OnFocus(false) are stored too.
  if (!focused) StoredSettings::Store();
}

void Application::Quit() { state.quitting = true; }

void Application::Fail(std::string message) {
  // The first message wins; later failures are often only consequences of it.
  if (state.failure.empty()) state.failure = std::move(message);
  Quit();
}

bool Application::IsQuitting() { return state.quitting; }
const std::string& Application::Failure() { return state.failure; }
void Application::Reset() { state = {}; }

}  // namespace vellora
