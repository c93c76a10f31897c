/*
 * Moves a player one frame's step in one of eight directions and turns him toward that heading.
 * Everything passes through go, which steps and limits the position, asks turnToward for the new
 * angle, and then places the player and his name label; the functions named after directions only
 * fix the direction. Two tables drive it, turnRules for the angle and headings for the step, both
 * indexed by Direction, so their order must follow that enum. The angle lives on the player in
 * whole degrees and carries the turn from frame to frame.
 */
#include "pitch/Movement.h"

#include <climits>
#include <cmath>

namespace grallow {

using namespace irr;

namespace {

// lo < a <= hi, on whole degrees.
struct Interval {
    // The open lower end lets neighbouring intervals share a bound without both holding it: 44
    // belongs to (below, 44] and 45 to (44, 45].
    int lo, hi;
    bool holds(int a) const { return lo < a && a <= hi; }
};
constexpr int below = INT_MIN, above = INT_MAX;

struct Condition {
    // The default (0, 0] holds no angle, so a row may give just one interval.
    Interval a, b = {0, 0};  // either interval; the empty (0, 0] when unused
    bool holds(int x) const { return a.holds(x) || b.holds(x); }
};

struct TurnRow {
    Condition when;
    int step;  // +1 turns up (adds 700·dt), -1 turns down
    Condition snap;
};

// Turning up can pass 359, which the remainder brings back. The last three directions can also
// turn down past 0, where C++ keeps the remainder negative, so 360 is added first: from 5 toward
// 315, -6 becomes 354.
enum class After { nothing, mod, wrapThenMod };

struct TurnRule {
    int target;
    TurnRow rows[2];
    After after;
};

// Indexed by Direction.  These bounds are the behaviour: they decide which
// way an angle exactly opposite the target turns.
const TurnRule turnRules[8] = {
    // left (0): may stay on 360, which shows the same heading
    {0, {{{{0, 180}}, -1, {{below, -1}}}, {{{180, 359}}, +1, {{360, above}}}}, After::nothing},
    // up-left (45)
    {45, {{{{below, 44}, {224, above}}, +1, {{45, 224}}}, {{{45, 224}}, -1, {{below, 44}}}}, After::mod},
    // up (90)
    {90, {{{{below, 89}, {269, above}}, +1, {{90, 269}}}, {{{90, 269}}, -1, {{below, 89}}}}, After::mod},
    // up-right (135)
    {135, {{{{below, 134}, {314, above}}, +1, {{135, 314}}}, {{{135, 314}}, -1, {{below, 134}}}}, After::mod},
    // right (180)
    {180, {{{{-1, 179}}, +1, {{180, above}}}, {{{180, 359}}, -1, {{below, 179}}}}, After::mod},
    // down-right (225)
    {225, {{{{below, 45}, {225, above}}, -1, {{45, 224}}}, {{{45, 224}}, +1, {{225, above}}}}, After::wrapThenMod},
    // down (270)
    {270, {{{{below, 90}, {270, above}}, -1, {{90, 269}}}, {{{90, 269}}, +1, {{270, above}}}}, After::wrapThenMod},
    // down-left (315)
    {315, {{{{below, 135}, {315, above}}, -1, {{135, 314}}}, {{{135, 314}}, +1, {{315, above}}}}, After::wrapThenMod},
};

// Unit steps of each direction on (X, Z); diagonals use 0.7 on both axes.
struct Heading {
    int x, z;
};
const Heading headings[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// Steps one coordinate by `delta` (double precision) and holds it on its side's line.
f32 stepWithin(f32 value, int sign, double delta, int line) {
    // An axis the heading does not use is left alone, even if the player stands outside its lines.
    if (sign == 0)
        return value;
    // Only the line ahead limits the step: 1435 plus 10 against a line at 1440 gives 1440. A
    // player beyond the line behind him walks back in without a jump.
    f32 moved = f32(double(value) + sign * delta);
    const f32 limit = f32(line);
    if (sign > 0 && moved > limit)
        moved = limit;
    if (sign < 0 && moved < limit)
        moved = limit;
    return moved;
}


// +1 or -1: the way round through the heading nearer the attacked goal's,
// and through up (90) when both are as near.
int rightRoundWay(int a, int attackAngle) {
    const double toRadians = 3.14159265358979 / 180;
    // Rates the heading a quarter turn along each way. The goal counts double so that it outweighs
    // up on diagonals: facing 45 with the goal at 0, the middles 135 and -45 score about -0.7 and
    // 0.7, so he turns down through -45. With equal weights they would tie.
    const auto score = [&](int way) {
        const double middle = (a + 90 * way) * toRadians;
        return std::cos(middle - attackAngle * toRadians) * 2 + std::sin(middle);
    };
    return score(+1) >= score(-1) ? +1 : -1;
}

} // namespace

int turnToward(Direction direction, int a, f32 frameDeltaTime, Turning turning) {
    const TurnRule& rule = turnRules[int(direction)];
    // Taking the remainder twice makes a negative difference positive, so target 0 and angle 180
    // also count as opposite. Only this exact case leaves the table.
    if (turning.even && ((rule.target - a) % 360 + 360) % 360 == 180) {
        const int way = rightRoundWay(a, turning.attackAngle);
        a = int(std::lround(f32(a) + f32(way) * frameDeltaTime * 700));
        return (a % 360 + 360) % 360;
    }
    // The rows' intervals do not overlap, and an angle already on target matches neither, so it
    // stays. 360, left over from turning left, matches no row of right either: that frame only
    // makes it 0, and the turn starts on the next.
    for (const TurnRow& row : rule.rows) {
        if (!row.when.holds(a))
            continue;
        const f32 turned = f32(a) + f32(row.step) * frameDeltaTime * 700;
        // Truncation favours turning down: from 100, a step of 11.2 gives 111 upward but 88
        // downward. Rounding gives 111 and 89, the same 11 degrees both ways.
        a = turning.even ? int(std::lround(turned)) : int(turned);
        if (row.snap.holds(a))
            a = rule.target;
        break;
    }
    if (rule.after == After::wrapThenMod && a < 0)
        a += 360;
    if (rule.after != After::nothing)
        a %= 360;
    return a;
}

void go(Direction direction, Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED,
        const f32& frameDeltaTime, const Stadium* stat, Turning turning) {
    core::vector3df nodePosition = playa->getPosition();
    const Heading h = headings[int(direction)];
    // The factor 0.1 makes this product a double, and stepWithin rounds to float only once. Speed
    // 50, MOVEMENT_SPEED 100 and a frame time of 0.016 give 8, or 5.6 on each axis of a diagonal.
    double s = playa->getSpeed() * 0.1 * MOVEMENT_SPEED * frameDeltaTime;
    if (h.x != 0 && h.z != 0)
        s *= 0.7;
    // The sign picks the line ahead; for a sign of 0 the line passed is not used.
    nodePosition.X = stepWithin(nodePosition.X, h.x, s, h.x > 0 ? stat->getUpLine() : stat->getDownLine());
    nodePosition.Z = stepWithin(nodePosition.Z, h.z, s, h.z > 0 ? stat->getLeftLine() : stat->getRightLine());
    playa->setAnimationSpeed(30);
    // The step above already took the full new direction, so a player may move one way while still
    // turning toward it.
    playa->facingangle = turnToward(direction, playa->facingangle, frameDeltaTime, turning);
    playa->setRotation(core::vector3df(0, f32(playa->facingangle), 0));
    playa->setPosition(nodePosition);
    // Read back after the move, so the label stands over the limited position, at a fixed height
    // of 120.
    const core::vector3df p = playa->getPosition();
    playername->setPosition(core::vector3df(p.X, 120, p.Z));
}

// This and its seven siblings leave out the turning argument, so go's default applies; a caller
// that wants another must call go itself.
void goleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::left, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void goupleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::upleft, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void goup(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::up, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void goupright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::upright, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void goright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::right, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void godownright(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::downright, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void godown(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::down, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}
void godownleft(Player* playa, NameLabel* playername, const f32& MOVEMENT_SPEED, const f32& frameDeltaTime, const Stadium* stat) {
    go(Direction::downleft, playa, playername, MOVEMENT_SPEED, frameDeltaTime, stat);
}

// Slows the animation without touching position or angle; the next go sets it back to 30.
void hold(Player* playa) { playa->setAnimationSpeed(1); }

// True when the points are more than 35 apart on the ground, with height ignored. Offsets of 21
// and 28 make exactly 35, which gives false.
bool checkdist(core::vector3df v1, core::vector3df v2) {
    const f32 dx = v1.X - v2.X, dz = v1.Z - v2.Z;
    return std::sqrt(dx * dx + dz * dz) > 35.0f;
}

} // namespace grallow
