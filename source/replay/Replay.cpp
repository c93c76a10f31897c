/*
 * Packs a team's command into ten bits and back, and carries a replay's setup over to a fresh
 * match. The two packing functions must agree bit for bit, since recorded ticks hold their output.
 */
#include "replay/Replay.h"

#include "cpu/CpuSettings.h"
#include "rules/Goals.h"

namespace grallow {

namespace {

unsigned pressBits(const Press& p) { return unsigned(p.down) | unsigned(p.fresh) << 1; }
Press pressOf(unsigned bits) { return {(bits & 1) != 0, (bits & 2) != 0}; }

} // namespace

std::uint16_t packCommand(const TeamCommand& c) {
    // Running up with S held and fresh gives 1 | 3 << 4 = 49.
    return std::uint16_t(unsigned(c.run.up) | unsigned(c.run.down) << 1 | unsigned(c.run.left) << 2 |
                         unsigned(c.run.right) << 3 | pressBits(c.s) << 4 | pressBits(c.a) << 6 |
                         pressBits(c.d) << 8);
}

TeamCommand unpackCommand(std::uint16_t bits) {
    TeamCommand c;
    c.run = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
    c.s = pressOf(bits >> 4 & 3);
    c.a = pressOf(bits >> 6 & 3);
    c.d = pressOf(bits >> 8 & 3);
    return c;
}

void applySetup(Match& m, const ReplaySetup& setup) {
    m.length = setup.length;
    // A setup value of 1 becomes Level(0); 0 leaves that team's keeper as he is.
    for (int team = 0; team < 2; ++team)
        if (setup.computer[team] > 0)
            m.state.teams[team].keeper.rushWithin = cpu::settingsOf(cpu::Level(setup.computer[team] - 1)).keeperRushWithin;
    m.firstKickOff = setup.firstKickOff;
    // The snapshot is taken after the new layout, so that previous shows the same places as the
    // state.
    if (setup.firstKickOff != 1) {
        layOutKickOff(m, setup.firstKickOff);
        m.previous = snapshotOf(m);
    }
}

} // namespace grallow
