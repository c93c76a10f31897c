/*
 * Turns a list of joysticks into text, one block of lines per stick under a heading that counts
 * them; without support, a single sentence takes the place of it all and the list is not read.
 */
#include "shell/JoystickReport.h"

namespace grallow {

using namespace irr;

std::string joystickReport(bool supportEnabled, const core::array<SJoystickInfo>& joysticks) {
    if (!supportEnabled)
        return "Joystick support is not enabled.\n";
    std::string out = "Joystick support is enabled and " + std::to_string(joysticks.size()) +
                      " joystick(s) are present.\n";
    for (u32 j = 0; j < joysticks.size(); ++j) {
        const SJoystickInfo& info = joysticks[j];
        // The hat has three outcomes: a value that says neither present nor absent is printed as
        // unknown.
        const char* hat = info.PovHat == SJoystickInfo::POV_HAT_PRESENT  ? "present"
                          : info.PovHat == SJoystickInfo::POV_HAT_ABSENT ? "absent"
                                                                         : "unknown";
        out += "Joystick " + std::to_string(j) + ":\n";
        out += std::string("\tName: '") + info.Name.c_str() + "'\n";
        out += "\tAxes: " + std::to_string(info.Axes) + "\n";
        out += "\tButtons: " + std::to_string(info.Buttons) + "\n";
        out += std::string("\tHat is: ") + hat + "\n";
    }
    return out;
}

} // namespace grallow
