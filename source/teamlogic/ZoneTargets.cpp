/*
 * Target points are made in two steps: a formula is picked by zone, set, team and player, then
 * evaluated against inputs built once per call from the ball and the lines. Classic field players
 * go through classicFieldFormula, which mirrors the down-side zones, while keepers get X from a
 * post ratio and Z from keeperZ. Street targets are read straight from their table. Zones must be
 * 1 to 8, as they index the tables unchecked.
 */
#include "teamlogic/ZoneTargets.h"

namespace grallow {

using namespace irr;

namespace {

core::vector3df evaluate(const TargetFormula& t, const FormulaInputs& in) {
    return core::vector3df(f32(t.x(in)), 0, f32(t.z(in)));
}

// The keeper's X: the ball's X times a post line, then divided by the side
// line on the same side (product first).
f32 keeperX(KeeperRatio ratio, const PitchLines& lines, f32 bx) {
    // The keeper covers the same fraction of his goal as the ball does of the pitch's half width.
    // With the post at 100 and the side line at 1000, a ball at X = 400 puts him at 400 * 100 /
    // 1000 = 40, and a ball on the side line puts him level with the post. The side line must not
    // be zero.
    if (ratio == KeeperRatio::upPost)
        return f32(double(bx) * lines.leftGoalUpLine / lines.upLine);
    return f32(double(bx) * lines.leftGoalDownLine / lines.downLine);
}

KeeperRatio keeperRatio(int zone, BallSet set, int team) {
    if (upSideZone(zone))
        return KeeperRatio::upPost;
    return downSideKeeperRatios[zone / 2 - 1][int(set)][team];
}

} // namespace

TargetFormula classicFieldFormula(int zone, BallSet set, int team, int player) {
    if (upSideZone(zone))
        return upSideSets[zone / 2][int(set)][player].team[team];
    // Down side: the up-side twin of the same end, seen from the other wing.
    const TargetFormula twin = upSideSets[(zone - 1) / 2][int(set)][wingPartner[player]].team[team];
    // Only the lines are swapped; bx keeps its sign because the ball's X is already negative on
    // this side. In zone 2 with team-1-ball, team 1's player 2 takes player 5's row from zone 1,
    // so bx - 0.95 * U becomes bx - 0.95 * D, and Z stays bz + 0.1 * L.
    TargetFormula mirrored{twin.x.upDownSwapped(), twin.z};
    const MirrorException& e = mirrorException;
    // Only Z is replaced, after the mirroring. Here the twin row gives bz + 0.6 * L, which becomes
    // bz + 0.5 * L, while X stays bx - 0.7 * D.
    if (zone == e.zone && set == e.set && team == e.team && player == e.player)
        mirrored.z = e.z;
    return mirrored;
}

// Both arrays need room for eleven entries, because the keeper is written at index 10 after the
// field players.
void classicTargets(int zone, BallSet set, const PitchLines& lines, f32 bx, f32 bz, core::vector3df* t1pos,
                    core::vector3df* t2pos) {
    const FormulaInputs in = formulaInputs(lines, bx, bz);
    core::vector3df* pos[2] = {t1pos, t2pos};
    for (int team = 0; team < 2; ++team) {
        for (int i = 0; i < fieldPlayers; ++i)
            pos[team][i] = evaluate(classicFieldFormula(zone, set, team, i), in);
        pos[team][keeperIndex] =
            core::vector3df(keeperX(keeperRatio(zone, set, team), lines, bx), 0, f32(keeperZ[team](in)));
    }
}

// Only entries 0 to 2 of each array are written; anything beyond them keeps its earlier value.
void streetTargets(int zone, BallSet set, const PitchLines& lines, f32 bx, f32 bz, core::vector3df* t1pos,
                   core::vector3df* t2pos) {
    const FormulaInputs in = formulaInputs(lines, bx, bz);
    core::vector3df* pos[2] = {t1pos, t2pos};
    for (int team = 0; team < 2; ++team)
        for (int i = 0; i < streetPlayers; ++i)
            pos[team][i] = evaluate(streetSets[team][zone - 1][int(set)][i], in);
}

} // namespace grallow
