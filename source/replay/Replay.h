#pragma once
// A match as a replay keeps it: how it was set up, the two team commands of
// every tick it played, and the state's hash once a second of match time.
// Set up the same way and ticked on the same commands, the match plays
// again exactly, and the hashes show that it does.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/TeamCommand.h"
#include "match/Match.h"

namespace grallow {


struct ReplaySetup {
    gamemode mode = CLASSIC;
    unsigned ground = 1;
    Rules rules = defaultRules;
    // Per team: 0 for a person, else 1 + the computer's level (easy 1,
    // normal 2, hard 3).
    int computer[2] = {0, 0};
    MatchLength length = defaultLength;
    std::uint32_t seed = 0;
    int firstKickOff = 1;

    bool operator==(const ReplaySetup&) const = default;
};

// Both teams' commands for one tick, team 1's first.
using TickCommands = std::array<TeamCommand, 2>;

// One team's command in ten bits: the four directions, then S, A and D
// (each held and fresh); a tick's two in twenty, team 1's low.
std::uint16_t packCommand(const TeamCommand& c);
TeamCommand unpackCommand(std::uint16_t bits);
inline std::uint32_t packTick(const TickCommands& t) {
    return std::uint32_t(packCommand(t[0])) | std::uint32_t(packCommand(t[1])) << 10;
}
inline TickCommands unpackTick(std::uint32_t bits) {
    return {unpackCommand(bits & 0x3ff), unpackCommand(bits >> 10 & 0x3ff)};
}

struct Replay {
    std::string version;  // the game's version that recorded it
    ReplaySetup setup;
    // Each tick's commands, packed (packTick): four bytes a tick.
    std::vector<std::uint32_t> ticks;
    std::vector<TickHash> hashes;
};

// The setup's values as a match needs them: everything but the commands.
// The match must be fresh from setUpMatch for the setup's mode, ground and
// rules.
void applySetup(Match& m, const ReplaySetup& setup);

} // namespace grallow
