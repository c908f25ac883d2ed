/*
 * Moves a board sideways over 300 units while the board and its page fade together. Both
 * directions share Slide, which locks the board: coming in starts at -300 and transparent, and
 * going out carries on to 300 and leaves the board locked.
 */
#include "game/rewards/calendar/board_slide.h"

#include "engine/core/tween.h"
#include "engine/ui/widgets.h"

namespace vellora {
namespace {

constexpr float kSlideDistance = 300;

Tween Slide(ui::Group& page, ui::Group& board, float x, float alpha) {
  // Ends tweens still running on either group, so that two slides never pull at the same position
  // and alpha.
  Tween::KillAll(page);
  Tween::KillAll(board);
  board.SetInteractable(false);
  Tween::Fade(&page, alpha, kBoardSlideSeconds).Ease(Ease::OutQuart);
  Tween::Fade(&board, alpha, kBoardSlideSeconds).Ease(Ease::OutQuart);
  return Tween::LocalMoveX(board, x, kBoardSlideSeconds).Ease(Ease::OutQuart);
}

}  // namespace

void SlideBoardIn(ui::Group& page, ui::Group& board) {
  page.SetAlpha(0);
  board.SetAlpha(0);
  board.Owner().SetLocalX(-kSlideDistance);
  Slide(page, board, 0, 1).OnComplete([&board] { board.SetInteractable(true); });
}

void SlideBoardOut(ui::Group& page, ui::Group& board) { Slide(page, board, kSlideDistance, 0); }

}  // namespace vellora
