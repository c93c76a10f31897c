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
#include "pitch/NameLabel.h"
#include "pitch/Player.h"
#include "pitch/Stadium.h"

namespace grallow {

inline constexpr int maxPlayers = 11;

// The match advances in ticks of this many milliseconds of match time,
// whatever the frame rate: about sixty a second.
inline constexpr irr::u32 tickMs = 16;

// Where the camera stands and looks.
struct CameraView {
    irr::core::vector3df position{-2150, 1200, 0};
    irr::core::vector3df target{0, 0, 100};
};

// A team's slide tackles under the full rules: the slide under way, and
// how long its tackler must wait (and lies down, after a miss).
struct SlideState {
    int slider = -1;           // the sliding player, or -1
    irr::f32 heading = 0;      // the way he slides, in degrees
    bool fromBehind = false;   // he started in the holder's back
    bool blind = false;        // he started with the ball out of his reach
    irr::u32 endsAt = 0;       // match time the slide ends
    irr::u32 downUntil = 0;    // the tackler can neither run nor tackle before
    irr::u32 recoverUntil = 0; // nor tackle before
    bool sliding() const { return slider >= 0; }
};

// A keeper's answer to a shot at his goal under the full rules.
struct KeeperState {
    irr::u32 downUntil = 0;  // after a dive he lies down until then
    int inHands = -1;        // the player holding the ball after a save, or -1
    irr::u32 inHandsSince = 0;
    // Where he went to meet the ball in the last tick: while it threatens,
    // he goes on from there, whatever his team's positioning asked.
    std::optional<irr::core::vector3df> placed;
    int keeper = -1;  // who kept goal in the last tick
    // Where his last kick out of his hands left them, while it is close.
    std::optional<irr::core::vector3df> kickedFrom;
    // How near his line a loose ball in front of his goal draws him to rush
    // at it.  The computer's level sets it for the side it plays.
    irr::f32 rushWithin = 300;
};

// Everything that moves, as it stood after a tick: drawing shows a moment
// between the last two.
struct Snapshot {
    irr::core::vector3df t1[maxPlayers], t2[maxPlayers];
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
    Player t1players[maxPlayers];
    Player t2players[maxPlayers];
    // The squads' fixed names, and the name each player carries over his
    // head (only the selected ones carry one).
    const wchar_t* namearray1[maxPlayers] = {};
    const wchar_t* namearray2[maxPlayers] = {};
    NameLabel playernames[maxPlayers];
    NameLabel playernames2[maxPlayers];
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
    // Per team (index team - 1): slide tackles and keepers, under the full rules.
    SlideState slides[2];
    KeeperState keepers[2];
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
    // The point the team logic sent each player toward in this tick, if any.
    std::optional<irr::core::vector3df> t1targets[maxPlayers];
    std::optional<irr::core::vector3df> t2targets[maxPlayers];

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
};

// The match's moving parts as they stand now.
inline Snapshot snapshotOf(const Match& m) {
    Snapshot shot;
    for (int i = 0; i < m.pn; ++i) {
        shot.t1[i] = m.t1players[i].getPosition();
        shot.t2[i] = m.t2players[i].getPosition();
    }
    shot.ball = m.ball.position;
    shot.camera = m.camera;
    return shot;
}

// Where the two teams take turns, tick by tick, the team whose turn it is
// in this tick: 1 on even ticks, 2 on odd ones.
inline int teamInTurn(const Match& m) { return 1 + int(m.ticks % 2); }

} // namespace grallow
