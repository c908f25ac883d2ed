/*
 * Shows a message box through SDL, or through the replacement presenter when one is set. Show
 * copies the box into a task for the main thread, which calls ShowNow and then passes the result
 * to the callback. ShowNow blocks until it has an answer.
 */
#include "engine/io/message_box.h"

#include <SDL.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/threads.h"

namespace vellora {
namespace {

MessageBox::Presenter replacement;

int PresentOnDesktop(const MessageBox& box) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (const std::string& caption : box.buttons) {
    // Only the first button finds the list empty, so Return presses that one. Each id is the
    // button's index, which is what the caller gets back.
    const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    buttons.push_back({flags, static_cast<int>(buttons.size()), caption.c_str()});
  }
  const SDL_MessageBoxData data{.flags = box.isError ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                                .window = SDL_GetKeyboardFocus(),
                                .title = box.title.c_str(),
                                .message = box.text.c_str(),
                                .numbuttons = static_cast<int>(buttons.size()),
                                .buttons = buttons.data(),
                                .colorScheme = nullptr};
  int pressed = MessageBox::kDismissed;
  if (SDL_ShowMessageBox(&data, &pressed) == 0) return pressed;
  // Such as on an X server without fonts.
  Log::Warning("the message box \"{}\" could not be shown: {}", box.title, SDL_GetError());
  return MessageBox::kDismissed;
}

}  // namespace

void MessageBox::Show(std::function<void(int)> onClosed) const {
  // The task runs after Show has returned, so it holds its own copy of the box.
  MainThread::Post([box = *this, onClosed = std::move(onClosed)] {
    const int pressed = box.ShowNow();
    if (onClosed) onClosed(pressed);
  });
}

int MessageBox::ShowNow() const { return replacement ? replacement(*this) : PresentOnDesktop(*this); }

void MessageBox::SetPresenter(Presenter presenter) { replacement = std::move(presenter); }

}  // namespace vellora
