#include "control/Interceptions.h"

#include <algorithm>
#include <cmath>

#include "control/BallFlight.h"
#include "control/Goalkeeping.h"
#include "control/KickAim.h"
#include "control/Possession.h"
#include "control/Tackles.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

// A ball this close to a defender as it passes him is his; higher than
// this over the ground it passes over his head.
constexpr f32 laneReach = 30, headHeight = 40;
// A dribbled ball this close to a defender's feet is his.
constexpr f32 pathReach = 16;
// In the first part of a kick through the air the ball comes too hard to
// stop: it bounces off the man in its way, this far.
constexpr f32 blockedShare = 0.5f, bounceLeast = 120, bounceMore = 200;

// The players who can cut the ball out: neither the one the side steers nor
// its keeper, nor anyone while the side is still off balance.
bool cuts(const Match& m, const Side& side, int i, int keeper) {
    return i != side.selected && i != keeper && m.state.now >= m.state.teams[side.team - 1].slide.recoverUntil;
}

// The side's player who first meets the path from a to b within `reach`:
// the one nearest a along it.  -1 for none.
int firstInPath(const Match& m, const Side& side, const core::vector3df& a, const core::vector3df& b, f32 reach) {
    const int keeper = goalkeeper(m, side);
    const core::vector2df a2(a.X, a.Z), b2(b.X, b.Z);
    const core::line2df path(a2, b2);
    int best = -1;
    f32 bestAlong = 0;
    for (int i = 0; i < m.pn; ++i) {
        if (!cuts(m, side, i, keeper))
            continue;
        const core::vector3df at = side.players[i].getPosition();
        const core::vector2df p(at.X, at.Z);
        const core::vector2df closest = path.getClosestPoint(p);
        if (closest.getDistanceFrom(p) > reach)
            continue;
        const f32 along = closest.getDistanceFrom(a2);
        if (best < 0 || along < bestAlong) {
            best = i;
            bestAlong = along;
        }
    }
    return best;
}

// Player i of the side wins the ball: at his feet, and the other side
// cannot win it straight back.
void takeAtFeet(Match& m, Side& side, int i) {
    giveBallAtFeet(m, side, i);
    knockOffBalance(m, 3 - side.team);
}

// The ball bounces off player i, back the way it came and to one side.
void bounceOff(Match& m, const Side& side, int i) {
    const BallFlight& f = m.ball.flight;
    const core::vector3df at = side.players[i].getPosition();
    const f32 back = std::atan2(f.from.X - f.to.X, f.from.Z - f.to.Z) * f32(180 / 3.14159265);
    // Turned the other way round for the side that defends the other way,
    // so that a block and its mirror image bounce alike.
    const double turn = side.forward() * 100 * matchDice(m, side, 1);
    const double length = bounceLeast + bounceMore * std::fabs(matchDice(m, side, 2));
    core::vector3df from = m.ball.position;
    from.Y = 0;
    const core::vector3df to = ahead(core::vector3df(at.X, 0, at.Z), back + turn, length);
    m.ball.position = from;
    flyStraight(m, from, to, straightFlightTime(from, to) * 2);
    m.state.pressedby = side.team;
}

// A ball kicked by the other side, low in this tick, passing a defender.
bool cutFlight(Match& m) {
    MatchState& s = m.state;
    if (!m.ball.flying || (s.pressedby != 1 && s.pressedby != 2))
        return false;
    const int team = 3 - s.pressedby;
    if (!mayTakeFreeBall(m, team))
        return false;
    const core::vector3df& a = m.ballPathStart;
    const core::vector3df& b = m.ball.position;
    if (std::min(a.Y, b.Y) > headHeight)
        return false;
    Side side = teamSide(m, team);
    const int i = firstInPath(m, side, a, b, laneReach);
    if (i < 0)
        return false;
    const BallFlight& f = m.ball.flight;
    const bool hard = f.kind == BallFlight::Kind::arc && f32(s.now - f.start) * f.speed < 2000 * blockedShare;
    if (hard)
        bounceOff(m, side, i);
    else
        takeAtFeet(m, side, i);
    m.note(MatchEvent::Kind::interception, team);
    return true;
}

// A holder who runs the ball into a defender in his path.
void cutDribble(Match& m) {
    for (int team = 1; team <= 2; ++team) {
        const Side holders = teamSide(m, team);
        if (!holders.selectedPlayer()->hasball || inKeepersHands(m, team, holders.selected))
            continue;
        Side side = teamSide(m, 3 - team);
        const int i = firstInPath(m, side, m.ball.position, m.ball.position, pathReach);
        if (i < 0)
            return;
        takeAtFeet(m, side, i);
        m.note(MatchEvent::Kind::interception, side.team);
        return;
    }
}

} // namespace

void cutOut(Match& m) {
    // A ball already over a line is the referee's, in the next tick.
    const Stadium& st = m.stat;
    const core::vector3df& b = m.ball.position;
    const auto between = [](f32 v, int one, int other) { return v > f32(std::min(one, other)) && v < f32(std::max(one, other)); };
    const bool inPlay = between(b.X, st.getUpLine(), st.getDownLine()) && between(b.Z, st.getLeftLine(), st.getRightLine());
    if (m.state.goalguard || restartPending(m.state) || !inPlay)
        return;
    if (!cutFlight(m) && !m.ball.flying)
        cutDribble(m);
    m.state.ballPosition = m.ball.position;
}

} // namespace grallow
