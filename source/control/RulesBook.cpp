#include "control/RulesBook.h"

#include "control/Goalkeeping.h"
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

bool anyone(const Match&, int) { return true; }

int nobody(const Match&, const Side&) { return -1; }

const RulesBook designed{tackleAtOnce, nothing, nothing, nothing, nobody, 1.0, anyone};
const RulesBook full{startSlide, holdStill, afterFullActions, keepGoals, goalkeeper, 0.6, mayTakeFreeBall};

} // namespace

const RulesBook& rulesBook(Rules rules) { return rules == Rules::full ? full : designed; }

} // namespace grallow
