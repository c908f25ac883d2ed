// How a board of days comes and goes: it slides sideways while it and its page fade.
#pragma once

#include "game/screens/common/widgets_fwd.h"

namespace vellora {

inline constexpr float kBoardSlideSeconds = 0.75f;

// The board takes taps once it has arrived.
void SlideBoardIn(ui::Group& page, ui::Group& board);
void SlideBoardOut(ui::Group& page, ui::Group& board);

}  // namespace vellora
