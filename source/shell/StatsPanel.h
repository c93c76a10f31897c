#pragma once
// A box with a title line over the match's figures: the half-time break
// shows it over the pitch, and the result screen under its buttons.
#include <irrlicht.h>

#include <string>

#include "shell/MatchScene.h"

namespace grallow {

// Where the box lies: the middle of the window, over the pitch.
inline const irr::core::rect<irr::s32> statsPanelArea(440, 200, 840, 380);

// Adds the box at `area` to `gui`: the title, then the table.
irr::gui::IGUIElement* addStatsPanel(irr::gui::IGUIEnvironment* gui, const irr::core::rect<irr::s32>& area,
                                     const std::wstring& title, const MatchStats& stats);

// "Half-time  Red 1 - 1 Blue" or "Full time  Red 1 - 2 Blue".
std::wstring periodTitle(const Match& m);

// Shows the box during the half-time break and takes it away after.
void showHalfTimePanel(ShownMatch& m);

} // namespace grallow
