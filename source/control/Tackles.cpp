#include "control/Tackles.h"

#include <algorithm>
#include <cmath>

#include "control/BallFlight.h"
#include "control/Goalkeeping.h"
#include "control/Possession.h"

namespace grallow {

using namespace irr;

namespace {

constexpr u32 slideMs = 350, recoveryMs = 700, downMs = 1500, beatenMs = 1500;
// A slide started with the ball beyond his reach or outside the cone ahead,
// or from behind the holder, is a lunge: missed, he lies down longer.
constexpr u32 blindDownMs = 2500;
constexpr f32 slideSpeed = 430;  // units per second along his heading
// A slide goes for the ball when it lies near and ahead of him as he
// starts, and bends after it, this many degrees a second at most, while it
// stays within the cone ahead of him: a tackle timed at the holder finds
// the ball, one started far off or facing away does not.
constexpr f32 bendPerSecond = 300, bendCone = 100, homingRange = 170;
// He wins the ball when he reaches it, or the holder's feet.
constexpr f32 ballReach = 36, holderReach = 40;
// From behind: starting within 60 degrees of straight behind the holder.
// There only a quick poke that gets to the ball itself, round him, wins it.
constexpr f32 behindCosine = 0.5f, behindBallReach = 22;
constexpr u32 behindPokeMs = 250;
constexpr f32 degrees = f32(3.14159265 / 180);

// The winner has the ball at his feet, where he dribbles it, even when it
// was in the air: its flight ends here.
void winBall(Match& m, Side& side) {
    MatchState& s = m.state;
    Player* winner = side.selectedPlayer();
    winner->hasball = true;
    side.opponents[side.opponentSelected].hasball = false;
    s.pressedby = 0;
    m.ball.land();
    s.ballPosition = ahead(side.nodePosition, winner->facingangle, 30);
    s.ballPosition.Y = 0;
    m.ball.position = s.ballPosition;
}

// How far the side's slider is from what he would win the ball at, or a
// negative number when he cannot win it in this tick.
f32 winningReach(const Match& m, const Side& side, const core::vector3df& h, const SlideState& slide) {
    const Player* holder = &side.opponents[side.opponentSelected];
    if (!holder->hasball || inKeepersHands(m, 3 - side.team, side.opponentSelected))
        return -1;
    const f32 toHolder = groundDistance(side.nodePosition, h);
    const f32 toBall = groundDistance(side.nodePosition, m.state.ballPosition);
    if (slide.fromBehind) {
        const bool poke = m.state.now + slideMs < slide.endsAt + behindPokeMs;
        return poke && toBall <= behindBallReach ? toBall : -1;
    }
    if (toBall <= ballReach || toHolder <= holderReach)
        return std::fmin(toBall, toHolder);
    return -1;
}

// The slide's heading bent toward the ball by at most `most` degrees, if
// it lies within the cone ahead.
// Degrees from the heading round to the ball.
f32 offCourse(f32 heading, const core::vector3df& at, const core::vector3df& ball) {
    const f32 toward = std::atan2(ball.X - at.X, ball.Z - at.Z) / degrees;
    return f32(std::remainder(toward - heading, 360.0f));
}

f32 bentHeading(f32 heading, const core::vector3df& at, const core::vector3df& ball, f32 most) {
    const f32 off = offCourse(heading, at, ball);
    if (std::fabs(off) > bendCone)
        return heading;
    return heading + std::fmax(-most, std::fmin(most, off));
}

} // namespace

void knockOffBalance(Match& m, int team) {
    SlideState& beaten = m.state.teams[team - 1].slide;
    beaten.recoverUntil = std::max(beaten.recoverUntil, m.state.now + beatenMs);
}

bool inHoldersBack(const core::vector3df& at, const core::vector3df& holderAt, double front) {
    const f32 dx = at.X - holderAt.X, dz = at.Z - holderAt.Z;
    const f32 d = std::sqrt(dx * dx + dz * dz);
    const f32 a = f32(front) * degrees;
    return d > 0 && -(dx * std::sin(a) + dz * std::cos(a)) > behindCosine * d;
}

namespace {

// The way the holder at `holderAt` shields the ball: toward it, when it
// lies apart from him, else the way he faces.
double holdersFront(const Match& m, const Player* holder, const core::vector3df& holderAt) {
    const core::vector3df& ball = m.state.ballPosition;
    const f32 dx = ball.X - holderAt.X, dz = ball.Z - holderAt.Z;
    return dx * dx + dz * dz < 1 ? double(holder->facingangle) : std::atan2(dx, dz) / degrees;
}

} // namespace

bool slideFromBehind(const Match& m, const Side& side, const core::vector3df& at) {
    const Player* holder = &side.opponents[side.opponentSelected];
    return inHoldersBack(at, holder->getPosition(), holdersFront(m, holder, holder->getPosition()));
}

void tackleAtOnce(Match& m, Side& side) {
    MatchState& s = m.state;
    const f32 dx = s.ballPosition.X - side.nodePosition.X, dz = s.ballPosition.Z - side.nodePosition.Z;
    if (restartPending(s) || std::sqrt(dx * dx + dz * dz) > 100)
        return;
    winBall(m, side);
    m.note(MatchEvent::Kind::tackleWon, side.team);
}

void startSlide(Match& m, Side& side) {
    SlideState& slide = m.state.teams[side.team - 1].slide;
    if (restartPending(m.state) || slide.sliding() || m.state.now < slide.recoverUntil)
        return;
    slide.slider = side.selected;
    slide.heading = f32(side.selectedPlayer()->facingangle);
    const Player* holder = &side.opponents[side.opponentSelected];
    const core::vector3df holderAt = teamSide(m, 3 - side.team).nodePosition;
    slide.fromBehind = inHoldersBack(side.nodePosition, holderAt, holdersFront(m, holder, holderAt));
    const core::vector3df& ball = m.state.ballPosition;
    slide.blind = groundDistance(side.nodePosition, ball) > homingRange ||
                  std::fabs(offCourse(slide.heading, side.nodePosition, ball)) > bendCone;
    if (!slide.blind)
        slide.heading = bentHeading(slide.heading, side.nodePosition, ball, bendCone);
    slide.endsAt = m.state.now + slideMs;
}

void slideOn(Match& m) {
    MatchState& s = m.state;
    f32 won[2] = {-1, -1};
    for (int team = 1; team <= 2; ++team) {
        Side side = teamSide(m, team);
        SlideState& slide = m.state.teams[team - 1].slide;
        if (!slide.sliding())
            continue;
        // A change of player (a pass to him, a restart) ends the slide.
        if (slide.slider != side.selected || restartPending(s) || s.goalguard) {
            slide.slider = -1;
            continue;
        }
        slide.heading = bentHeading(slide.heading, side.nodePosition, s.ballPosition, bendPerSecond * s.frameDeltaTime);
        side.nodePosition = ahead(side.nodePosition, slide.heading, slideSpeed * s.frameDeltaTime);
        m.stat.keepOnFloor(side.nodePosition);
        won[team - 1] = winningReach(m, side, teamSide(m, 3 - team).nodePosition, slide);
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
        SlideState& slide = m.state.teams[team - 1].slide;
        if (!slide.sliding())
            continue;
        Side side = teamSide(m, team);
        if (team == winner) {
            winBall(m, side);
            m.note(MatchEvent::Kind::tackleWon, team);
            // The man tackled cannot slide straight back.
            knockOffBalance(m, 3 - team);
        } else if (s.now >= slide.endsAt) {
            slide.downUntil = s.now + (slide.blind || slide.fromBehind ? blindDownMs : downMs);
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
        const SlideState& slide = m.state.teams[team - 1].slide;
        if (slide.sliding() || m.state.now < slide.downUntil)
            m.commands[team - 1] = {};
    }
}

} // namespace grallow
