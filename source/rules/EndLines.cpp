/*
 * Describes each end from the stadium's lines and tests points against it. Depth is positive
 * beyond either line, so the same tests serve both ends.
 */
#include "rules/EndLines.h"

namespace grallow {

using namespace irr;

EndLine leftEnd(const Stadium& st) {
    return {st.getLeftLine(), +1, st.getLeftGoalUpLine(), st.getLeftGoalDownLine(), 1};
}

EndLine rightEnd(const Stadium& st) {
    return {st.getRightLine(), -1, st.getRightGoalUpLine(), st.getRightGoalDownLine(), 2};
}

bool inGoal(const EndLine& end, const core::vector3df& p) {
    const f32 depth = end.behind(p);
    return depth > 0 && depth < 100 && p.X < f32(end.goalUp) && p.X > f32(end.goalDown);
}

bool outOverEndLine(const EndLine& end, const Stadium& st, const core::vector3df& p) {
    const f32 depth = end.behind(p);
    // A ball exactly on the line has depth 0 and is still in play.
    if (depth <= 0 || inGoal(end, p))
        return false;
    const bool withinSideLines = p.X <= f32(st.getUpLine()) && p.X >= f32(st.getDownLine());
    return depth < 100 || withinSideLines;
}

} // namespace grallow
