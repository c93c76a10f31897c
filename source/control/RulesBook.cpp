#include "control/RulesBook.h"

#include "control/Goalkeeping.h"
#include "control/Interceptions.h"
#include "control/Tackles.h"

namespace grallow {

namespace {

void nothing(Match&) {}

// Nobody steers a player who slides or lies down, nor runs with the ball in
// a keeper's hands.
void holdStill(Match& m) {
    holdSliders(m);
    keepersHands(m);
}

void afterFullActions(Match& m) {
    keepersKicked(m);
    slideOn(m);
}

void afterFullFlight(Match& m) {
    cutOut(m);
    keepGoals(m);
}

bool anyone(const Match&, int) { return true; }

int teamOne(const Match&) { return 1; }
bool never(const Match&) { return false; }
// Every other tick, so that neither side acts first in every challenge.
bool everyOtherTick(const Match& m) { return teamInTurn(m) == 2; }

// The nearer selected player; on a tie, each team in turn, tick by tick.
int nearerToFreeBall(const Match& m) {
    const irr::core::vector3df& b = m.state.ballPosition;
    const auto distance = [&](int team) {
        // The side view is only read here.
        const irr::core::vector3df& at = teamSide(const_cast<Match&>(m), team).nodePosition;
        return (at.X - b.X) * (at.X - b.X) + (at.Z - b.Z) * (at.Z - b.Z);
    };
    const irr::f32 d1 = distance(1), d2 = distance(2);
    return d1 < d2 ? 1 : d2 < d1 ? 2 : teamInTurn(m);
}

int nobody(const Match&, const Side&) { return -1; }
bool neverHopeless(const Match&, const Side&, const irr::core::vector3df&) { return false; }

// A holder has nothing to take: the ball 30 ahead of him is within reach or
// not by the last bit of a cosine, and taking it again would show the team
// logic this tick's ball instead of the last one's (as first made, it does).
bool notHeldAndClear(const Match& m, int team) {
    const Side side = teamSide(const_cast<Match&>(m), team);  // only read
    return !side.selectedPlayer()->hasball && mayTakeFreeBall(m, team);
}

const RulesBook designed{tackleAtOnce, neverHopeless, nothing, nothing, nothing, nobody, 1.0, anyone, teamOne, never, false, false,
                          false, false, false};
const RulesBook full{startSlide, slideFromBehind, holdStill, afterFullActions, afterFullFlight, goalkeeper, 0.6, notHeldAndClear,
                     nearerToFreeBall, everyOtherTick, true, true, true, true, true};

} // namespace

const RulesBook& rulesBook(Rules rules) { return rules == Rules::full ? full : designed; }

} // namespace grallow
