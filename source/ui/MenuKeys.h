#pragma once
// The menus by keyboard: the arrows move between the controls of a screen
// and change the focused one, Escape goes back; and drop-down lists drawn
// opaque, so that an open list hides what lies under it.
#include <irrlicht.h>

namespace grallow {

// Answers a key press in the menus.  Up and Down move the focus through the
// screen's controls in reading order, wrapping at the ends; Left and Right
// step a focused list or scroll bar, which then reports its change as a
// mouse choice would; Escape clicks the screen's Back button, or closes an
// open drop-down list.  An open list keeps the other keys, and Enter is left
// to the engine, whose buttons click and check boxes toggle on it.  True when
// the event was used and must go no further.
bool menuKeyEvent(irr::gui::IGUIEnvironment* gui, const irr::SEvent& event);

// Focuses the screen's first control, so that Enter at once presses it.
void focusFirst(irr::gui::IGUIEnvironment* gui);

// Gives full alpha, keeping the hue, to the skin colours a drop-down list,
// its entries and its scroll bar are drawn with.  Buttons and other panes
// share those colours and turn opaque too.
void makeListsOpaque(irr::gui::IGUISkin* skin);

} // namespace grallow
