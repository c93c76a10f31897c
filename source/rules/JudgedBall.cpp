#include "rules/JudgedBall.h"

namespace grallow {

using namespace irr;

namespace {

// How far along the path (0 to 1) it reaches `line` on one axis, and to
// which side, when it ends beyond [lo, hi]; 2 when it does not.
struct Crossing {
    double at = 2;
    f32 line = 0;
    int outward = 0;
};

Crossing crossing(f32 from, f32 to, f32 lo, f32 hi) {
    if (to > hi)
        return {(double(hi) - from) / (double(to) - from), hi, +1};
    if (to < lo)
        return {(double(lo) - from) / (double(to) - from), lo, -1};
    return {};
}

bool onPitch(const Stadium& st, const core::vector3df& p) {
    return p.X >= f32(st.getDownLine()) && p.X <= f32(st.getUpLine()) && p.Z >= f32(st.getRightLine()) &&
           p.Z <= f32(st.getLeftLine());
}

} // namespace

core::vector3df judgedPoint(const Stadium& st, const core::vector3df& from, const core::vector3df& to) {
    if (!onPitch(st, from) || onPitch(st, to))
        return to;
    const Crossing end = crossing(from.Z, to.Z, f32(st.getRightLine()), f32(st.getLeftLine()));
    const Crossing side = crossing(from.X, to.X, f32(st.getDownLine()), f32(st.getUpLine()));
    const bool overEndLine = end.at <= side.at;
    const Crossing& first = overEndLine ? end : side;
    core::vector3df at = from + (to - from) * f32(first.at);
    (overEndLine ? at.Z : at.X) = first.line + f32(first.outward);
    return at;
}

core::vector3df judgedBall(const Match& m) {
    return judgedPoint(m.stat, m.ballPathStart, m.ball.position);
}

} // namespace grallow
