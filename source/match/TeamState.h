#pragma once
// Everything one team has of its own in a match, as plain data.  The match
// holds one for each team (team 1, Blue, first), so the two teams' state is
// one type used twice and the code that serves both indexes it by team.
#include <irrlicht.h>

#include <optional>

#include "pitch/NameLabel.h"
#include "pitch/Player.h"

namespace grallow {

inline constexpr int maxPlayers = 11;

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

struct TeamState {
    // The squad: each player, his fixed name, the name he carries over his
    // head (only the selected one carries one), and the point the team
    // logic sent him toward in this tick, if any.
    Player players[maxPlayers];
    const wchar_t* names[maxPlayers] = {};
    NameLabel labels[maxPlayers];
    std::optional<irr::core::vector3df> targets[maxPlayers];

    // The human-controlled player, and the working copy of his position
    // (read at the start of each tick, written back at its end).  The
    // actions' scratch vector holds each candidate during a search.
    int selected = 0;
    irr::core::vector3df nodePosition;
    irr::core::vector3df node2Position;
    // Direction control rests while match time has not passed this.
    irr::u32 passtime = 0;
    // The once-per-press flags of the S, A and D buttons.
    bool presseds = false, presseda = false, pressedd = false;

    // The restarts this team takes: a throw-in (where it is, the match's
    // up and down flags say), a goal kick, a corner at either flag.
    bool throwinguard = false;
    bool goalkick = false;
    bool upperCorner = false;
    bool lowerCorner = false;

    // Its goal celebration and when it ends, its score, and its
    // street-mode corner count (every third is a goal).
    bool scored = false;
    irr::u32 showtime = 0;
    int score = 0;
    int cornercount = 0;

    // Slide tackles and keeping goal, under the full rules.
    SlideState slide;
    KeeperState keeper;

    Player& selectedPlayer() { return players[selected]; }
    const Player& selectedPlayer() const { return players[selected]; }
};

} // namespace grallow
