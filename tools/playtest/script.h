// The language of scripted play: one command a line, "#" starts a comment.
#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/player.h"

namespace vellora {

// Runs the lines as they come, until the input ends or the game quits. A failure is thrown as PlayFailure, with the
// line and the texts on screen.
void RunScript(Player& player, std::istream& script);
void RunScript(Player& player, std::string_view script);

}  // namespace vellora
