#include "cpu/CpuPlayer.h"

#include <cmath>

#include "control/KickAim.h"
#include "control/Possession.h"
#include "control/ReceiverSearch.h"
#include "control/RulesBook.h"
#include "cpu/PadFor.h"
#include "cpu/Tactics.h"
#include "match/RestartSide.h"

namespace grallow::cpu {

using namespace irr;

namespace {

// The computer reads the match through the same side view as the controls
// do; it only ever reads it.
Side sideOf(const Match& m, int team) { return teamSide(const_cast<Match&>(m), team); }


// A holder must come this much closer to the goal to count as going on.
constexpr double progressStep = 100;

} // namespace

CpuPlayer::CpuPlayer(int team, std::uint64_t seed, CpuSettings settings)
    : team_(team), settings_(settings), random_(seed ^ (0x9E3779B97F4A7C15ull * std::uint64_t(team))),
      moods_(~seed ^ (0xD1B54A32D192ED03ull * std::uint64_t(team))) {}

CpuPlayer::Button CpuPlayer::ownRestart(const Match& m, const Side& side) {
    // The kick-off: S passes when the selected player holds the ball, and
    // otherwise hands the controls to the team-mate beside it.
    if (m.state.goalguard)
        return Button::s;
    if (side.throwinguard)
        return Button::a;
    // A goal kick goes short or long; a corner mostly into the middle.
    if (side.goalkick)
        return random_.chance(0.5) ? Button::a : Button::d;
    if (side.upperCorner || side.lowerCorner)
        return random_.chance(0.7) ? Button::d : Button::a;
    return Button::none;
}

TeamCommand CpuPlayer::think(const Match& m, u32 now) {
    const MatchState& s = m.state;
    const Side side = sideOf(m, team_);
    ball_.see(m.ball.position, now);
    TeamCommand in;
    const bool mayPress = !pressedLastTick_;
    pressedLastTick_ = false;

    if (restartSide(m) == team_) {
        wanted_ = Button::none;
        // After a goal the camera shows the scorer: the kick-off waits until
        // it is back on the play, so that nobody misses the first seconds.
        if (s.goalguard && (s.t1scored() || s.t2scored())) {
            restartAt_.reset();
            return in;
        }
        if (!restartAt_) {
            restartAt_ = now + u32(settings_.restartPauseMs * random_.between(0.8, 1.2));
            restartButton_ = ownRestart(m, side);
        }
        if (now >= *restartAt_ && mayPress) {
            press(restartButton_, in);
            restartAt_.reset();
            ownKickUntil_ = now + 2000;
        }
        return in;
    }
    restartAt_.reset();
    if (s.goalguard)
        return in;  // the other side kicks off

    if (now >= nextSteer_ || !running_) {
        running_ = runDirection(m, side);
        nextSteer_ = now + settings_.steerMs;
    }
    in.run = padFor(running_, s);
    const bool holding = side.selectedPlayer()->hasball;
    const Button button = openPlayButton(m, side, now);
    if (mayPress && answer(button, now, in) && holding) {
        ownKickUntil_ = now + 2000;
        // A shot is aimed with the pad, as a person aims it.
        if (button == Button::d && side.selected != m.pn - 1 && rulesBook(m.rules).aimedKicks)
            in.run = shotPad(side, across_);
    }
    return in;
}

CpuPlayer::Button CpuPlayer::openPlayButton(const Match& m, const Side& side, u32 now) {
    const Player* me = side.selectedPlayer();
    const core::vector3df at = me->getPosition();
    const core::vector3df ball = m.ball.position;
    const bool restart = restartPending(m.state);
    const int pn = m.pn;

    // A keeper with the ball in his hands plays it on at once: out to a
    // team-mate, or far up the pitch.
    if (me->hasball && !restart && side.selected == pn - 1) {
        const Pass pass = passChoice(m, side, at, settings_.clearLane);
        return pass == Pass::ground ? Button::s : pass == Pass::lofted ? Button::a : Button::d;
    }
    if (now >= nextMood_) {
        tackling_ = settings_.tackleChance >= 1 || moods_.chance(settings_.tackleChance);
        passing_ = settings_.passChance >= 1 || moods_.chance(settings_.passChance);
        careful_ = settings_.dribbleCare >= 1 || moods_.chance(settings_.dribbleCare);
        nextMood_ = now + 1000;
    }
    if (me->hasball && !restart) {
        if (now >= nextAim_) {
            aimError_ = random_.normal() * settings_.aimErrorDegrees;
            if (rulesBook(m.rules).aimedKicks)
                across_ = moods_.chance(settings_.aimSkill) ? awayFromKeeper(m, side) : 0;
            nextAim_ = now + 1000;
        }
        if (shotGoesIn(m, side, at, me->facingangle + aimError_, settings_.shotRange, across_, settings_.shotHope))
            return Button::d;
        switch (passing_ ? passChoice(m, side, at, settings_.clearLane) : Pass::none) {
        case Pass::ground: return Button::s;
        case Pass::lofted: return Button::a;
        case Pass::none: break;
        }
        if (shouldClear(m, side, at))
            return Button::d;
        // Going nowhere: it turns for the goal and kicks long once it faces
        // up the pitch, never back over its own line.
        stuck_ = stuck(m, side, now);
        if (stuck_ && std::cos(me->facingangle * 3.14159265358979 / 180) * attackedGoal(m, side).forward > 0.3)
            return Button::d;
        return Button::none;
    }
    progressSince_ = 0;
    stuck_ = false;
    const bool theyHaveIt = teamHoldsBall(side.opponents, pn);
    if (theyHaveIt && !restart && tackling_ && groundDistance(ball, at) <= 90 &&
        !rulesBook(m.rules).tackleHopeless(m, side, at))
        return Button::a;  // tackle
    if (!theyHaveIt && now < ownKickUntil_)
        return Button::none;  // our own kick is on its way to one of us
    // S hands the controls to the team-mate nearest the ball: worth it when
    // he would win the ball clearly sooner (a chaser behind a dribbler as
    // fast as he is never would).
    const int nearest = nearestTo(side.players, pn, side.selected, ball, 100000,
                                  rulesBook(m.rules).notSwitchedTo(m, side));
    if (nearest != side.selected &&
        interceptSeconds(side.players[nearest].getPosition(), ball, ball_.velocity()) + 0.4 <
            interceptSeconds(at, ball, ball_.velocity()))
        return Button::s;
    return Button::none;
}

std::optional<Direction> CpuPlayer::runDirection(const Match& m, const Side& side) {
    const Player* me = side.selectedPlayer();
    const core::vector3df at = me->getPosition();
    if (restartPending(m.state)) {
        // Mark the player the restart goes to, from the side of our own goal.
        core::vector3df mark = side.opponents[side.opponentSelected].getPosition();
        mark.Z += side.ownEndLine > 0 ? 60.0f : -60.0f;
        return directionToward(at, mark);
    }
    if (me->hasball) {
        // A careless dribbler runs straight for the goal, into whoever stands there.
        const core::vector3df goal(0, 0, f32(attackedGoal(m, side).line));
        return stuck_ || !careful_ ? directionToward(at, goal) : dribbleDirection(m, side, at);
    }
    // Run to where the ball will be by the time he gets there.
    const core::vector3df ball = m.ball.position;
    const double seconds = std::fmin(interceptSeconds(at, ball, ball_.velocity()), 1.5);
    return directionToward(at, ball + ball_.velocity() * f32(seconds * 1000));
}

bool CpuPlayer::stuck(const Match& m, const Side& side, u32 now) {
    const Goal goal = attackedGoal(m, side);
    const core::vector3df middle(f32((goal.up + goal.down) / 2), 0, f32(goal.line));
    const double toGoal = groundDistance(side.selectedPlayer()->getPosition(), middle);
    if (progressSince_ == 0 || toGoal < bestToGoal_ - progressStep) {
        bestToGoal_ = toGoal;
        progressSince_ = now;
    }
    return now - progressSince_ > settings_.stuckMs;
}

bool CpuPlayer::answer(Button wanted, u32 now, TeamCommand& in) {
    if (wanted != wanted_) {
        wanted_ = wanted;
        wantedSince_ = now;
        return false;
    }
    if (wanted == Button::none || now - wantedSince_ < settings_.reactionMs)
        return false;
    press(wanted, in);
    wanted_ = Button::none;
    return true;
}

void CpuPlayer::press(Button button, TeamCommand& in) {
    // A new press, held for this tick only.
    const Press pressed{true, true};
    in.s = button == Button::s ? pressed : Press{};
    in.a = button == Button::a ? pressed : Press{};
    in.d = button == Button::d ? pressed : Press{};
    pressedLastTick_ = button != Button::none;
}

} // namespace grallow::cpu
