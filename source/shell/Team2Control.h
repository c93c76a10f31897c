#pragma once
// Who plays team 2: the computer, a person on a game pad, on joystick 0 or
// on the keyboard beside team 1's, or nobody.
#include <string>

#include "input/TeamChoices.h"

namespace grallow {


// Whether the computer takes team 2: asked for, or chosen because no
// joystick is there to play it.
bool computerPlaysTeam2(Team2Choice choice, bool joystickPresent);

// The one line the game says at start about who plays team 2.
std::string team2Line(Team2Choice choice, bool joystickPresent);

} // namespace grallow
