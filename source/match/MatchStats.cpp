#include "match/MatchStats.h"

#include <cmath>

#include "match/Match.h"

namespace grallow {

namespace {

// The team one of whose players has the ball, or 0.
int holdingTeam(const Match& m) {
    for (int i = 0; i < m.pn; ++i) {
        if (m.t1players()[i].hasball)
            return 1;
        if (m.t2players()[i].hasball)
            return 2;
    }
    return 0;
}

} // namespace

int possessionPercent(const MatchStats& stats, int team) {
    const double held = double(stats.teams[0].heldTicks) + double(stats.teams[1].heldTicks);
    if (held == 0)
        return 50;
    const int blue = int(std::lround(100.0 * stats.teams[0].heldTicks / held));
    return team == 1 ? blue : 100 - blue;
}

void countTick(Match& m, std::size_t firstEvent, bool playStopped) {
    MatchStats& st = m.stats;
    bool passedThisTick = false;
    for (std::size_t i = firstEvent; i < m.events.size(); ++i) {
        const MatchEvent& e = m.events[i];
        if (e.team < 1 || e.team > 2)
            continue;
        TeamStats& t = st.teams[e.team - 1];
        switch (e.kind) {
        case MatchEvent::Kind::shot:
            ++t.shots;
            t.onTarget += e.onTarget ? 1 : 0;
            break;
        case MatchEvent::Kind::pass:
            ++t.passesTried;
            st.passPending = e.team;
            passedThisTick = true;
            break;
        case MatchEvent::Kind::tackleWon: ++t.tacklesWon; break;
        case MatchEvent::Kind::corner: ++t.corners; break;
        default: break;
        }
        // A pass that ends in a restart or a goal reached nobody.
        if (e.kind == MatchEvent::Kind::goal || e.kind == MatchEvent::Kind::goalKick ||
            e.kind == MatchEvent::Kind::corner || e.kind == MatchEvent::Kind::throwIn)
            st.passPending = 0;
    }
    // A ball held while play waits for a restart is nobody's possession.
    const int holder = playStopped ? 0 : holdingTeam(m);
    if (holder == 0)
        return;
    ++st.teams[holder - 1].heldTicks;
    // The pass reached whoever has the ball first after it: a team-mate
    // completes it; an opponent (a tackle, an interception) ends it.
    if (st.passPending != 0 && !passedThisTick) {
        if (holder == st.passPending)
            ++st.teams[holder - 1].passesCompleted;
        st.passPending = 0;
    }
}

} // namespace grallow
