#include "control/RulesBook.h"

#include "control/Goalkeeping.h"
#include "control/Tackles.h"

namespace grallow {

namespace {

void nothing(Match&) {}

const RulesBook designed{tackleAtOnce, nothing, nothing, nothing};
const RulesBook full{startSlide, holdSliders, slideOn, keepGoals};

} // namespace

const RulesBook& rulesBook(Rules rules) { return rules == Rules::full ? full : designed; }

} // namespace grallow
