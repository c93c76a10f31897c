#pragma once
// The keyboard's focus made visible: the engine draws a focused button,
// check box or scroll bar exactly as the others, so a player moving through
// a screen by keys or pad would move blind.
#include <irrlicht.h>

#include <optional>

namespace grallow {

// How far the frame stands out round the focused control, and how thick it is.
inline constexpr irr::s32 focusFrameMargin = 3, focusFrameWidth = 3;
// A warm yellow that none of the menus' pictures or controls use.
inline constexpr irr::u32 focusFrameColour = 0xffffc81e;

// Where the frame goes on this screen: round the control holding the focus,
// when one is shown.
std::optional<irr::core::rect<irr::s32>> focusFrameArea(irr::gui::IGUIEnvironment* gui);

// Draws the frame over the screen; call after the screen is drawn.
void drawFocusFrame(irr::gui::IGUIEnvironment* gui, irr::video::IVideoDriver* driver);

} // namespace grallow
