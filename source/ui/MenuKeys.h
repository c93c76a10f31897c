#pragma once
// The menus by keyboard: the arrows move between the controls of a screen
// and change the focused one, Escape goes back; and drop-down lists drawn
// opaque, so that an open list hides what lies under it.
#include <irrlicht.h>

namespace grallow {

// Answers a key press in the menus.  Up and Down move the focus through the
// screen's controls in reading order, wrapping at the ends (while a question
// is open, through its answers only).  Left and Right step a focused list or
// scroll bar, which then reports its change as a mouse choice would, and
// move on from a button as Up and Down do; a focused edit box keeps them for
// its cursor, as it keeps the keys typed into it.  Escape closes an open
// drop-down list, else the window on top (a question is answered No), else
// clicks the button that takes the screen back.  An open list keeps the
// other keys, and Enter is left to the engine, whose buttons click and check
// boxes toggle on it.  True when the event was used and must go no further.
bool menuKeyEvent(irr::gui::IGUIEnvironment* gui, const irr::SEvent& event);

// The control holding the focus: the focused element or the nearest one
// above it that takes the focus (a list's own button is its list's); null
// when there is none.
irr::gui::IGUIElement* focusedControl(irr::gui::IGUIElement* focus);

// The mouse and the keys share one focus: the control under the pointer
// takes it, so the frame the keys move is where the mouse is.  Never uses
// the event up.
bool followHover(irr::gui::IGUIEnvironment* gui, const irr::SEvent& event);

// Focuses the screen's first control, so that Enter at once presses it.
void focusFirst(irr::gui::IGUIEnvironment* gui);

// Gives full alpha, keeping the hue, to the skin colours a drop-down list,
// its entries and its scroll bar are drawn with.  Buttons and other panes
// share those colours and turn opaque too.
void makeListsOpaque(irr::gui::IGUISkin* skin);

} // namespace grallow
