#include "shell/LabelsApart.h"

#include <array>

namespace grallow {

using namespace irr;

namespace {

struct Way {
    LabelArrangement arrangement;
    s32 missing;        // pixels the pair lacks to stand this way, labelGap apart
    core::vector2di to; // the way the first moves; the second moves the other way
};

} // namespace

LabelPlacement placeApart(const core::recti& first, const core::recti& second, LabelArrangement last) {
    const core::vector2di &a0 = first.UpperLeftCorner, &a1 = first.LowerRightCorner;
    const core::vector2di &b0 = second.UpperLeftCorner, &b1 = second.LowerRightCorner;
    // In this order, the first of equally cheap ways wins: the same boxes
    // are always placed the same way.
    const std::array<Way, 4> ways{{
        {LabelArrangement::firstAbove, labelGap - (b0.Y - a1.Y), {0, -1}},
        {LabelArrangement::firstBelow, labelGap - (a0.Y - b1.Y), {0, 1}},
        {LabelArrangement::firstLeft, labelGap - (b0.X - a1.X), {-1, 0}},
        {LabelArrangement::firstRight, labelGap - (a0.X - b1.X), {1, 0}},
    }};
    const Way* chosen = &ways[0];
    for (const Way& w : ways) {
        if (w.missing <= 0)
            return {first, second, LabelArrangement::apart};
        if (w.missing < chosen->missing)
            chosen = &w;
    }
    for (const Way& w : ways)
        if (w.arrangement == last && w.missing <= chosen->missing + labelStickiness)
            chosen = &w;
    const s32 firstPart = chosen->missing / 2, secondPart = chosen->missing - firstPart;
    return {first + chosen->to * firstPart, second - chosen->to * secondPart, chosen->arrangement};
}

} // namespace grallow
