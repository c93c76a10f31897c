#pragma once
// The one camera: the 0 key switches between the broadcast view and the
// follow view; restarts and goal celebrations have fixed close-ups.
#include "match/Match.h"

namespace grallow {

void checkCamera(Match& m);
void setCamera(Match& m);

// The Z the broadcast camera looks at for a ball at `ballZ`: the ball's own Z
// until it is within the quarter of the pitch nearest either goal.
int cameralook(irr::f32 ballZ, int leftLine, int rightLine);

} // namespace grallow
