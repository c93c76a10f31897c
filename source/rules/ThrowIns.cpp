#include "rules/ThrowIns.h"

#include "rules/JudgedBall.h"
#include "rules/Referee.h"

namespace grallow {

using namespace irr;

namespace {

// The up line (+X) and its mirror the down line.
struct SideLine {
    bool up;
    int line;
    int outward;  // +1 beyond the up line is +X
    bool beyond(f32 x) const { return up ? x > f32(line) : x < f32(line); }
};

struct ThrowRoles {
    int thrower, receiver;
};

ThrowRoles roles(gamemode mode, bool up) {
    if (mode == STREET)
        return {up ? 1 : 0, 2};
    return up ? ThrowRoles{2, 1} : ThrowRoles{5, 0};
}

// The side that did not play the ball last; when neither can be named, the
// side that defends the half the ball went out in, so that play goes on.
int throwingTeam(Match& m, f32 z) {
    const LastTouch t = lastTouch(m);
    if (t.team1)
        return 2;
    if (t.team2)
        return 1;
    return z > 0 ? 2 : 1;
}

void checkThrowIn(Match& m, const SideLine& side) {
    const core::vector3df ball = judgedBall(m);
    if (!side.beyond(ball.X))
        return;
    MatchState& s = m.state;
    const bool classic = m.mode == CLASSIC;
    // Thrown in level with where it crossed the line, and never from beyond
    // an end line, where the ball would lie out over that line too.
    const f32 zb = core::clamp(ball.Z, f32(m.stat.getRightLine()), f32(m.stat.getLeftLine()));
    Side thrower = teamSide(m, throwingTeam(m, zb));
    const SelectedBefore heldBefore(m);

    (side.up ? s.upthrowinguard : s.downthrowinguard) = true;
    if (classic)
        whistle(m);
    thrower.throwinguard = true;
    m.note(MatchEvent::Kind::throwIn, thrower.team);
    if (classic && thrower.team == 1)
        whistle(m);

    const ThrowRoles r = roles(m.mode, side.up);
    thrower.nodePosition.Z = zb;
    thrower.nodePosition.X = f32(side.line + 30 * side.outward);
    placePlayer(thrower, r.thrower, thrower.nodePosition);
    thrower.nodePosition.X = f32(side.line * 0.7);
    placePlayer(thrower, r.receiver, thrower.nodePosition);
    thrower.selected = r.receiver;

    const core::vector3df spot = classic ? core::vector3df(f32(side.line - 10 * side.outward), 60, zb)
                                         : core::vector3df(f32(side.line), 0, zb);
    putBall(m, spot);
    face(&thrower.players[r.thrower], side.up ? 270 : 90);
    face(&thrower.players[r.receiver], side.up ? 90 : 270);
    heldBefore.letGo();
}

} // namespace

void checkThrowinLineUp(Match& m) { checkThrowIn(m, {true, m.stat.getUpLine(), +1}); }
void checkThrowinLineDown(Match& m) { checkThrowIn(m, {false, m.stat.getDownLine(), -1}); }

} // namespace grallow
