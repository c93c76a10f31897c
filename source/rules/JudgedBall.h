#pragma once
// Where the referee judges the ball.  Between two of his looks the ball
// moves along a straight path (a frame's flight, a dribble, or both); a
// long frame may carry it over one line and on beyond another, or wide of
// a post and then into the goal box through its side.  He therefore judges
// where the path first left the pitch, as if he had watched every moment,
// so the decision does not depend on the frame length.
#include <irrlicht.h>

#include "match/Match.h"
#include "pitch/Stadium.h"

namespace grallow {

// For a path from `from` to `to`: when it leaves the pitch (whose lines
// belong to it), the point where it first crossed a line, put one unit
// beyond that line; a path across a corner counts as over the end line.
// Otherwise `to` itself: the ball is still on the pitch, or it was already
// off the pitch at the last look (put there by hand).
irr::core::vector3df judgedPoint(const Stadium& st, const irr::core::vector3df& from,
                                 const irr::core::vector3df& to);

// The match's ball, on its path from where the referee last judged it.
irr::core::vector3df judgedBall(const Match& m);

} // namespace grallow
