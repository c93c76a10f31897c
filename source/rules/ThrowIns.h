#pragma once
// Throw-ins: the ball crossed a side line; the side that did not play it
// last throws it in from where it went out.
#include "match/Match.h"

namespace grallow {

void checkThrowinLineUp(Match& m);
void checkThrowinLineDown(Match& m);

} // namespace grallow
