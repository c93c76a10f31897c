#pragma once
// The music of the menus: it starts with the start menu and is stopped, and
// its handle given up, when the match is built.
#include "sound/SoundEngine.h"

namespace grallow {

// Starts the menu music on the process-wide engine; the handle may be null.
sound::Sound* startMenuMusic();
// Stops the music started by startMenuMusic and lets its handle go.
void stopMenuMusic(sound::Sound*& music);

} // namespace grallow
