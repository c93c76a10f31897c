#include "shell/MatchTick.h"

#include "control/DirectionControl.h"
#include "control/GroundPass.h"
#include "control/LoftedPass.h"
#include "control/LongKick.h"
#include "control/Possession.h"
#include "control/RulesBook.h"
#include "rules/Corners.h"
#include "rules/GoalKicks.h"
#include "rules/Goals.h"
#include "rules/Halves.h"
#include "rules/ThrowIns.h"
#include "shell/Camera.h"
#include "shell/MatchClock.h"
#include "shell/OnScreenTexts.h"
#include "teamlogic/TeamLogic.h"

namespace grallow {

using namespace irr;

namespace {

// The selected players' and the ball's working copies for this tick.
void readWorkingCopies(Match& m) {
    for (TeamState& t : m.state.teams)
        t.nodePosition = t.selectedPlayer().getPosition();
    m.state.ballPosition = m.ball.position;
}

void writeBack(Match& m) {
    for (TeamState& t : m.state.teams) {
        t.selectedPlayer().setAnimationSpeed(30);
        t.selectedPlayer().setPosition(t.nodePosition);
    }
    m.ball.position = m.state.ballPosition;
}

// A ball in flight is where its flight has carried it by the end of the
// tick; the next tick's working copy starts there.
void carryBall(Match& m) {
    if (m.ball.flying)
        m.ball.position = m.ball.flight.positionAt(m.state.now);
}

} // namespace

void tick(Match& m) {
    MatchState& s = m.state;

    ++m.ticks;
    s.now = s.then + tickMs;
    s.frameDeltaTime = f32(tickMs / 1000.0);
    s.then = s.now;
    if (restBetweenHalves(m))
        return;
    const std::size_t firstEvent = m.events.size();
    const RulesBook& rules = rulesBook(m.rules);
    rules.beforeControls(m);
    readWorkingCopies(m);

    // The tick's calls, in their fixed order.
    checkCamera(m);
    setCamera(m);
    // Each pair of twin calls in the order the rules say for this tick.
    const bool team2First = rules.team2First(m);
    const auto both = [&](void (*team1Call)(Match&), void (*team2Call)(Match&)) {
        (team2First ? team2Call : team1Call)(m);
        (team2First ? team1Call : team2Call)(m);
    };
    both(checkDirectionTeam1, checkDirectionTeam2);
    for (TeamState& t : s.teams)
        t.selectedPlayer().setAnimationSpeed(1);
    both(checkButtonSTeam1, checkButtonSTeam2);
    both(checkButtonDTeam1, checkButtonDTeam2);
    both(checkButtonATeam1, checkButtonATeam2);
    rules.afterActions(m);
    checkFreeBall(m);
    checkGoalLineLeft(m);
    checkGoalLineRight(m);
    checkOutLineLeft(m);
    checkOutLineRight(m);
    checkCornerLineLeft(m);
    checkCornerLineRight(m);
    checkThrowinLineUp(m);
    checkThrowinLineDown(m);
    m.ballPathStart = m.ball.position;
    for (TeamState& t : s.teams)
        for (auto& target : t.targets)
            target = std::nullopt;
    vuvuzella(m);
    vuvuzellastreet(m);
    loadNames(m);

    t1show(m);
    t2show(m);

    writeBack(m);
    carryBall(m);
    rules.afterFlight(m);
    applyCornerRule(s);
    // A kick-off that waits takes no time off the half.
    if (rules.clockStandsForKickOff && s.goalguard)
        s.timekeeper = s.now;
    tickClock(s, s.now);
    checkHalves(m);
    countTick(m, firstEvent, s.goalguard || restartPending(s));
}

} // namespace grallow
