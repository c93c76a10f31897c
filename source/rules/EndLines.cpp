#include "rules/EndLines.h"

#include <algorithm>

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

bool pathThroughGoal(const EndLine& end, const core::vector3df& from, const core::vector3df& to) {
    // Clip the segment to the open box, one axis at a time: the part of
    // [0, 1] where lo < p(t) < hi on both axes must not be empty.
    double enter = 0, leave = 1;
    auto clip = [&](double p0, double d, double lo, double hi) {
        if (d == 0)
            return lo < p0 && p0 < hi;
        double t1 = (lo - p0) / d, t2 = (hi - p0) / d;
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        return true;
    };
    const double zLo = end.outward > 0 ? end.line : end.line - 100.0;
    const double zHi = end.outward > 0 ? end.line + 100.0 : end.line;
    if (!clip(from.X, double(to.X) - from.X, end.goalDown, end.goalUp))
        return false;
    if (!clip(from.Z, double(to.Z) - from.Z, zLo, zHi))
        return false;
    return enter < leave;
}

bool outOverEndLine(const EndLine& end, const Stadium& st, const core::vector3df& p) {
    const f32 depth = end.behind(p);
    if (depth <= 0 || inGoal(end, p))
        return false;
    const bool withinSideLines = p.X <= f32(st.getUpLine()) && p.X >= f32(st.getDownLine());
    return depth < 100 || withinSideLines;
}

} // namespace grallow
