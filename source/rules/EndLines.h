#pragma once
// The two ends of the pitch as data: the left end (Z = leftLine, team 2's
// goal, attacked by team 1) and its mirror the right end.
#include <irrlicht.h>

#include "pitch/Stadium.h"

namespace grallow {

struct EndLine {
    int line;       // Z of the end line
    int outward;    // +1 when beyond the line is +Z (left end), -1 otherwise
    int goalUp, goalDown;  // X of the goal's posts
    int attackers;  // the team that attacks this goal: 1 at the left end, 2 at the right
    int defenders() const { return 3 - attackers; }

    // Signed distance behind the line (positive beyond it).
    irr::f32 behind(const irr::core::vector3df& p) const { return outward * (p.Z - irr::f32(line)); }
};

EndLine leftEnd(const Stadium& st);
EndLine rightEnd(const Stadium& st);

// The goal is a box between the posts, 100 deep behind the line, open at any
// height; its borders are not in it.
bool inGoal(const EndLine& end, const irr::core::vector3df& p);

// A ball beyond the end line and not in the goal is out for a goal kick or
// a corner, however far behind the line it lies; only beyond 100 and also
// beyond a side line is it left to the throw-in.
bool outOverEndLine(const EndLine& end, const Stadium& st, const irr::core::vector3df& p);

} // namespace grallow
