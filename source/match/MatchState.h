#pragma once
// Every variable of a running match, with its name and initial value.  The
// struct is plain data: the frame's functions receive the fields they need
// by reference and change them in place, so a later call of the same frame
// sees an earlier call's change.
#include <irrlicht.h>

namespace grallow {

using irr::f32;
using irr::u32;
using irr::core::vector3df;

// Players run this many world units per second.
inline constexpr f32 MOVEMENT_SPEED = 200.0f;

struct MatchState {
    // Selection and possession.
    int selectedplayer = 0;
    int selectedplayer2 = 0;
    int pressedby = 1;

    // Restart flags: while any of the first nine is set, play waits for a restart.
    bool goalguard = true;
    bool t1throwinguard = false;
    bool t2throwinguard = false;
    bool upthrowinguard = false;
    bool downthrowinguard = false;
    bool leftout = false;
    bool rightout = false;
    bool upleftcorner = false;
    bool downleftcorner = false;
    bool uprightcorner = false;
    bool downrightcorner = false;

    // Goal celebrations.
    bool t1scored = false;
    bool t2scored = false;
    bool showpart2 = false;
    u32 t1showtime = 0;
    u32 t2showtime = 0;

    // Direction control rests while the timer has not passed these.
    u32 passtime1 = 0;
    u32 passtime2 = 0;

    // Scores and street-mode corner counts.
    int t1score = 0;
    int t2score = 0;
    int t1cornercount = 0;
    int t2cornercount = 0;

    // Match clock digits: tens and units of minutes, tens and units of seconds.
    int minute1 = 0;
    int minute2 = 0;
    int second1 = 0;
    int second2 = 0;

    // Working copies, read from the players and the ball at the start of
    // each tick and written back at its end; and the actions' scratch vectors.
    vector3df nodePosition;
    vector3df nodePosition2;
    vector3df ballPosition;
    vector3df newballPosition;
    vector3df oldballPosition;
    vector3df node2Position;
    vector3df node2Position2;

    // Match time of this tick and the last, the tick's length in seconds,
    // and the clock's last second.
    u32 now = 0;
    u32 then = 0;
    f32 frameDeltaTime = 0;
    u32 timekeeper = 0;

    // Camera view (0 broadcast, 1 follow) and the once-per-press flags of
    // the camera key and of both teams' S, A and D buttons.
    int camera = 0;
    bool pressedcam = false;
    bool presseds = false, presseda = false, pressedd = false;
    bool presseds2 = false, presseda2 = false, pressedd2 = false;
};

} // namespace grallow
