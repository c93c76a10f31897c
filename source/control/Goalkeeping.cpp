#include "control/Goalkeeping.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "control/BallFlight.h"
#include "control/KickAim.h"
#include "control/Possession.h"
#include "match/RestartSide.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

constexpr u32 reactionMs = 250;
constexpr f32 keeperSpeed = 260;  // units per second, across his goal or out of it
// Reaches in a goal as wide as the big grounds' ones; a narrower goal's
// keeper reaches less, though not in full proportion (a body blocks as much
// of a small goal as of a big one).
constexpr f32 standingReach = 40, diveReach = 60;
// Beyond his reach he may still get a hand to it: a ball up to this much
// farther is saved or not by a draw for the shot, the likelier the closer.
// He must have seen the shot first.  In a narrow goal this counts for less.
constexpr f32 stretchReach = 70;
constexpr f32 bigGoalWidth = 355;
// A dive reaches farther the longer he has had since he reacted, in full
// after this long: the later the ball arrives, the more of the goal he covers.
constexpr u32 diveMs = 300;
constexpr u32 downAfterDiveMs = 800;
// Held longer than this, the ball is kicked on for him.  Out of his hands,
// opponents cannot take it before it is this far from where it left.
constexpr u32 handsMs = 6000;
constexpr f32 handsClearance = 200;
// A shot this fast (units per millisecond over the ground) near a post is
// parried wide rather than held.
constexpr f32 hardShot = 1.4f, nearPost = 45;
// A ball on the ground this close to the goal line draws the keeper off his
// line toward it, by a share of its distance up to `comeOut`: he narrows
// the angle, and takes the ball from a dribbler who comes within his reach.
constexpr f32 dribbleThreat = 500, comeOut = 120, comeOutShare = 0.35f;
// Closer still (KeeperState::rushWithin) and in front of the goal, he
// rushes at the ball.
constexpr f32 rushWide = 150;
// He takes the ball from a dribbler's feet this close.
constexpr f32 atFeetReach = 55;

struct Goal {
    f32 line;
    int outward;  // +1 when beyond the line is +Z
    f32 up, down; // X of the posts
};

Goal defendedGoal(const Match& m, const Side& side) {
    const Stadium& st = m.stat;
    const bool right = side.team == 1;
    return {f32(side.ownEndLine), side.ownEndLine > 0 ? +1 : -1,
            f32(right ? st.getRightGoalUpLine() : st.getLeftGoalUpLine()),
            f32(right ? st.getRightGoalDownLine() : st.getLeftGoalDownLine())};
}

f32 behind(const core::vector3df& p, f32 line, int outward) { return f32(outward) * (p.Z - line); }

f32 groundSpeed(const BallFlight& f) {
    const f32 dx = f.to.X - f.from.X, dz = f.to.Z - f.from.Z;
    const u32 total = f.kind == BallFlight::Kind::straight ? f.duration : u32(2000 / f.speed);
    return total ? std::sqrt(dx * dx + dz * dz) / f32(total) : 0;
}

void hold(Match& m, Side& side, int keeper) {
    Player* k = &side.players[keeper];
    k->facingangle = side.attackAngle;
    k->setRotation(core::vector3df(0, f32(k->facingangle), 0));
    giveBallAtFeet(m, side, keeper);
    m.state.teams[side.team - 1].keeper.inHands = keeper;
    m.state.teams[side.team - 1].keeper.inHandsSince = m.state.now;
}

// Off the keeper's hands and wide of the near post: it crosses the end line
// outside the goal, for the attackers' corner.
void parry(Match& m, const Side& side, const Goal& g, const core::vector3df& at) {
    const f32 wide = std::fabs(at.X - g.up) < std::fabs(at.X - g.down) ? g.up + 250 : g.down - 250;
    const core::vector3df from(at.X, 0, g.line - f32(g.outward) * 40);
    const core::vector3df to(wide, 0, g.line + f32(g.outward) * 20);
    m.ball.position = from;
    flyStraight(m, from, to, 250);
    m.state.pressedby = side.team;
}

// The distance over the ground from `p` to the segment a-b.
f32 groundGap(const core::vector3df& p, const core::vector3df& a, const core::vector3df& b) {
    const core::vector2df p2(p.X, p.Z), a2(a.X, a.Z), b2(b.X, b.Z);
    return f32(core::line2df(a2, b2).getClosestPoint(p2).getDistanceFrom(p2));
}

} // namespace

int goalkeeper(const Match& m, const Side& side) {
    if (m.mode == CLASSIC)
        return m.pn - 1;
    const Goal g = defendedGoal(m, side);
    const core::vector3df mouth((g.up + g.down) / 2, 0, g.line);
    int best = -1;
    f32 nearest = 0;
    for (int i = 0; i < m.pn; ++i) {
        if (i == side.selected)
            continue;
        const f32 d = side.players[i].getPosition().getDistanceFromSQ(mouth);
        if (best < 0 || d < nearest) {
            best = i;
            nearest = d;
        }
    }
    return best;
}

std::optional<Crossing> crossingOf(const BallFlight& flight, f32 line, int outward) {
    const u32 total = flight.kind == BallFlight::Kind::straight ? flight.duration : u32(2000 / flight.speed) + 1;
    core::vector3df before = flight.positionAt(flight.start);
    if (behind(before, line, outward) > 0)
        return std::nullopt;
    for (u32 t = 8; t <= total + 8; t += 8) {
        const core::vector3df now = flight.positionAt(flight.start + t);
        const f32 b = behind(now, line, outward);
        if (b > 0) {
            const f32 a = behind(before, line, outward);
            const f32 part = -a / (b - a);
            return Crossing{before + (now - before) * part, flight.start + t - 8 + u32(8 * part)};
        }
        before = now;
    }
    return std::nullopt;
}

SaveReach saveReach(u32 msSinceKick, f32 goalWidth) {
    const bool reacted = msSinceKick >= reactionMs;
    const f32 dive = reacted ? std::fmin(1.0f, f32(msSinceKick - reactionMs) / diveMs) : 0;
    const f32 scale = std::pow(goalWidth / bigGoalWidth, 0.45f);
    const f32 narrow = goalWidth / bigGoalWidth;
    return {scale * standingReach, scale * (standingReach + dive * diveReach),
            reacted ? stretchReach * narrow * narrow : 0};
}

namespace {

// A shot: a flight by the other side that will cross his line near the goal.
struct Shot {
    Crossing crossing;
    u32 kicked;
};

std::optional<Shot> shotAt(const Match& m, const Side& side, const Goal& g) {
    if (!m.ball.flying || m.state.pressedby == side.team)
        return std::nullopt;
    const std::optional<Crossing> c = crossingOf(m.ball.flight, g.line, g.outward);
    if (!c || c->at.X > g.up + 60 || c->at.X < g.down - 60)
        return std::nullopt;
    return Shot{*c, m.ball.flight.start};
}

// Moves the keeper toward `target` as fast as he runs, from `from` if given.
void stepToward(Match& m, const Side& side, int keeper, const std::optional<core::vector3df>& from,
                const core::vector3df& target) {
    Player* k = &side.players[keeper];
    core::vector3df at = from ? *from : k->getPosition();
    core::vector3df way(target.X - at.X, 0, target.Z - at.Z);
    const f32 step = keeperSpeed * m.state.frameDeltaTime;
    if (way.getLength() > step)
        way.setLength(step);
    at += way;
    m.state.teams[side.team - 1].keeper.placed = at;
    k->setPosition(at);
    side.labels[keeper].setPosition(core::vector3df(at.X, 120, at.Z));
}


// Saved in his hands or parried wide, and noted.
void save(Match& m, Side& side, int keeper, const Goal& g, const core::vector3df& at, bool parried) {
    if (parried) {
        parry(m, side, g, at);
        m.note(MatchEvent::Kind::parry, side.team);
    } else {
        hold(m, side, keeper);
        m.note(MatchEvent::Kind::save, side.team);
    }
    m.state.ballPosition = m.ball.position;
    m.ballPathStart = m.ball.position;
}

// One side's keeper in this tick; whether he saved.
bool keep(Match& m, Side& side) {
    const MatchState& s = m.state;
    const Goal g = defendedGoal(m, side);
    // Nobody keeps goal while a person steers the one who would.
    const int chosen = goalkeeper(m, side);
    const int keeper = chosen == side.selected ? -1 : chosen;
    KeeperState& ks = m.state.teams[side.team - 1].keeper;
    // He goes on from where he went in the last tick, if he was meeting
    // the ball then.
    std::optional<core::vector3df> from = std::exchange(ks.placed, std::nullopt);
    if (keeper != ks.keeper)
        from.reset();
    ks.keeper = keeper;
    if (keeper < 0 || s.now < ks.downUntil)
        return false;
    const core::vector3df& ball = m.ball.position;
    if (const std::optional<Shot> shot = shotAt(m, side, g)) {
        // Once he has reacted he moves to meet the ball's path, and saves a
        // ball that passes within his reach in this tick.
        // Before he reacts, only a ball straight at him is saved.
        const u32 since = s.now - shot->kicked;
        if (since >= reactionMs) {
            const core::vector3df at = side.players[keeper].getPosition();
            const core::vector3df& kick = m.ball.flight.from;
            const core::vector2df meet = core::line2df(core::vector2df(kick.X, kick.Z),
                                                       core::vector2df(shot->crossing.at.X, shot->crossing.at.Z))
                                             .getClosestPoint(core::vector2df(at.X, at.Z));
            stepToward(m, side, keeper, from, core::vector3df(meet.X, 0, meet.Y));
        }
        const core::vector3df now = side.players[keeper].getPosition();
        const f32 gap = groundGap(now, m.ballPathStart, ball);
        const SaveReach reach = saveReach(since, g.up - g.down);
        // One draw for the whole shot: the tick it comes nearest decides.
        const f32 luck = f32(matchDice(m, side, 3) + 1) / 2;
        if (gap > reach.diving + luck * reach.stretch)
            return false;
        if (gap > reach.standing)
            ks.downUntil = s.now + downAfterDiveMs;
        const bool nearAPost =
            std::min(std::fabs(shot->crossing.at.X - g.up), std::fabs(shot->crossing.at.X - g.down)) < nearPost;
        save(m, side, keeper, g, shot->crossing.at, nearAPost && groundSpeed(m.ball.flight) >= hardShot);
        return true;
    }
    if (s.goalguard || restartSide(m))
        return false;
    // A ball on the ground that his side does not hold: he may go for it.
    const bool theirs = !m.ball.flying && !teamHoldsBall(side.players, m.pn);
    // On the street nobody stands in goal: the player nearest it keeps it
    // wherever the ball is and whoever has it.
    const bool street = m.mode == STREET;
    if (!theirs && !street)
        return false;
    // The ball near his goal: he comes off his line toward it.
    const f32 out = -behind(ball, g.line, g.outward);
    const core::vector3df mouth((g.up + g.down) / 2, 0, g.line);
    const f32 threatWithin = street ? 2 * std::fabs(g.line) : dribbleThreat;
    if (out > threatWithin || out < 0)
        return false;
    core::vector3df toBall(ball.X - mouth.X, 0, ball.Z - mouth.Z);
    const core::vector3df keeperAt = from ? *from : side.players[keeper].getPosition();
    const bool goalSide = keeperAt.getDistanceFromSQ(mouth) < toBall.getLengthSQ();
    const bool rush =
        theirs && goalSide && out < ks.rushWithin && std::fabs(ball.X - mouth.X) < (g.up - g.down) / 2 + rushWide;
    if (!rush)
        toBall.setLength(std::min(comeOut, comeOutShare * toBall.getLength()));
    stepToward(m, side, keeper, from, mouth + toBall);
    if (!theirs)
        return false;
    const core::vector3df at = side.players[keeper].getPosition();
    if (core::vector2df(at.X - ball.X, at.Z - ball.Z).getLength() > atFeetReach * (g.up - g.down) / bigGoalWidth)
        return false;
    save(m, side, keeper, g, ball, false);
    return true;
}

} // namespace

void keepersHands(Match& m) {
    for (int team = 1; team <= 2; ++team) {
        KeeperState& ks = m.state.teams[team - 1].keeper;
        const Side side = teamSide(m, team);
        if (ks.kickedFrom && (!m.ball.flying || m.ball.position.getDistanceFrom(*ks.kickedFrom) >= handsClearance))
            ks.kickedFrom.reset();
        if (ks.inHands < 0)
            continue;
        if (ks.inHands != side.selected || !side.players[ks.inHands].hasball) {
            ks.inHands = -1;
            continue;
        }
        TeamCommand& command = m.commands[team - 1];
        command.run = {};
        if (m.state.now >= ks.inHandsSince + handsMs)
            command.d = Press{true, true};
    }
}

void keepersKicked(Match& m) {
    for (int team = 1; team <= 2; ++team) {
        KeeperState& ks = m.state.teams[team - 1].keeper;
        if (ks.inHands < 0 || teamSide(m, team).players[ks.inHands].hasball)
            continue;
        ks.inHands = -1;
        if (m.ball.flying)
            ks.kickedFrom = m.ball.position;
    }
}

bool mayTakeFreeBall(const Match& m, int team) {
    const std::optional<core::vector3df>& from = m.state.teams[2 - team].keeper.kickedFrom;
    return !from || !m.ball.flying || m.ball.position.getDistanceFrom(*from) >= handsClearance;
}

bool inKeepersHands(const Match& m, int team, int player) {
    const int held = m.state.teams[team - 1].keeper.inHands;
    return held >= 0 && held == player;
}

void keepGoals(Match& m) {
    // In the tick's order: a save ends the tick's keeping, and neither side's
    // keeper should always be the one left standing still.
    const int first = teamInTurn(m);
    for (const int team : {first, 3 - first}) {
        Side side = teamSide(m, team);
        if (keep(m, side))
            return;
    }
}

} // namespace grallow
