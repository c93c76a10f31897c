#pragma once
// A match: one plain value holding everything a tick reads or writes, with
// no engine handle and no pointer into the scene.  It can be copied,
// compared and hashed; every control, rule and team-logic function works on
// it.  The tick that calls them and the scene that shows it (MatchScene)
// live above, in the shell.
#include <irrlicht.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/TeamCommand.h"
#include "match/BallFlight.h"
#include "match/MatchEvent.h"
#include "match/MatchLength.h"
#include "match/MatchState.h"
#include "match/MatchStats.h"
#include "match/Rules.h"
#include "pitch/GameMode.h"
#include "pitch/Stadium.h"

namespace grallow {

// The match advances in ticks of this many milliseconds of match time,
// whatever the frame rate: about sixty a second.
inline constexpr irr::u32 tickMs = 16;

// Where the camera stands and looks.
struct CameraView {
    irr::core::vector3df position{-2150, 1200, 0};
    irr::core::vector3df target{0, 0, 100};
};

// Everything that moves, as it stood after a tick: drawing shows a moment
// between the last two.
struct Snapshot {
    irr::core::vector3df players[2][maxPlayers];  // team 1's, then team 2's
    irr::core::vector3df ball;
    CameraView camera;
};

// The state's hash after a tick (see stateHash).
struct TickHash {
    irr::u32 tick;
    std::uint64_t hash;
};

// Where a match stands in its length.  An endless match stays in its
// first half.
enum class Period { firstHalf, halfTime, secondHalf, fullTime };

struct Match {
    MatchState state;
    gamemode mode = CLASSIC;
    unsigned ground = 1;  // the catalogue id of the ground
    int pn = 0;           // players per team
    Stadium stat;
    Rules rules = Rules::designed;
    Ball ball;
    CameraView camera;
    // This tick's commands, one per team, and the camera key.
    TeamCommand commands[2];
    Press cameraKey;
    // Ticks played, and real time not yet played (less than a tick).
    irr::u32 ticks = 0;
    irr::u32 pendingMs = 0;
    // The moment before the last tick, for drawing between the two.
    Snapshot previous;
    // What happened in the ticks since the frame last took them, and the
    // state's hash after each of those ticks that began a second of match
    // time.
    std::vector<MatchEvent> events;
    std::vector<TickHash> hashes;
    // The sounds those ticks asked for, in order.
    std::vector<SoundCue> sounds;
    // Where the referee last judged the ball (or the spot of the restart he
    // gave): he judges its whole path since then, so that a long tick
    // cannot change his decision.
    irr::core::vector3df ballPathStart;

    // How long the match lasts, and where it stands: the team that kicked
    // off the first half (the other kicks off the second), and the match
    // time at which the half-time break or the moment after the final
    // whistle ends.
    MatchLength length = MatchLength::endless;
    Period period = Period::firstHalf;
    int firstKickOff = 1;
    irr::u32 restUntil = 0;
    // What each team did so far.
    MatchStats stats;

    // Notes an event at the current tick.
    void note(MatchEvent::Kind kind, int team) { events.push_back({kind, team, ticks}); }

    // A team's own state (team 1 or 2), and the design's names for the two
    // squads' arrays.
    TeamState& team(int t) { return state.team(t); }
    const TeamState& team(int t) const { return state.team(t); }
    Player* t1players() { return state.teams[0].players; }
    Player* t2players() { return state.teams[1].players; }
    const Player* t1players() const { return state.teams[0].players; }
    const Player* t2players() const { return state.teams[1].players; }
    const wchar_t** namearray1() { return state.teams[0].names; }
    const wchar_t** namearray2() { return state.teams[1].names; }
    const wchar_t* const* namearray1() const { return state.teams[0].names; }
    const wchar_t* const* namearray2() const { return state.teams[1].names; }
    NameLabel* playernames() { return state.teams[0].labels; }
    NameLabel* playernames2() { return state.teams[1].labels; }
    const NameLabel* playernames() const { return state.teams[0].labels; }
    const NameLabel* playernames2() const { return state.teams[1].labels; }
    std::optional<irr::core::vector3df>* t1targets() { return state.teams[0].targets; }
    std::optional<irr::core::vector3df>* t2targets() { return state.teams[1].targets; }
};

// The match's moving parts as they stand now.
inline Snapshot snapshotOf(const Match& m) {
    Snapshot shot;
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < m.pn; ++i)
            shot.players[t][i] = m.state.teams[t].players[i].getPosition();
    shot.ball = m.ball.position;
    shot.camera = m.camera;
    return shot;
}

// Where the two teams take turns, tick by tick, the team whose turn it is
// in this tick: 1 on even ticks, 2 on odd ones.
inline int teamInTurn(const Match& m) { return 1 + int(m.ticks % 2); }

} // namespace grallow
