/*
 * Judges the pitch for one side from player positions, the goal it attacks and the rules, keeping
 * no state between calls. Most judgements start from attackedGoal, whose forward sign lets the
 * same tests serve both ends: a Z difference multiplied by it is positive toward the attacked
 * goal. pressureAt supplies the nearest opponent's distance to the pass and clearance choices.
 * Angles are in degrees, with 0 along +Z and 90 along +X, and distances ignore height.
 */
#include "cpu/Tactics.h"

#include <cmath>
#include <limits>

#include "control/Goalkeeping.h"
#include "control/KickAim.h"
#include "control/ReceiverSearch.h"
#include "control/RulesBook.h"

namespace grallow::cpu {

using namespace irr;

namespace {

constexpr double degrees = 3.14159265 / 180;

struct Heading {
    double x, z;
};
Heading headingOf(double angle) { return {std::sin(angle * degrees), std::cos(angle * degrees)}; }

double angleOf(Direction d) { return 45.0 * int(d); }

// directionToward indexes this table by heading / 45, so the order must start at +Z and turn
// toward +X. angleOf relies on the enumerators' own values following the same order.
constexpr Direction allDirections[] = {Direction::left,      Direction::upleft, Direction::up,
                                       Direction::upright,   Direction::right,  Direction::downright,
                                       Direction::down,      Direction::downleft};

// The shortest distance from p to the segment a-b, in the X-Z plane.
double distanceToSegment(const core::vector3df& p, const core::vector3df& a, const core::vector3df& b) {
    const double dx = b.X - a.X, dz = b.Z - a.Z;
    const double length2 = dx * dx + dz * dz;
    // When a and b coincide there is no line to project on, so t stays 0 and the distance is taken
    // to a.
    double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Z - a.Z) * dz) / length2 : 0;
    t = std::fmax(0, std::fmin(1, t));
    const double ex = a.X + t * dx - p.X, ez = a.Z + t * dz - p.Z;
    return std::sqrt(ex * ex + ez * ez);
}

} // namespace

Goal attackedGoal(const Match&, const Side& side) {
    return {double(side.attackedEndLine), double(side.attackedGoalUp), double(side.attackedGoalDown),
            double(side.forward())};
}

double groundDistance(const core::vector3df& a, const core::vector3df& b) {
    const double dx = a.X - b.X, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

double pressureAt(const Match& m, const Side& side, const core::vector3df& at) {
    // With no opponents this stays at the largest double, which callers read as completely free.
    double nearest = std::numeric_limits<double>::max();
    for (int i = 0; i < m.pn; ++i)
        nearest = std::fmin(nearest, groundDistance(side.opponents[i].getPosition(), at));
    return nearest;
}

double interceptSeconds(const core::vector3df& runner, const core::vector3df& ball,
                        const core::vector3df& velocity) {
    constexpr double runSpeed = 200, reach = 40, horizon = 4;
    // Tries moments 0.05 s apart and takes the first at which the runner can be there; t * 1000
    // matches a velocity per millisecond. A still ball 240 away takes about (240 - 40) / 200 = 1
    // s.
    for (double t = 0; t <= horizon; t += 0.05)
        if (groundDistance(runner, ball + velocity * f32(t * 1000)) - reach <= runSpeed * t)
            return t;
    return horizon + groundDistance(runner, ball) / runSpeed;
}

std::optional<Direction> directionToward(const core::vector3df& from, const core::vector3df& to) {
    const double dx = to.X - from.X, dz = to.Z - from.Z;
    if (dx * dx + dz * dz < 12.0 * 12.0)
        return std::nullopt;
    // Angle 0 looks to +Z and 90 to +X: the nearest of the eight headings.
    double angle = std::atan2(dx, dz) / degrees;
    // atan2 gives negative angles for -X, which would make a negative index.
    if (angle < 0)
        angle += 360;
    // The remainder closes the circle: 350 / 45 rounds to 8, which wraps to entry 0.
    return allDirections[int(std::lround(angle / 45)) % 8];
}

// Scores each of the eight headings by its cosine toward the goal mouth (-1 to 1), less penalties,
// and keeps the highest; on a tie the earlier one stays.
Direction dribbleDirection(const Match& m, const Side& side, const core::vector3df& at) {
    const Stadium& st = m.stat;
    const Goal goal = attackedGoal(m, side);
    const double mouth = (goal.up + goal.down) / 2;
    const double toX = mouth - at.X, toZ = goal.line - at.Z;
    // At least 1, so standing on the mouth's centre does not divide by zero.
    const double toLength = std::fmax(1, std::sqrt(toX * toX + toZ * toZ));

    Direction best = Direction::left;
    double bestScore = -std::numeric_limits<double>::max();
    for (Direction d : allDirections) {
        const Heading h = headingOf(angleOf(d));
        double score = (h.x * toX + h.z * toZ) / toLength;
        // Opponents close ahead in this direction: the closer and straighter, the worse.
        for (int i = 0; i < m.pn; ++i) {
            const core::vector3df o = side.opponents[i].getPosition();
            const double ox = o.X - at.X, oz = o.Z - at.Z;
            const double distance = std::sqrt(ox * ox + oz * oz);
            if (distance < 1 || distance > 250)
                continue;
            const double straight = (ox * h.x + oz * h.z) / distance;
            // The cosine 0.3 takes in opponents up to about 73 degrees off the heading. One 50
            // units dead ahead costs 1.6 * 0.8 = 1.28, more than a perfect line to goal earns.
            if (straight > 0.3)
                score -= 1.6 * (1 - distance / 250) * straight;
        }
        // Keep away from the side lines, and from the end line beside the goal.
        const double x = at.X + 120 * h.x, z = at.Z + 120 * h.z;
        if (x > st.getUpLine() - 40 || x < st.getDownLine() + 40)
            score -= 2;
        const bool besideGoal = x > goal.up - 20 || x < goal.down + 20;
        // The end line is forbidden only beside the goal, so a dribbler between the posts may run
        // the ball in.
        if (goal.forward * (z - goal.line) > -40 && besideGoal)
            score -= 2;
        if (goal.forward * (z - side.ownEndLine) < 40)
            score -= 2;
        if (score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

bool shotGoesIn(const Match& m, const Side& side, const core::vector3df& at, double facing, double range,
                int across, double hope) {
    const Goal goal = attackedGoal(m, side);
    // The kick lands 0.9 of the up line ahead of the kicker; the ball must
    // cross the end line a little before that, inside the posts.
    const double reach = 0.9 * m.stat.getUpLine();
    const Heading h = headingOf(rulesBook(m.rules).aimedKicks
                                    ? aimedHeading(side, at, facing, shotPad(side, across), reach)
                                    : facing);
    // Besides refusing shots nearly parallel to the end line, this keeps the division below away
    // from zero.
    if (h.z * goal.forward < 0.2)
        return false;
    // Distance along the heading, not straight ahead: 300 short of the line with h.z 0.6 gives
    // 500.
    const double along = (goal.line - at.Z) / h.z;
    if (along < 60 || along > reach - 40 || along > std::fmin(1, rulesBook(m.rules).farthestShot * range) * reach)
        return false;
    const double x = at.X + along * h.x;
    // An aimed shot goes for a spot near a post: the margin it needs is less.
    const double margin = ((rulesBook(m.rules).aimedKicks ? 0.05 : 0.15) - hope) * (goal.up - goal.down);
    // Hope can turn the margin negative: for an aimed kick, 0.15 gives 0.05 - 0.15, so a crossing
    // up to a tenth of the goal's width outside a post still passes.
    return x < goal.up - margin && x > goal.down + margin;
}

Pass passChoice(const Match& m, const Side& side, const core::vector3df& at, double clearLane) {
    const int receiver = sectorSearch(side.players, m.pn, side.selected, at, passAngle(m, side));
    if (receiver < 0)
        return Pass::none;
    const core::vector3df to = side.players[receiver].getPosition();
    const double forward = attackedGoal(m, side).forward * (to.Z - at.Z);
    const double pressed = pressureAt(m, side, at);
    const double free = pressureAt(m, side, to);
    // A holder pressed within 180 passes to anyone over 60 freer and over 80 further forward; an
    // unpressed one keeps the ball unless the gain is large.
    const bool worthIt = forward > 80 && free > pressed + 60 && (pressed < 180 || (free > 350 && forward > 300));
    if (!worthIt)
        return Pass::none;
    // An opponent in the lane changes the kind of pass, never cancels it. With clearLane 0 no
    // distance is small enough, so only length lofts the ball.
    for (int i = 0; i < m.pn; ++i)
        if (distanceToSegment(side.opponents[i].getPosition(), at, to) < clearLane)
            return Pass::lofted;
    return groundDistance(at, to) > 900 ? Pass::lofted : Pass::ground;
}

int awayFromKeeper(const Match& m, const Side& side) {
    const Goal goal = attackedGoal(m, side);
    // Teams are numbered 1 and 2, so 3 - team is the other one.
    const Side them = teamSide(const_cast<Match&>(m), 3 - side.team);  // only read
    const core::vector3df keeper = them.players[goalkeeper(m, them)].getPosition();
    return keeper.X > (goal.up + goal.down) / 2 ? -1 : 1;
}

bool shouldClear(const Match& m, const Side& side, const core::vector3df& at) {
    const Goal goal = attackedGoal(m, side);
    const double fromOwnLine = goal.forward * (at.Z - side.ownEndLine);
    const double length = std::fabs(goal.line - side.ownEndLine);
    // The facing comes from the selected player, so `at` must be his position for the answer to
    // make sense.
    const Heading h = headingOf(side.selectedPlayer()->facingangle);
    return fromOwnLine < length / 3 && pressureAt(m, side, at) < 90 && h.z * goal.forward > 0.6;
}

} // namespace grallow::cpu
