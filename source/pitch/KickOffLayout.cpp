#include "pitch/KickOffLayout.h"

namespace grallow {

using namespace irr;

namespace {

enum class Across { centre, up, down };

struct Spot {
    Across across;
    double x, z;  // factors of the up or down line, and of the own end line
};

// Two forwards, four midfielders at 0.35 of the half, four defenders at 0.65
// and the keeper in front of goal.
const Spot classic[11] = {
    {Across::up, 0.25, 0.18},   {Across::down, 0.25, 0.18}, {Across::up, 0.65, 0.35},   {Across::up, 0.25, 0.35},
    {Across::down, 0.25, 0.35}, {Across::down, 0.65, 0.35}, {Across::down, 0.65, 0.65}, {Across::down, 0.25, 0.65},
    {Across::up, 0.25, 0.65},   {Across::up, 0.65, 0.65},   {Across::centre, 0, 0.95},
};

const Spot street[3] = {{Across::up, 0.2, 0.4}, {Across::down, 0.2, 0.4}, {Across::centre, 0, 0.7}};

} // namespace

core::vector3df kickOffSpot(gamemode mode, const Stadium& st, int ownLine, int index, bool kicksOff) {
    if (kicksOff && index == 0)
        return {-30, 0, 0};
    if (kicksOff && index == 1)
        return {150, 0, 0};
    Spot spot = mode == STREET ? street[index] : classic[index];
    if (mode == STREET && kicksOff && index == 2)
        spot.z = 0.6;
    const double line = spot.across == Across::up     ? st.getUpLine()
                        : spot.across == Across::down ? st.getDownLine()
                                                      : 0;
    return {f32(spot.x * line), 0, f32(spot.z * ownLine)};
}

} // namespace grallow
