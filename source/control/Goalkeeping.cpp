#include "control/Goalkeeping.h"

#include <algorithm>
#include <cmath>

#include "control/BallFlight.h"
#include "match/Side.h"

namespace grallow {

using namespace irr;

namespace {

constexpr u32 reactionMs = 150;
constexpr f32 keeperSpeed = 380;  // units per second along his line
constexpr f32 standingReach = 45, diveReach = 90;
constexpr u32 diveMs = 100;       // a dive needs this long after he reacted
constexpr u32 downAfterDiveMs = 800;
// A shot this fast (units per millisecond over the ground) near a post is
// parried wide rather than held.
constexpr f32 hardShot = 1.4f, nearPost = 45;
// Off his line by more than this, a keeper cannot cover the goal.
constexpr f32 offLine = 150;
// A dribbler this close to the goal line draws the keeper across.
constexpr f32 dribbleThreat = 400;

struct Goal {
    f32 line;
    int outward;  // +1 when beyond the line is +Z
    f32 up, down; // X of the posts
};

Goal defendedGoal(const Match& m, const Side& side) {
    const Stadium& st = *m.scene.stat;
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
    MatchState& s = m.state;
    Player* k = side.players[keeper];
    for (int team = 1; team <= 2; ++team) {
        const Side any = teamSide(m, team);
        for (int i = 0; i < m.scene.pn; ++i)
            any.players[i]->hasball = false;
    }
    k->hasball = true;
    k->facingangle = side.attackAngle;
    k->setRotation(core::vector3df(0, f32(k->facingangle), 0));
    side.selected = keeper;
    m.ball.land();
    m.ball.position = ahead(k->getPosition(), k->facingangle, 30);
    m.ball.position.Y = 0;
    s.pressedby = 0;
}

// Off the keeper's hands, wide of the near post and over the line: the
// attackers' corner.
void parry(Match& m, const Side& side, const Goal& g, const core::vector3df& at) {
    const f32 post = std::fabs(at.X - g.up) < std::fabs(at.X - g.down) ? g.up + 80 : g.down - 80;
    const core::vector3df from(at.X, 0, g.line - f32(g.outward) * 5);
    const core::vector3df to(post, 0, g.line + f32(g.outward) * 60);
    m.ball.position = from;
    flyStraight(m, from, to, 250);
    m.state.pressedby = side.team;
}

} // namespace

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

SaveReach saveReach(u32 msSinceKick) {
    const bool timeToDive = msSinceKick >= reactionMs + diveMs;
    return {standingReach, standingReach + (timeToDive ? diveReach : 0)};
}

namespace {

// Who keeps goal: the keeper on the big grounds; on the street, where
// nobody stands in goal, the team-mate nearest it that nobody steers.
int keeperOf(const Match& m, const Side& side, const Goal& g) {
    if (m.scene.mode == CLASSIC)
        return m.scene.pn - 1;
    int best = -1;
    f32 nearest = 0;
    const core::vector3df mouth((g.up + g.down) / 2, 0, g.line);
    for (int i = 0; i < m.scene.pn; ++i) {
        if (i == side.selected)
            continue;
        const f32 d = side.players[i]->getPosition().getDistanceFromSQ(mouth);
        if (best < 0 || d < nearest) {
            best = i;
            nearest = d;
        }
    }
    return best;
}

// Where the ball threatens to cross the goal line, and since when: a
// flight's crossing, or a dribbler close to the line.
struct Threat {
    core::vector3df at;
    u32 since;
};

std::optional<Threat> threatTo(const Match& m, const Goal& g) {
    if (m.ball.flying) {
        const std::optional<Crossing> c = crossingOf(m.ball.flight, g.line, g.outward);
        if (!c || c->at.X > g.up + 60 || c->at.X < g.down - 60)
            return std::nullopt;
        return Threat{c->at, m.ball.flight.start};
    }
    const core::vector3df& b = m.ball.position;
    if (-behind(b, g.line, g.outward) > dribbleThreat)
        return std::nullopt;
    return Threat{core::vector3df(std::clamp(b.X, g.down, g.up), 0, g.line), 0};
}

} // namespace

void keepGoals(Match& m) {
    MatchState& s = m.state;
    for (int team = 1; team <= 2; ++team) {
        Side side = teamSide(m, team);
        const Goal g = defendedGoal(m, side);
        const std::optional<Threat> threat = threatTo(m, g);
        const int keeper = keeperOf(m, side, g);
        if (!threat || keeper < 0)
            continue;
        Player* k = side.players[keeper];
        KeeperState& ks = m.keepers[team - 1];
        core::vector3df at = k->getPosition();
        // Once he has reacted, and unless someone steers him, he moves
        // along his line toward where the ball will cross.
        if (s.now >= threat->since + reactionMs && s.now >= ks.downUntil && side.selected != keeper) {
            const f32 step = keeperSpeed * s.frameDeltaTime;
            at.X = std::clamp(threat->at.X, at.X - step, at.X + step);
            k->setPosition(at);
            side.labels[keeper]->setPosition(core::vector3df(at.X, 120, at.Z));
        }
        // The ball crossed into the goal in this tick: does he reach it?
        const core::vector3df& ball = m.ball.position;
        const bool intoGoal = behind(ball, g.line, g.outward) > 0 && ball.X < g.up && ball.X > g.down &&
                              behind(m.ballPathStart, g.line, g.outward) <= 0;
        if (!intoGoal)
            continue;
        const f32 gap = std::fabs(at.X - threat->at.X);
        const bool onLine = std::fabs(at.Z - g.line) <= offLine && s.now >= ks.downUntil;
        const SaveReach reach = saveReach(s.now - threat->since);
        const bool standing = gap <= reach.standing, dived = !standing && gap <= reach.diving;
        if (!onLine || !(standing || dived))
            continue;
        if (dived)
            ks.downUntil = s.now + downAfterDiveMs;
        const bool nearAPost =
            std::min(std::fabs(threat->at.X - g.up), std::fabs(threat->at.X - g.down)) < nearPost;
        if (m.ball.flying && nearAPost && groundSpeed(m.ball.flight) >= hardShot) {
            parry(m, side, g, threat->at);
            m.note(MatchEvent::Kind::parry, team);
        } else {
            hold(m, side, keeper);
            m.note(MatchEvent::Kind::save, team);
        }
        s.ballPosition = m.ball.position;
        m.ballPathStart = m.ball.position;
        return;
    }
}

} // namespace grallow
