#pragma once
// A drawn frame of the match: as many ticks as the real time since the last
// frame asks for, then the scene written from the state.  The game and the
// headless simulator run the very same frame.
#include <irrlicht.h>

#include "input/KeyboardController.h"
#include "input/TeamController.h"
#include "replay/ReplayFeed.h"
#include "shell/GoalReplay.h"
#include "shell/MatchScene.h"

namespace grallow {

// Who plays each team, and the keyboard that also holds the camera key.
struct Controls {
    TeamController* teams[2];
    // The camera key's keyboard; none for a match nobody watches.
    KeyboardController* keyboard;
    // Keeps each tick's commands and hashes, when the match is recorded.
    ReplayRecorder* recorder = nullptr;
    // Keeps each tick's picture, for showing a goal again.
    PictureRing* poses = nullptr;
};

// A stall longer than this many ticks (the window inactive, the machine
// busy) plays only this many: the match slows down instead of spiralling.
inline constexpr irr::u32 maxTicksPerFrame = 25;

// Plays the ticks that `elapsedMs` more of real time ask for, each on the
// commands its controllers give just before it, and keeps what is left
// over for the next frame.  Returns the number of ticks played; the events
// of those ticks are in `m.events` until the next call.
irr::u32 runFrame(Match& m, Controls& controls, irr::u32 elapsedMs);

// Writes players, labels, ball, camera and texts into the scene, between
// the last two ticks as far as the time left over reaches, and plays the
// sounds the ticks asked for.
void writeScene(ShownMatch& m);

// Writes a pose of the match into the scene, seen from `camera`: the
// picture of a goal shown again.  The match is not touched.
void writePose(ShownMatch& m, const TickPicture& pose, const CameraView& camera);

// What a screen laid over the match draws over its GUI (the menus' focus).
using OverGui = void (*)(irr::gui::IGUIEnvironment*, irr::video::IVideoDriver*);

// Writes the scene and draws it with the GUI, then `overGui` when given.
void drawFrame(ShownMatch& m, OverGui overGui = nullptr);
// Draws the scene as it was last written.
void drawScene(ShownMatch& m, OverGui overGui = nullptr);

// Rewrites the window caption when the frame rate changed.
void updateCaption(ShownMatch& m, int fps);

} // namespace grallow
