// Two names kept from covering each other on the screen: the placement
// alone, on boxes in pixels, with no engine running.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "shell/LabelsApart.h"

using namespace irr;
using grallow::LabelArrangement;

namespace {

// The most room between the two boxes along any of the four ways.
s32 roomBetween(const core::recti& a, const core::recti& b) {
    // A difference is positive when the boxes are clear of each other that way and negative by the
    // depth of their overlap. For (100, 100, 200, 120) and (190, 100, 290, 120) the four are -20,
    // -20, -10 and -190, so the result is -10: parting them sideways is cheapest.
    return std::max({b.UpperLeftCorner.Y - a.LowerRightCorner.Y, a.UpperLeftCorner.Y - b.LowerRightCorner.Y,
                     b.UpperLeftCorner.X - a.LowerRightCorner.X, a.UpperLeftCorner.X - b.LowerRightCorner.X});
}

const char* nameOf(LabelArrangement a) {
    switch (a) {
    case LabelArrangement::apart: return "apart";
    case LabelArrangement::firstAbove: return "firstAbove";
    case LabelArrangement::firstBelow: return "firstBelow";
    case LabelArrangement::firstLeft: return "firstLeft";
    case LabelArrangement::firstRight: return "firstRight";
    }
    return "?";
}

// Left, top, right, bottom. Boxes are compared as this text so that a failed check prints their
// corners.
std::string boxText(const core::recti& r) {
    return "(" + std::to_string(r.UpperLeftCorner.X) + ", " + std::to_string(r.UpperLeftCorner.Y) + ", " +
           std::to_string(r.LowerRightCorner.X) + ", " + std::to_string(r.LowerRightCorner.Y) + ")";
}

} // namespace

// Names 100 x 20 pixels; the gap kept is 4 and the last frame's way is
// kept while it needs at most 8 pixels more than the cheapest.
TEST(LabelsApart, PlacesEachPairAsTheTableSays) {
    static_assert(grallow::labelGap == 4 && grallow::labelStickiness == 8, "the table below counts on these");
    // Y grows down the screen, so a box placed above gets the smaller Y.
    const core::recti a(100, 100, 200, 120);
    const struct {
        const char* name;
        core::recti first, second;
        // The way chosen in the previous frame, an input. With the first at Y 103 and the second
        // at 100, going above costs 123 + 4 - 100 = 27 pixels and going below 21; 6 more is within
        // the 8 allowed, so firstAbove stays. With the first at 110 the costs are 34 and 14, and
        // it is given up.
        LabelArrangement last;
        // The expected boxes. The missing pixels are shared: 19 missing moves the first by 9 and
        // the second by 10.
        core::recti placedFirst, placedSecond;
        // The expected way, which a caller can hand back as the next frame's last one. At equal
        // costs, 24 stacked and 24 side by side, it depends on the last way alone.
        LabelArrangement arrangement;
    } cases[] = {
        {"far apart, side by side", a, {400, 100, 500, 120}, LabelArrangement::apart, a, {400, 100, 500, 120},
         LabelArrangement::apart},
        {"one under the other, just the gap between", a, {100, 124, 200, 144}, LabelArrangement::apart, a,
         {100, 124, 200, 144}, LabelArrangement::apart},
        {"overlapping across but apart up and down", a, {150, 130, 250, 150}, LabelArrangement::apart, a,
         {150, 130, 250, 150}, LabelArrangement::apart},
        {"apart again: the last frame's way is dropped", a, {400, 100, 500, 120}, LabelArrangement::firstAbove,
         a, {400, 100, 500, 120}, LabelArrangement::apart},
        {"first a little higher: it goes up, the other down", a, {120, 110, 220, 130}, LabelArrangement::apart,
         {100, 93, 200, 113}, {120, 117, 220, 137}, LabelArrangement::firstAbove},
        {"first a little lower: it goes down, the other up", {100, 110, 200, 130}, {120, 100, 220, 120},
         LabelArrangement::apart, {100, 117, 200, 137}, {120, 93, 220, 113}, LabelArrangement::firstBelow},
        {"ends touching at one height: they stand side by side", a, {190, 100, 290, 120},
         LabelArrangement::apart, {93, 100, 193, 120}, {197, 100, 297, 120}, LabelArrangement::firstLeft},
        {"the same place: the first goes above", a, a, LabelArrangement::apart, {100, 88, 200, 108},
         {100, 112, 200, 132}, LabelArrangement::firstAbove},
        {"an odd number of pixels missing: the second moves the extra one", a, {100, 105, 200, 125},
         LabelArrangement::apart, {100, 91, 200, 111}, {100, 115, 200, 135}, LabelArrangement::firstAbove},
        {"kept: last frame's order at a little more cost", {100, 103, 200, 123}, a, LabelArrangement::firstAbove,
         {100, 90, 200, 110}, {100, 114, 200, 134}, LabelArrangement::firstAbove},
        {"given up: last frame's order costs far more", {100, 110, 200, 130}, a, LabelArrangement::firstAbove,
         {100, 117, 200, 137}, {100, 93, 200, 113}, LabelArrangement::firstBelow},
        {"kept: side by side where stacking costs as much", a, {180, 100, 280, 120}, LabelArrangement::firstLeft,
         {88, 100, 188, 120}, {192, 100, 292, 120}, LabelArrangement::firstLeft},
        {"without a last way, equal costs stack them", a, {180, 100, 280, 120}, LabelArrangement::apart,
         {100, 88, 200, 108}, {180, 112, 280, 132}, LabelArrangement::firstAbove},
    };
    for (const auto& c : cases) {
        const grallow::LabelPlacement p = grallow::placeApart(c.first, c.second, c.last);
        EXPECT_EQ(boxText(p.first), boxText(c.placedFirst)) << c.name;
        EXPECT_EQ(boxText(p.second), boxText(c.placedSecond)) << c.name;
        EXPECT_STREQ(nameOf(p.arrangement), nameOf(c.arrangement)) << c.name;
    }
}

// Every offset of a smaller name round a larger one, whatever the last
// frame's way: after placing they never come closer than the gap, keep
// their sizes, and move apart along one line by halves, no more in all than
// the least that parts them (plus the stickiness when a last way is kept).
TEST(LabelsApart, AnyPairEndsApartMovedAsLittleAsIsFair) {
    // 110 x 22 pixels against 80 x 16 for the second, so unequal sizes are covered too, which the
    // table leaves out.
    const core::recti first(500, 300, 610, 322);
    const LabelArrangement lasts[] = {LabelArrangement::apart, LabelArrangement::firstAbove,
                                      LabelArrangement::firstBelow, LabelArrangement::firstLeft,
                                      LabelArrangement::firstRight};
    int overlapping = 0;
    // At offset 0, 0 the second box lies wholly inside the first. The ends of both ranges leave at
    // least 13 pixels between them, so the sweep passes from clear through covered to clear again
    // in both directions.
    for (s32 dx = -130; dx <= 130; dx += 3)
        for (s32 dy = -32; dy <= 32; ++dy)
            for (const LabelArrangement last : lasts) {
                const core::recti second = core::recti(0, 0, 80, 16) + core::vector2di(520 + dx, 303 + dy);
                const std::string where = "offset " + std::to_string(dx) + ", " + std::to_string(dy) +
                                          ", last " + nameOf(last);
                const grallow::LabelPlacement p = grallow::placeApart(first, second, last);
                // ASSERT leaves the test at the first bad offset, where EXPECT could repeat the
                // failure thousands of times.
                ASSERT_GE(roomBetween(p.first, p.second), grallow::labelGap) << where;
                ASSERT_EQ(p.first.getSize(), first.getSize()) << where;
                ASSERT_EQ(p.second.getSize(), second.getSize()) << where;
                // The fewest pixels that bring the room up to the gap. At offset 0, 0 the most
                // room is 303 - 322 = -19, so 23 are needed. Room of exactly 4 gives 0 and counts
                // as apart.
                const s32 needed = grallow::labelGap - roomBetween(first, second);
                if (needed <= 0) {
                    ASSERT_EQ(p.arrangement, LabelArrangement::apart) << where;
                    ASSERT_EQ(boxText(p.first), boxText(first)) << where;
                    ASSERT_EQ(boxText(p.second), boxText(second)) << where;
                    continue;
                }
                ++overlapping;
                // Since the sizes are unchanged, the shift of one corner describes the move of the
                // whole box.
                const core::vector2di m1 = p.first.UpperLeftCorner - first.UpperLeftCorner;
                const core::vector2di m2 = p.second.UpperLeftCorner - second.UpperLeftCorner;
                ASSERT_TRUE((m1.X == 0 && m2.X == 0) || (m1.Y == 0 && m2.Y == 0)) << where << ": along one line";
                // One coordinate of each move is 0 by the check above, so the sum is the signed
                // distance along the line.
                const s32 part1 = std::abs(m1.X + m1.Y), part2 = std::abs(m2.X + m2.Y);
                // The dot product is negative for opposite moves, and 0 when one box stays put, as
                // it may when a single pixel is missing.
                ASSERT_LE(m1.X * m2.X + m1.Y * m2.Y, 0) << where << ": opposite ways";
                ASSERT_LE(std::abs(part1 - part2), 1) << where << ": by halves";
                // Without a last way the cheapest one must be taken to the pixel; a kept way may
                // cost up to 8 more.
                if (last == LabelArrangement::apart)
                    ASSERT_EQ(part1 + part2, needed) << where;
                else
                    ASSERT_LE(part1 + part2, needed + grallow::labelStickiness) << where;
            }
    // Guards against a change of sizes or ranges that would let the loop pass without testing any
    // move. As they stand, 66 values of dx and 45 of dy bring the boxes too close, which with five
    // last ways makes 14850 cases.
    EXPECT_GT(overlapping, 1000) << "the sweep hardly ever made the names overlap";
}
