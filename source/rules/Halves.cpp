#include "rules/Halves.h"

#include "rules/Goals.h"
#include "rules/Referee.h"

namespace grallow {

namespace {

// Everyone stops and stands while the match rests.
void standAll(Match& m) {
    for (int i = 0; i < m.pn; ++i)
        for (Player* p : {&m.t1players[i], &m.t2players[i]}) {
            p->setAnimation(0, 13);
            p->setAnimationSpeed(1);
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
    s.t1throwinguard = s.t2throwinguard = s.upthrowinguard = s.downthrowinguard = false;
    s.leftout = s.rightout = false;
    s.upleftcorner = s.downleftcorner = s.uprightcorner = s.downrightcorner = false;
    s.t1scored = s.t2scored = s.showpart2 = false;
    s.goalguard = true;
    s.passtime1 = s.passtime2 = 0;
    for (int team = 0; team < 2; ++team) {
        m.slides[team] = SlideState{};
        const irr::f32 rushWithin = m.keepers[team].rushWithin;
        m.keepers[team] = KeeperState{};
        m.keepers[team].rushWithin = rushWithin;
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
    if (m.period == Period::firstHalf && clock >= half)
        endPeriod(m, Period::halfTime, halfTimeBreakMs, MatchEvent::Kind::halfTime);
    else if (m.period == Period::secondHalf && clock >= 2 * half)
        endPeriod(m, Period::fullTime, afterFinalWhistleMs, MatchEvent::Kind::fullTime);
}

} // namespace grallow
