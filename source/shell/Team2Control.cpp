/*
 * Turns the choice for team 2 and the presence of a joystick into a yes or no for the computer,
 * and into the matching start-up line.
 */
#include "shell/Team2Control.h"

namespace grallow {

// Only automatic depends on the joystick: without one it gives true, with one false. Choosing cpu
// gives true either way, and every other choice gives false, even joystick with none connected.
bool computerPlaysTeam2(Team2Choice choice, bool joystickPresent) {
    return choice == Team2Choice::cpu || (choice == Team2Choice::automatic && !joystickPresent);
}

std::string team2Line(Team2Choice choice, bool joystickPresent) {
    switch (choice) {
    case Team2Choice::automatic:
        return joystickPresent ? "team 2 (Red) plays on joystick 0"
                               : "team 2 (Red) is played by the computer: no joystick found";
    case Team2Choice::cpu:
        return "team 2 (Red) is played by the computer";
    case Team2Choice::joystick:
        return joystickPresent ? "team 2 (Red) plays on joystick 0"
                               : "team 2 (Red) plays on joystick 0, which is not there: it stands idle";
    case Team2Choice::pad:
        return "team 2 (Red) plays on a game pad; the computer plays it while none is there";
    case Team2Choice::keyboard:
        return "team 2 (Red) plays on the keyboard: W, A, S, D run, F, G, H act; "
               "team 1 (Blue) runs on the arrows and acts on J, K, L";
    case Team2Choice::none:
        return "team 2 (Red) is not played by the computer (--team2 none)";
    }
    // Reached only by a value outside the cases above, and gives an empty line.
    return {};
}

} // namespace grallow
