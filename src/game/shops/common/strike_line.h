// A line that stays drawn across the text of its parent.
#pragma once

#include "engine/ui/widget.h"

namespace vellora {

class StrikeLine : public ui::Widget {
 public:
  void Arrange() override { GetRect().SetSize({GetRect().Parent()->Extent().x - kShortBy, kThickness}); }

 private:
  static constexpr float kShortBy = 15;
  static constexpr float kThickness = 3;
};

}  // namespace vellora
