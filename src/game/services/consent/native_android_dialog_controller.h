// Shows the platform's own message and confirmation dialogs. Each kind holds one callback at a time.
#pragma once

#include <functional>
#include <string>

namespace vellora {

class NativeAndroidDialogController {
 public:
  static constexpr int kYes = 1;

  static void ShowNativeAndroidMessageDialog(const std::string& title, const std::string& contents,
                                             std::function<void()> onMessageDialogClose);
  static void ShowNativeConfirmDialog(const std::string& title, const std::string& contents,
                                      std::function<void(bool yes)> onDialogClose,
                                      const std::string& yesButtonText = "Yes", const std::string& noButtonText = "No");

  static void OnNativeMessageDialogClose(int state);
  static void OnNativeConfirmDialogClose(int state);

 private:
  static inline std::function<void()> OnMessageDialogClose;
  static inline std::function<void(bool)> OnConfirmDialogClose;
};

}  // namespace vellora
