#include "ReferencePlayer.h"

#include <cmath>
#include <utility>

#include "control/Goalkeeping.h"
#include "control/KickAim.h"
#include "control/ReceiverSearch.h"
#include "control/RulesBook.h"
#include "cpu/PadFor.h"
#include "cpu/Tactics.h"
#include "match/RestartSide.h"
#include "match/Side.h"

namespace sim {

using namespace irr;
using grallow::Match;
using grallow::Player;
using grallow::Side;
using grallow::TeamCommand;

namespace {

constexpr double degrees = 3.14159265358979 / 180;
// A selected player this near a free ball takes it (control/Possession.h).
constexpr double pickUpReach = 30;

// How near the goal's middle he shoots from, as a share of a long kick's
// reach (0.9 of the up line).
constexpr double shootingShare = 0.5, onSightShare = 0.85;
// A tackle only at a holder this close, in front of him, and under the full
// rules not into his back (a slide from behind fails there).
constexpr double tackleReach = 90;
constexpr double tackleConeDegrees = 60;
constexpr double fromBehindDegrees = 70;
// Passing when pressed: an opponent this close.
constexpr double pressedWithin = 120;
// He looks for a team-mate clearly nearer the ball now and then.
constexpr u32 switchEveryMs = 500;
constexpr double switchGainSeconds = 0.4;
constexpr u32 mashEveryMs = 160;
// The masher presses whenever the holder is this near.
constexpr double mashWithin = 150;
constexpr u32 steerMs = 100;
// After a press, the time he gives it to act before pressing again.
constexpr u32 watchMs = 300;

// The side view, only read here (as the computer reads it).
Side sideOf(const Match& m, int team) { return grallow::teamSide(const_cast<Match&>(m), team); }

// Degrees a player at `at` facing `facing` is turned away from `target`.
double turnedAway(const core::vector3df& at, double facing, const core::vector3df& target) {
    const double toward = std::atan2(target.X - at.X, target.Z - at.Z) / degrees;
    return std::fabs(std::remainder(toward - facing, 360.0));
}

} // namespace

std::optional<Strategy> strategyNamed(const std::string& name) {
    static const std::pair<const char*, Strategy> names[] = {
        {"run-and-shoot", Strategy::runAndShoot},     {"pass-when-pressed", Strategy::passWhenPressed},
        {"tackle-spam", Strategy::tackleSpam},        {"restarts-only", Strategy::restartsOnly},
        {"shoot-on-sight", Strategy::shootOnSight},   {"shoot-at-keeper", Strategy::shootAtKeeper},
        {"hold-one-key", Strategy::holdOneKey},
    };
    for (const auto& [n, strategy] : names)
        if (name == n)
            return strategy;
    return std::nullopt;
}

ReferencePlayer::ReferencePlayer(const Match& m, int team, Strategy strategy, u32 reactionMs)
    : match_(m), team_(team), strategy_(strategy), reactionMs_(reactionMs), delay_(reactionMs) {}

// The tick about to run is one past the last, as for the computer.
TeamCommand ReferencePlayer::command() { return delay_.pass(decide(match_.state.then + grallow::tickMs)); }

TeamCommand ReferencePlayer::decide(u32 now) {
    const Match& m = match_;
    TeamCommand in;
    const bool mayPress = !pressedLastTick_;
    pressedLastTick_ = false;
    mashing_ = false;

    ball_.see(m.ball.position, now);

    const std::optional<int> restarting = grallow::restartSide(m);
    if (restarting == team_) {
        // Every strategy takes its own restarts, standing: S kicks off, A
        // takes the rest.  A kicker beside the ball takes it on the next
        // tick: S before that would hand the controls to another player.
        const bool kickOff = m.state.goalguard;
        const Player* me = sideOf(m, team_).selectedPlayer();
        const bool aboutToTake =
            kickOff && !me->hasball && grallow::cpu::groundDistance(me->getPosition(), m.ball.position) <= pickUpReach;
        if (!aboutToTake && mayPress && now >= quietUntil_)
            press(kickOff ? Button::s : Button::a, now, in);
        return in;
    }
    if (strategy_ == Strategy::restartsOnly || m.state.goalguard)
        return in;  // nobody runs before the other side kicks off
    if (strategy_ == Strategy::holdOneKey) {
        in.run = grallow::shotPad(sideOf(m, team_), 0);
        return in;
    }

    const Side side = sideOf(m, team_);
    const Player* me = side.selectedPlayer();
    const bool holding = me->hasball;
    if (now >= nextSteer_) {
        const core::vector3df at = me->getPosition();
        running_ = holding ? grallow::cpu::dribbleDirection(m, side, at)
                           : grallow::cpu::directionToward(at, m.ball.position);
        nextSteer_ = now + steerMs;
    }
    in.run = grallow::cpu::padFor(running_, m.state);
    if (mayPress && !restarting) {  // at their restart he only runs
        const Button button = holding ? withBall(now) : withoutBall(now);
        press(button, now, in);
        if (button == Button::d && m.rules == grallow::Rules::full)
            in.run = grallow::shotPad(side, across_);
    }
    return in;
}

ReferencePlayer::Button ReferencePlayer::withBall(u32 now) {
    if (now < quietUntil_)
        return Button::none;
    const Match& m = match_;
    const Side side = sideOf(m, team_);
    const Player* me = side.selectedPlayer();
    // With the ball in his keeper's hands he clears it long, away from the
    // forwards waiting by the goal.
    if (grallow::inKeepersHands(m, team_, side.selected))
        return Button::d;
    const core::vector3df at = me->getPosition();
    const grallow::cpu::Goal goal = grallow::cpu::attackedGoal(m, side);
    const core::vector3df middle(f32((goal.up + goal.down) / 2), 0, f32(goal.line));
    const double reach = 0.9 * m.stat.getUpLine();
    // He sees whether the ball would go in from where he stands, as the
    // computer does, but shoots from where his strategy says.
    const bool onSight = strategy_ == Strategy::shootOnSight;
    const double share = onSight ? onSightShare : shootingShare;
    // Where the rules let him, he aims: away from the keeper, or (to measure
    // what that is worth) at him.
    across_ = strategy_ == Strategy::shootAtKeeper ? 0 : grallow::cpu::awayFromKeeper(m, side);
    if (grallow::cpu::groundDistance(at, middle) < share * reach &&
        grallow::cpu::shotGoesIn(m, side, at, me->facingangle, onSight ? 2 : 1, across_))
        return Button::d;
    if (strategy_ == Strategy::passWhenPressed && grallow::cpu::pressureAt(m, side, at) < pressedWithin)
        return Button::s;
    return Button::none;
}

ReferencePlayer::Button ReferencePlayer::withoutBall(u32 now) {
    const Match& m = match_;
    const Side side = sideOf(m, team_);
    const Player* me = side.selectedPlayer();
    const core::vector3df at = me->getPosition();
    const Player* holder = &side.opponents[side.opponentSelected];
    const core::vector3df holderAt = holder->getPosition();
    const double toHolder = grallow::cpu::groundDistance(at, holderAt);
    if (strategy_ == Strategy::tackleSpam) {
        if (now < nextMash_ || !holder->hasball || toHolder > mashWithin)
            return Button::none;
        nextMash_ = now + mashEveryMs;
        mashing_ = true;
        return Button::a;
    }
    if (now < quietUntil_)
        return Button::none;
    // From behind, he knows a slide fails under the full rules: he waits
    // until he is level with the holder or in front of him.
    const bool behind = turnedAway(holderAt, holder->facingangle, at) > 180 - fromBehindDegrees;
    if (holder->hasball && toHolder < tackleReach && turnedAway(at, me->facingangle, holderAt) < tackleConeDegrees &&
        (m.rules != grallow::Rules::full || !behind))
        return Button::a;
    if (now < nextSwitch_)
        return Button::none;
    nextSwitch_ = now + switchEveryMs;
    // S hands the controls to the team-mate nearest the ball: worth it when
    // he would clearly get there first (a chaser behind a dribbler never does).
    const core::vector3df ball = m.ball.position;
    const int nearest = grallow::nearestTo(side.players, m.pn, side.selected, ball, 100000,
                                               grallow::rulesBook(m.rules).notSwitchedTo(m, side));
    if (nearest != side.selected &&
        grallow::cpu::interceptSeconds(side.players[nearest].getPosition(), ball, ball_.velocity()) + switchGainSeconds <
            grallow::cpu::interceptSeconds(at, ball, ball_.velocity()))
        return Button::s;
    return Button::none;
}

void ReferencePlayer::press(Button button, u32 now, TeamCommand& in) {
    if (button == Button::none)
        return;
    // A new press, held for this tick only.
    const grallow::Press pressed{true, true};
    (button == Button::s ? in.s : button == Button::a ? in.a : in.d) = pressed;
    pressedLastTick_ = true;
    if (!mashing_)
        quietUntil_ = now + reactionMs_ + watchMs;
}

} // namespace sim
