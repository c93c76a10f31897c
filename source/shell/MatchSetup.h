#pragma once
// Building a match's scene from what the menus chose, and its opening sounds.
#include <irrlicht.h>

#include <memory>

#include "match/Match.h"
#include "pitch/GameMode.h"

namespace grallow {

// Builds the match scene on `device` for `mode` on catalogue ground
// `stadiumselect` (which must be in the catalogue), played by `rules`.
// Players, labels, ball, camera, sky and the on-screen boxes are created;
// nothing is played yet.
std::unique_ptr<Match> buildMatch(irr::IrrlichtDevice* device, gamemode mode, unsigned stadiumselect, Rules rules);

// The ambience loop and the opening whistle.
void startMatchSounds();

} // namespace grallow
