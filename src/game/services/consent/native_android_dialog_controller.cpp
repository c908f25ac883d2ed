/*
 * Shows message and confirmation dialogs through MessageBox and passes the player's answer to the
 * caller's callback. The callback waits in a static slot between the showing and the matching
 * close handler, which empties the slot as it calls.
 */
#include "game/services/consent/native_android_dialog_controller.h"

#include <utility>

#include "engine/io/message_box.h"

namespace vellora {

void NativeAndroidDialogController::ShowNativeAndroidMessageDialog(const std::string& title,
                                                                   const std::string& contents,
                                                                   std::function<void()> onMessageDialogClose) {
  OnMessageDialogClose = std::move(onMessageDialogClose);
  MessageBox{title, contents, {"OK"}}.Show(OnNativeMessageDialogClose);
}

void NativeAndroidDialogController::ShowNativeConfirmDialog(const std::string& title, const std::string& contents,
                                                            std::function<void(bool)> onDialogClose,
                                                            const std::string& yesButtonText,
                                                            const std::string& noButtonText) {
  OnConfirmDialogClose = std::move(onDialogClose);
  // The order carries the answer: "yes" stands at index 1, the value of kYes that the close
  // handler compares with. Swapping the two would reverse it.
  MessageBox{title, contents, {noButtonText, yesButtonText}}.Show(OnNativeConfirmDialogClose);
}

void NativeAndroidDialogController::OnNativeMessageDialogClose(int) {
  // The slot is emptied before the call, so a listener may show another message dialog without
  // losing the new callback.
  if (const auto listener = std::exchange(OnMessageDialogClose, {})) listener();
}

void NativeAndroidDialogController::OnNativeConfirmDialogClose(int state) {
  if (const auto listener = std::exchange(OnConfirmDialogClose, {})) listener(state == kYes);
}

}  // namespace vellora
