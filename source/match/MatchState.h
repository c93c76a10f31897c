#pragma once
// Every variable of a running match, with its name and initial value.  The
// struct is plain data: the frame's functions receive the fields they need
// by reference and change them in place, so a later call of the same frame
// sees an earlier call's change.
#include <irrlicht.h>

#include "match/TeamState.h"

namespace grallow {

using irr::f32;
using irr::u32;
using irr::core::vector3df;

// Players run this many world units per second.
inline constexpr f32 MOVEMENT_SPEED = 200.0f;

// The two teams' own state, and the variables the two share.  The design's
// names for team 1's and team 2's variables stay as accessors into the two
// teams, so code that serves one team reads as the rules are told.
struct MatchState {
    TeamState teams[2];

    // Which side played the ball last: 1 or 2, 0 a selected player has just taken it.
    int pressedby = 1;

    // Restart flags: while any of these, or a team's own restart, is set,
    // play waits for a restart.
    bool goalguard = true;
    bool upthrowinguard = false;
    bool downthrowinguard = false;

    // The goal celebration's last phase.
    bool showpart2 = false;

    // Match clock digits: tens and units of minutes, tens and units of seconds.
    int minute1 = 0;
    int minute2 = 0;
    int second1 = 0;
    int second2 = 0;

    // The ball's working copy, read at the start of each tick and written
    // back at its end; the target of the last kick or pass, and where the
    // ball was kicked from.
    vector3df ballPosition;
    vector3df newballPosition;
    vector3df oldballPosition;

    // Match time of this tick and the last, the tick's length in seconds,
    // and the clock's last second.
    u32 now = 0;
    u32 then = 0;
    f32 frameDeltaTime = 0;
    u32 timekeeper = 0;

    // Camera view (0 broadcast, 1 follow) and the camera key's once-per-press flag.
    int camera = 0;
    bool pressedcam = false;

    TeamState& team(int t) { return teams[t - 1]; }
    const TeamState& team(int t) const { return teams[t - 1]; }

#define GRALLOW_TEAM_ALIAS(type, name, t, field) \
    type& name() { return teams[t].field; }      \
    const type& name() const { return teams[t].field; }
    GRALLOW_TEAM_ALIAS(int, selectedplayer, 0, selected)
    GRALLOW_TEAM_ALIAS(int, selectedplayer2, 1, selected)
    GRALLOW_TEAM_ALIAS(vector3df, nodePosition, 0, nodePosition)
    GRALLOW_TEAM_ALIAS(vector3df, nodePosition2, 1, nodePosition)
    GRALLOW_TEAM_ALIAS(vector3df, node2Position, 0, node2Position)
    GRALLOW_TEAM_ALIAS(vector3df, node2Position2, 1, node2Position)
    GRALLOW_TEAM_ALIAS(u32, passtime1, 0, passtime)
    GRALLOW_TEAM_ALIAS(u32, passtime2, 1, passtime)
    GRALLOW_TEAM_ALIAS(bool, presseds, 0, presseds)
    GRALLOW_TEAM_ALIAS(bool, presseda, 0, presseda)
    GRALLOW_TEAM_ALIAS(bool, pressedd, 0, pressedd)
    GRALLOW_TEAM_ALIAS(bool, presseds2, 1, presseds)
    GRALLOW_TEAM_ALIAS(bool, presseda2, 1, presseda)
    GRALLOW_TEAM_ALIAS(bool, pressedd2, 1, pressedd)
    GRALLOW_TEAM_ALIAS(bool, t1throwinguard, 0, throwinguard)
    GRALLOW_TEAM_ALIAS(bool, t2throwinguard, 1, throwinguard)
    // Team 1's goal kick is taken at the right end, team 2's at the left;
    // team 1's corners at the left end, team 2's at the right.
    GRALLOW_TEAM_ALIAS(bool, rightout, 0, goalkick)
    GRALLOW_TEAM_ALIAS(bool, leftout, 1, goalkick)
    GRALLOW_TEAM_ALIAS(bool, upleftcorner, 0, upperCorner)
    GRALLOW_TEAM_ALIAS(bool, downleftcorner, 0, lowerCorner)
    GRALLOW_TEAM_ALIAS(bool, uprightcorner, 1, upperCorner)
    GRALLOW_TEAM_ALIAS(bool, downrightcorner, 1, lowerCorner)
    GRALLOW_TEAM_ALIAS(bool, t1scored, 0, scored)
    GRALLOW_TEAM_ALIAS(bool, t2scored, 1, scored)
    GRALLOW_TEAM_ALIAS(u32, t1showtime, 0, showtime)
    GRALLOW_TEAM_ALIAS(u32, t2showtime, 1, showtime)
    GRALLOW_TEAM_ALIAS(int, t1score, 0, score)
    GRALLOW_TEAM_ALIAS(int, t2score, 1, score)
    GRALLOW_TEAM_ALIAS(int, t1cornercount, 0, cornercount)
    GRALLOW_TEAM_ALIAS(int, t2cornercount, 1, cornercount)
#undef GRALLOW_TEAM_ALIAS
};

} // namespace grallow
