#pragma once
// Hands the computer's input to the game the way the devices do: as key
// events for team 1 and as a joystick 0 event for team 2.
#include <irrlicht.h>

#include "cpu/PadInput.h"

namespace grallow::cpu {

void postInput(irr::IEventReceiver& receiver, int team, const PadInput& in);

} // namespace grallow::cpu
