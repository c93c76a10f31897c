#pragma once
// What of a menu's events and state asks for the menu to be drawn again:
// the menu's own receiver shows it every event it gets.
#include <irrlicht.h>

namespace grallow {

class MenuActivity {
public:
    // Keys, the pointer, the wheel and the screens' own events (hover,
    // focus, clicks) change what a menu shows.  The engine's log lines do
    // not, nor joystick 0's state, which the engine sends on every look
    // whether it changed or not (the menus read pads as keys).
    void saw(const irr::SEvent& event);
    // Whether such an event came since the last call.
    bool takeFresh();
    // A mouse button is down, as the last pointer event said.
    bool buttonHeld() const { return buttons_ != 0; }

private:
    bool fresh_ = false;
    irr::u32 buttons_ = 0;
};

// An edit box holds the focus: its cursor blinks.
bool cursorBlinks(irr::gui::IGUIEnvironment* gui);

} // namespace grallow
