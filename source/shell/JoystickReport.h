#pragma once
// The joystick report the game prints on standard output at start-up.
#include <irrlicht.h>

#include <string>

namespace grallow {

std::string joystickReport(bool supportEnabled, const irr::core::array<irr::SJoystickInfo>& joysticks);

} // namespace grallow
