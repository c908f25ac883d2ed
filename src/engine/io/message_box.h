// The desktop's own message and yes/no boxes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vellora {

struct MessageBox {
  static constexpr int kDismissed = -1;
  using Presenter = std::function<int(const MessageBox&)>;

  // Shows the box after this frame; `onClosed` gets the index of the button, or kDismissed.
  void Show(std::function<void(int button)> onClosed) const;
  // Shows the box at once and waits for it to close; for when no frame is to follow.
  int ShowNow() const;
  // Replaces the desktop's boxes, for runs without one. An empty presenter restores them.
  static void SetPresenter(Presenter presenter);

  std::string title;
  std::string text;
  std::vector<std::string> buttons;
  bool isError = false;
};

}  // namespace vellora
