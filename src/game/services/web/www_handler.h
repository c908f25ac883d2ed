// Downloads pictures into images. Addresses come from outside, so bytes and dimensions are bounded.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace vellora {

namespace ui {
class Image;
}

class WWWHandler : public Component {
 public:
  enum class Result { Shown, NotAPicture, NothingCame };

  static inline Ref<WWWHandler> _this;

  void LoadUrlToImage(const std::string& url, Ref<ui::Image> image);
  // The image keeps its old picture unless the result is Shown.
  static Routine LoadImageAsync(std::string url, Ref<ui::Image> image, std::function<void(Result)> onDone = {});
  // For an address from another player's record: it may not reach this machine or its network, unless it is on the
  // picture host that the player's own settings name.
  static Routine LoadOthersImageAsync(std::string url, Ref<ui::Image> image, std::function<void(Result)> onDone = {});

  void OnStarted() override;
};

}  // namespace vellora
