#pragma once
// Building a match's scene from what the menus chose, and its opening sounds.
#include <irrlicht.h>

#include <memory>

#include "shell/MatchScene.h"
#include "pitch/GameMode.h"
#include "sound/SoundEngine.h"

namespace grallow {

// Sets `m` up, without any engine, for `mode` on catalogue ground
// `stadiumselect` (which must be in the catalogue), played by `rules`:
// the squads at their kick-off places, the clock at 0.
void setUpMatch(Match& m, gamemode mode, unsigned stadiumselect, Rules rules);

// Sets up the match and builds its scene on `device` for `mode` on catalogue ground
// `stadiumselect` (which must be in the catalogue), played by `rules`.
// Players, labels, ball, camera, sky and the on-screen boxes are created;
// nothing is played yet.
std::unique_ptr<ShownMatch> buildMatch(irr::IrrlichtDevice* device, gamemode mode, unsigned stadiumselect, Rules rules);

// Frees the match and everything its scene put into the engine: the nodes
// and every GUI element (the match's texts and whatever lies over them).
// The meshes and pictures stay in the engine's caches for the next match.
void freeMatch(std::unique_ptr<ShownMatch>& match);

// Starts the ambience loop and blows the opening whistle.  Returns the
// ambience, for the caller to stop when the match ends (null when it could
// not be played).
[[nodiscard]] sound::Sound* startMatchSounds();

} // namespace grallow
