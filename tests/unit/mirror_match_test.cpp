// Fair sides: a match and its mirror image in the halfway line, with the
// teams' places swapped, play out as mirror images of each other.  The
// grounds are built symmetric in that line, so any difference is a rule,
// a table or a computer that favours one colour.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SimFixture.h"
#include "cpu/CpuPlayer.h"
#include "rules/Goals.h"

using namespace irr;
using namespace grallow;

namespace {

core::vector3df mirrored(const core::vector3df& v) { return {v.X, v.Y, -v.Z}; }
int mirroredFacing(int a) { return ((180 - a) % 360 + 360) % 360; }

struct Opening {
    const char* mode;
    int holder;                 // team 1's player on the ball; -1: the kick-off as the match starts
    core::vector3df holderAt;   // where he stands
    int holderFacing;
    int chaser;                 // team 2's selected player
    core::vector3df chaserAt;
    int chaserFacing;
};

class MirrorMatch {
public:
    std::ostringstream out;
    sim::Simulator sim{out};
    void run(const std::string& line) { sim.execute(test::words(line)); }
    grallow::ShownMatch& m() { return sim.match(); }
    Player* player(int team, int i) { return &(team == 1 ? m().t1players() : m().t2players())[i]; }
};

void start(MirrorMatch& a, const Opening& o, const cpu::CpuSettings& level) {
    a.run(std::string("mode ") + o.mode);
    a.run("rules full");
    for (int team = 1; team <= 2; ++team)
        a.sim.playTeam(team, std::make_unique<cpu::CpuController>(a.m(), team, 1, level));
    if (o.holder < 0) {
        a.run("ticks 0");
        return;
    }
    a.m().state.goalguard = false;
    a.run("place t1 " + std::to_string(o.holder) + " " + std::to_string(o.holderAt.X) + " " +
          std::to_string(o.holderAt.Z) + " " + std::to_string(o.holderFacing));
    a.run("place t2 " + std::to_string(o.chaser) + " " + std::to_string(o.chaserAt.X) + " " +
          std::to_string(o.chaserAt.Z) + " " + std::to_string(o.chaserFacing));
    a.m().state.selectedplayer() = o.holder;
    a.m().state.selectedplayer2() = o.chaser;
    a.player(1, o.holder)->hasball = true;
    const double rad = o.holderFacing * 3.14159265 / 180;
    a.run("place ball " + std::to_string(o.holderAt.X + 30 * std::sin(rad)) + " 0 " +
          std::to_string(o.holderAt.Z + 30 * std::cos(rad)));
}

// B becomes A's mirror image with the teams' places swapped, a tick later
// so that the side that acts first in a tick is mirrored too.
void mirrorInto(MirrorMatch& a, MirrorMatch& b) {
    for (int team = 1; team <= 2; ++team)
        for (int i = 0; i < a.m().pn; ++i) {
            Player* from = a.player(team, i);
            Player* to = b.player(3 - team, i);
            to->setPosition(mirrored(from->getPosition()));
            to->facingangle = mirroredFacing(from->facingangle);
            to->hasball = from->hasball;
        }
    b.m().state.selectedplayer() = a.m().state.selectedplayer2();
    b.m().state.selectedplayer2() = a.m().state.selectedplayer();
    b.m().ball.position = mirrored(a.m().ball.position);
    b.m().ballPathStart = b.m().previous.ball = b.m().ball.position;
    for (int i = 0; i < a.m().pn; ++i) {
        b.m().previous.players[0][i] = b.player(1, i)->getPosition();
        b.m().previous.players[1][i] = b.player(2, i)->getPosition();
    }
    b.m().ticks = a.m().ticks + 1;
}

std::string firstDifference(MirrorMatch& a, MirrorMatch& b) {
    for (int team = 1; team <= 2; ++team)
        for (int i = 0; i < a.m().pn; ++i) {
            const Player* p = a.player(team, i);
            const Player* q = b.player(3 - team, i);
            const core::vector3df d = p->getPosition() - mirrored(q->getPosition());
            if (d.getLength() > 0.5f || p->hasball != q->hasball ||
                mirroredFacing(p->facingangle) != mirroredFacing(mirroredFacing(q->facingangle)))
                return "team " + std::to_string(team) + " player " + std::to_string(i) + " at (" +
                       std::to_string(p->getPosition().X) + ", " + std::to_string(p->getPosition().Z) + ") facing " +
                       std::to_string(p->facingangle) + (p->hasball ? " with ball" : "") + "; mirror at (" +
                       std::to_string(q->getPosition().X) + ", " + std::to_string(-q->getPosition().Z) +
                       ") facing " + std::to_string(mirroredFacing(q->facingangle)) +
                       (q->hasball ? " with ball" : "");
        }
    const core::vector3df d = a.m().ball.position - mirrored(b.m().ball.position);
    if (d.getLength() > 0.5f)
        return "the ball";
    if (a.m().state.t1score() != b.m().state.t2score() || a.m().state.t2score() != b.m().state.t1score())
        return "the score";
    return "";
}

// The computer at each level's pace, with nothing left to its dice: the
// random part of its judgement is drawn per team and would not mirror.
std::vector<cpu::CpuSettings> steadyLevels() {
    std::vector<cpu::CpuSettings> out;
    for (const cpu::Level level : {cpu::Level::easy, cpu::Level::hard}) {
        cpu::CpuSettings s = cpu::settingsOf(level);
        s.aimErrorDegrees = 0;
        s.tackleChance = s.passChance = s.aimSkill = s.dribbleCare = 1;
        s.restartPauseMs = 0;
        out.push_back(s);
    }
    return out;
}

TEST(MirrorMatch, PlaysAsItsMirrorImage) {
    const Opening openings[] = {
        {"classic", -1, {}, 0, 0, {}, 0},
        {"classic", 3, {300, 0, 400}, 0, 4, {250, 0, 600}, 180},
        {"classic", 7, {-500, 0, -900}, 45, 2, {-300, 0, -700}, 200},
        {"street", -1, {}, 0, 0, {}, 0},
        {"street", 0, {200, 0, 100}, 0, 1, {100, 0, 300}, 180},
    };
    for (const cpu::CpuSettings& level : steadyLevels())
        for (const Opening& o : openings) {
            MirrorMatch a, b;
            start(a, o, level);
            start(b, o, level);
            if (o.holder < 0)
                layOutKickOff(b.m(), 2);
            mirrorInto(a, b);
            std::string diff;
            int tick = 0;
            // Up to 48 s: the openings' dribbles, chases, shots and saves,
            // goals, celebrations and kick-offs, until the first goal kick or
            // corner, where the two part: each computer's dice choose how to
            // take it.
            const auto diceRestart = [](const MatchState& s) {
                return s.leftout() || s.rightout() || s.upleftcorner() || s.downleftcorner() || s.uprightcorner() ||
                       s.downrightcorner();
            };
            for (; tick < 3000 && diff.empty() && !diceRestart(a.m().state); ++tick) {
                a.run("ticks 1");
                b.run("ticks 1");
                diff = firstDifference(a, b);
            }
            EXPECT_GT(tick, 300) << "too short a stretch to compare";
            EXPECT_EQ(diff, "") << o.mode << " opening with player " << o.holder << ", reaction "
                                << level.reactionMs << " ms: after " << tick << " ticks";
        }
}

} // namespace
