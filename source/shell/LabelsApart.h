#pragma once
// Two names on the screen kept from covering each other.  When their boxes
// come closer than a small gap, both move apart, each by half of what is
// missing, the way that needs the least movement: names are wide and
// short, so they mostly stand one over the other.  Nothing here needs the
// engine running: it works on boxes in screen pixels.
#include <irrlicht.h>

namespace grallow {

// How a pair of names stands: where each belongs, or moved so that the
// first is above, below, left or right of the second.
enum class LabelArrangement { apart, firstAbove, firstBelow, firstLeft, firstRight };

struct LabelPlacement {
    irr::core::recti first, second;
    LabelArrangement arrangement;
};

// Pixels kept between two names that would otherwise touch.
inline constexpr irr::s32 labelGap = 4;
// How many pixels more the last frame's arrangement may need than the
// cheapest before it is given up.  Two players running side by side at
// about the same height on the screen would otherwise swap their names
// over and back from one frame to the next.
inline constexpr irr::s32 labelStickiness = 8;

// Where the names whose boxes are `first` and `second` are drawn, given
// how the pair stood in the last frame.  Boxes at least labelGap apart,
// across or up and down, stay where they are.
LabelPlacement placeApart(const irr::core::recti& first, const irr::core::recti& second, LabelArrangement last);

} // namespace grallow
