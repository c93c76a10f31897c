#include "rules/Halves.h"

#include "rules/Goals.h"
#include "rules/Referee.h"

namespace grallow {

namespace {

// Everyone stops and stands while the match rests.
void standAll(Match& m) {
    for (TeamState& t : m.state.teams)
        for (int i = 0; i < m.pn; ++i) {
            t.players[i].setAnimation(0, 13);
            t.players[i].setAnimationSpeed(1);
        }
}

void endPeriod(Match& m, Period next, irr::u32 restMs, MatchEvent::Kind whistled) {
    m.period = next;
    m.restUntil = m.state.now + restMs;
    whistle(m);
    m.note(whistled, 0);
    standAll(m);
}

// A fresh kick-off, as at the start: no restart, celebration, slide, save
// or pass is carried over the break.
void startSecondHalf(Match& m) {
    MatchState& s = m.state;
    s.upthrowinguard = s.downthrowinguard = s.showpart2 = false;
    s.goalguard = true;
    for (TeamState& t : s.teams) {
        t.throwinguard = t.goalkick = t.upperCorner = t.lowerCorner = t.scored = false;
        t.passtime = 0;
        t.slide = SlideState{};
        // The keeper's reach is his level's, not a moment's.
        const irr::f32 rushWithin = t.keeper.rushWithin;
        t.keeper = KeeperState{};
        t.keeper.rushWithin = rushWithin;
    }
    m.stats.passPending = 0;
    layOutKickOff(m, 3 - m.firstKickOff);
    putBall(m, irr::core::vector3df(0, s.ballPosition.Y, 0));
    // The clock starts again from the half's end, not from before the break.
    s.timekeeper = s.now;
    m.period = Period::secondHalf;
}

} // namespace

unsigned clockSeconds(const MatchState& s) {
    // The clock is kept as four digits: 4, 5, 3, 0 is 45:30, or 2730 seconds.
    return unsigned(s.minute1 * 600 + s.minute2 * 60 + s.second1 * 10 + s.second2);
}

bool restBetweenHalves(Match& m) {
    if (m.period == Period::fullTime)
        return true;
    if (m.period != Period::halfTime)
        return false;
    if (m.state.now < m.restUntil)
        return true;
    startSecondHalf(m);
    return false;
}

void checkHalves(Match& m) {
    const unsigned half = halfMinutes(m.length) * 60;
    if (half == 0)
        return;
    const unsigned clock = clockSeconds(m.state);
    // The clock runs on through both halves, so with 45 minutes each the limits are 2700 and 5400.
    // At least, not equal, so a tick that steps over the exact second still ends the half.
    if (m.period == Period::firstHalf && clock >= half)
        endPeriod(m, Period::halfTime, halfTimeBreakMs, MatchEvent::Kind::halfTime);
    else if (m.period == Period::secondHalf && clock >= 2 * half)
        endPeriod(m, Period::fullTime, afterFinalWhistleMs, MatchEvent::Kind::fullTime);
}

} // namespace grallow
