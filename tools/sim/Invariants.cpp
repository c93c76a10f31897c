/*
 * Judges a match after one frame and returns the first broken rule as text, or an empty string
 * when the state holds up. The checks run from the plainest to the most derived, and a failure
 * stops the rest: indices, positions and numbers are proved sane before restarts and progress
 * build on them. The first two checks look at the present state alone, while the last two carry
 * waits, frame counts and recent tackles from call to call. One object must therefore follow one
 * match and be called once after each frame with that frame's length.
 */
#include "Invariants.h"

#include <algorithm>
#include <cmath>

#include "match/RestartSide.h"
#include "match/Side.h"

namespace sim {

using namespace irr;
using grallow::Match;
using grallow::MatchState;

namespace {

std::string at(const core::vector3df& p) {
    return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " + std::to_string(p.Z) + ")";
}

bool finite(const core::vector3df& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

// On the ground's floor: the pitch and its surroundings, short of the stands.
bool onTheGround(const core::vector3df& p, const grallow::Stadium& st) {
    // The stadium moves a copy onto its floor, so a point that comes back with the same X and Z
    // was already there. Height plays no part.
    core::vector3df kept = p;
    st.keepOnFloor(kept);
    return kept.X == p.X && kept.Z == p.Z;
}

// A ball exactly on a line is still in play, as the comparisons are strict.
bool outOfPlay(const core::vector3df& p, const grallow::Stadium& st) {
    return p.X > f32(st.getUpLine()) || p.X < f32(st.getDownLine()) || p.Z > f32(st.getLeftLine()) ||
           p.Z < f32(st.getRightLine());
}

// The ball's flag alone does not decide: a flight that has finished by the match's present time
// counts as landed even while the flag is set.
bool flying(const Match& m) { return m.ball.flying && !m.ball.flight.finishedAt(m.state.now); }

// How many restarts are pending: a throw-in counts once, though it sets two flags.
int restartsPending(const MatchState& s) {
    // Each bracket folds flags of one restart into 0 or 1, so the sum counts restarts. A throw-in
    // with two flags set gives 1, but a throw-in together with a corner gives 2, which
    // checkRestarts reports.
    return s.goalguard + (s.t1throwinguard() || s.t2throwinguard() || s.upthrowinguard || s.downthrowinguard) +
           s.leftout() + s.rightout() + (s.upleftcorner() || s.downleftcorner()) + (s.uprightcorner() || s.downrightcorner());
}

std::string checkPlayers(Match& m) {
    const MatchState& s = m.state;
    const int pn = m.pn;
    // The selections are checked first because later code uses them as indices into the players.
    if (s.selectedplayer() < 0 || s.selectedplayer() >= pn || s.selectedplayer2() < 0 || s.selectedplayer2() >= pn)
        return "a selection is out of range";
    if (s.pressedby < 0 || s.pressedby > 2)
        return "pressedby is " + std::to_string(s.pressedby);
    int holders = 0;
    for (int team = 1; team <= 2; ++team) {
        const grallow::Side side = grallow::teamSide(m, team);
        for (int i = 0; i < pn; ++i) {
            const grallow::Player* p = &side.players[i];
            const std::string who = "team " + std::to_string(team) + "'s player " + std::to_string(i);
            // Comes before the ground test, since a NaN coordinate equals nothing, itself
            // included, and would be reported as having left the ground.
            if (!finite(p->getPosition()))
                return who + " is at " + at(p->getPosition());
            if (!onTheGround(p->getPosition(), m.stat))
                return who + " left the ground at " + at(p->getPosition());
            if (p->hasball) {
                ++holders;
                if (i != side.selected)
                    return who + " holds the ball but is not selected";
            }
        }
    }
    // A holder must be his team's selected player, so one team can add at most one here and two
    // holders mean one on each side.
    return holders > 1 ? "both teams hold the ball" : "";
}

std::string checkNumbers(const Match& m) {
    const MatchState& s = m.state;
    for (const core::vector3df* v : {&s.nodePosition(), &s.nodePosition2(), &s.ballPosition, &s.newballPosition,
                                     &s.oldballPosition, &s.node2Position(), &s.node2Position2()})
        if (!finite(*v))
            return "a working vector is " + at(*v);
    if (!std::isfinite(s.frameDeltaTime))
        return "the tick's length is not finite";
    // The clock is kept as separate digits. The first minute digit has no upper bound, so it may
    // pass 9 in a match of 100 minutes or more, while the tens of seconds stop at 5.
    if (s.minute1 < 0 || s.minute2 < 0 || s.minute2 > 9 || s.second1 < 0 || s.second1 > 5 || s.second2 < 0 ||
        s.second2 > 9)
        return "the clock shows " + std::to_string(s.minute1) + std::to_string(s.minute2) + ":" +
               std::to_string(s.second1) + std::to_string(s.second2);
    const core::vector3df ball = m.ball.position;
    if (!finite(ball))
        return "the ball is at " + at(ball);
    return {};
}

} // namespace

std::string Invariants::checkRestarts(Match& m, u32 frameMs, const bool computerPlays[2]) {
    const MatchState& s = m.state;
    if (restartsPending(s) > 1)
        return std::to_string(restartsPending(s)) + " restarts are pending at once";
    const std::optional<int> taker = grallow::restartSide(m);
    // A wait ends when no restart is pending or the other team now has it; both count as taken by
    // the team that was waiting. In the second case the block below opens the new wait in this
    // same frame.
    if (waiting_ && taker != waiting_) {
        ++restartsTaken_[*waiting_ - 1];
        waiting_.reset();
    }
    if (taker) {
        if (!waiting_) {
            waiting_ = taker;
            // The frame in which a restart first shows adds nothing, so the wait is measured from
            // the end of that frame.
            waited_ = waitedForComputer_ = 0;
        } else if (!s.t1scored() && !s.t2scored()) {
            // While the camera shows a scorer the kick-off rightly waits:
            // the wait counts from when it is back on the play.
            waited_ += frameMs;
            // Only frames with the computer at the controls count towards the bound, so a restart
            // left waiting by someone else is not held against it. With 250 ms frames, 20 of them
            // reach 5000 and pass; the next makes 5250 and is reported.
            if (computerPlays[*taker - 1])
                waitedForComputer_ += frameMs;
        }
        longestWait_[*taker - 1] = std::max(longestWait_[*taker - 1], waited_);
        if (waitedForComputer_ > restartBoundMs)
            return "team " + std::to_string(*taker) + "'s restart waited " + std::to_string(waitedForComputer_) +
                   " ms for the computer";
    }
    // A long kick may carry the ball over the stands; it must not stay
    // there, nor lie out of play with no restart given.  The referee looks
    // at the ball in the frame after it lands.
    const core::vector3df ball = m.ball.position;
    const bool resting = !flying(m);
    const bool lyingOut = resting && outOfPlay(ball, m.stat) && restartsPending(s) == 0;
    const bool lyingOff = resting && !onTheGround(ball, m.stat);
    // One frame at rest is allowed, which leaves the referee his look; the second in a row is
    // reported. A frame in flight or back in play starts the count again.
    framesOutAtRest_ = lyingOut || lyingOff ? framesOutAtRest_ + 1 : 0;
    if (framesOutAtRest_ > 1)
        return lyingOff ? "the ball lies off the ground at " + at(ball)
                        : "the ball lies out of play at " + at(ball) + " and no restart is given";
    return {};
}

std::string Invariants::checkProgress(Match& m, u32 frameMs, const bool computerPlays[2]) {
    const MatchState& s = m.state;
    // The designed match keeps its instant tackles, which two computers can
    // trade back and forth: the checks hold under the full rules.
    const bool bothComputers = computerPlays[0] && computerPlays[1] && m.rules == grallow::Rules::full;
    const bool openPlay = !s.goalguard && restartsPending(s) == 0 && !s.t1scored() && !s.t2scored();
    // Height is dropped so that a ball bouncing on one spot still counts as staying there.
    const core::vector3df ball(m.ball.position.X, 0, m.ball.position.Z);
    // The spot stays where it was set and does not follow the ball, so slow drift adds up: once
    // the ball is more than 300 away, a new spot is taken and the time starts from zero.
    if (!bothComputers || !openPlay || !spot_ || spot_->getDistanceFrom(ball) > stuckReach) {
        spot_ = ball;
        nearSpot_ = 0;
    } else {
        nearSpot_ += frameMs;
        if (nearSpot_ > stuckMs)
            return "the ball stayed within " + std::to_string(int(stuckReach)) + " of " + at(*spot_) + " for " +
                   std::to_string(nearSpot_) + " ms of open play";
    }
    // Tackles from before a change of controls or rules must not count towards a later stretch
    // between two computers.
    if (!bothComputers) {
        tackles_.clear();
        return {};
    }
    for (const grallow::MatchEvent& e : m.events)
        if (e.kind == grallow::MatchEvent::Kind::tackleWon)
            tackles_.push_back({s.now, s.selectedplayer(), s.selectedplayer2()});
    // Entries exactly 60000 ms old are kept. Dropping the older ones before counting makes the
    // list itself the one-minute window.
    std::erase_if(tackles_, [&](const Tackle& t) { return s.now - t.at > 60000; });
    for (const Tackle& t : tackles_) {
        // Counts entries with the same pair of players, this one included, so outside street mode
        // the sixth tackle passes and the seventh is reported.
        const auto same = std::count_if(tackles_.begin(), tackles_.end(),
                                         [&](const Tackle& o) { return o.t1 == t.t1 && o.t2 == t.t2; });
        if (same > (m.mode == STREET ? streetTacklesPerMinute : tacklesPerMinute))
            return std::to_string(same) + " tackles in a minute between team 1's player " + std::to_string(t.t1) +
                   " and team 2's player " + std::to_string(t.t2);
    }
    return {};
}

std::string Invariants::check(Match& m, u32 frameMs, const bool computerPlays[2]) {
    std::string problem = checkPlayers(m);
    if (problem.empty())
        problem = checkNumbers(m);
    if (problem.empty())
        problem = checkRestarts(m, frameMs, computerPlays);
    if (problem.empty())
        problem = checkProgress(m, frameMs, computerPlays);
    return problem;
}

} // namespace sim
