#include "control/Tackles.h"

#include <algorithm>
#include <cmath>

#include "control/BallFlight.h"
#include "control/Goalkeeping.h"
#include "control/Possession.h"

namespace grallow {

using namespace irr;

namespace {

constexpr u32 slideMs = 300, recoveryMs = 700, downMs = 1500;
constexpr f32 slideSpeed = 420;  // units per second along his facing
constexpr f32 reach = 40;
// From behind: sliding within 60 degrees of the way the holder faces.
constexpr f32 behindCosine = 0.5f;

// The winner has the ball at his feet, where he dribbles it, even when it
// was in the air: its flight ends here.
void winBall(Match& m, Side& side) {
    MatchState& s = m.state;
    Player* winner = side.selectedPlayer();
    winner->hasball = true;
    side.opponents[side.opponentSelected]->hasball = false;
    s.pressedby = 0;
    m.ball.land();
    s.ballPosition = ahead(side.nodePosition, winner->facingangle, 30);
    s.ballPosition.Y = 0;
    m.ball.position = s.ballPosition;
}

// How far the side's slider is from the holder he would win the ball from,
// or a negative number when he cannot win it in this tick.
f32 winningReach(const Match& m, const Side& side, const core::vector3df& h) {
    const Player* holder = side.opponents[side.opponentSelected];
    if (!holder->hasball || inKeepersHands(m, 3 - side.team, side.opponentSelected))
        return -1;
    const f32 d = groundDistance(side.nodePosition, h);
    if (d > reach)
        return -1;
    // From behind: the tackler slides the way the holder faces, into his back.
    const f32 degrees = f32(3.14159265 / 180);
    const f32 a = f32(holder->facingangle) * degrees, b = f32(side.selectedPlayer()->facingangle) * degrees;
    if (std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) > behindCosine)
        return -1;
    return d;
}

} // namespace

void tackleAtOnce(Match& m, Side& side) {
    MatchState& s = m.state;
    const f32 dx = s.ballPosition.X - side.nodePosition.X, dz = s.ballPosition.Z - side.nodePosition.Z;
    if (restartPending(s) || std::sqrt(dx * dx + dz * dz) > 100)
        return;
    winBall(m, side);
    m.note(MatchEvent::Kind::tackleWon, side.team);
}

void startSlide(Match& m, Side& side) {
    SlideState& slide = m.slides[side.team - 1];
    if (restartPending(m.state) || slide.sliding() || m.state.now < slide.recoverUntil)
        return;
    slide.slider = side.selected;
    slide.endsAt = m.state.now + slideMs;
}

void slideOn(Match& m) {
    MatchState& s = m.state;
    f32 won[2] = {-1, -1};
    for (int team = 1; team <= 2; ++team) {
        Side side = teamSide(m, team);
        SlideState& slide = m.slides[team - 1];
        if (!slide.sliding())
            continue;
        // A change of player (a pass to him, a restart) ends the slide.
        if (slide.slider != side.selected || restartPending(s) || s.goalguard) {
            slide.slider = -1;
            continue;
        }
        const Player* p = side.selectedPlayer();
        side.nodePosition = ahead(side.nodePosition, p->facingangle, slideSpeed * s.frameDeltaTime);
        m.scene.stat->keepOnFloor(side.nodePosition);
        won[team - 1] = winningReach(m, side, teamSide(m, 3 - team).nodePosition);
    }
    // Both in reach in the same tick: the closer tackler wins; exactly as
    // close, each team in turn, tick by tick.
    int winner = 0;
    if (won[0] >= 0 && won[1] >= 0)
        winner = won[0] < won[1] ? 1 : won[1] < won[0] ? 2 : teamInTurn(m);
    else if (won[0] >= 0)
        winner = 1;
    else if (won[1] >= 0)
        winner = 2;
    for (int team = 1; team <= 2; ++team) {
        SlideState& slide = m.slides[team - 1];
        if (!slide.sliding())
            continue;
        Side side = teamSide(m, team);
        if (team == winner) {
            winBall(m, side);
            m.note(MatchEvent::Kind::tackleWon, team);
        } else if (s.now >= slide.endsAt) {
            slide.downUntil = s.now + downMs;
            m.note(MatchEvent::Kind::tackleMissed, team);
        } else {
            continue;
        }
        slide.slider = -1;
        slide.recoverUntil = std::max(slide.downUntil, s.now + recoveryMs);
    }
}

void holdSliders(Match& m) {
    for (int team = 1; team <= 2; ++team) {
        const SlideState& slide = m.slides[team - 1];
        if (slide.sliding() || m.state.now < slide.downUntil)
            m.commands[team - 1] = {};
    }
}

} // namespace grallow
