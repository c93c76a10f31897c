#include "teamlogic/ZonePositioning.h"

#include <cmath>

#include "control/Possession.h"
#include "control/RulesBook.h"
#include "teamlogic/CoverHolder.h"
#include "teamlogic/MovementRule.h"
#include "teamlogic/TeamLogic.h"
#include "teamlogic/ZoneTargets.h"

namespace grallow {

using namespace irr;

PitchLines linesOf(const Stadium& st) {
    return {st.getLeftLine(),       st.getRightLine(),        st.getUpLine(),
            st.getDownLine(),       st.getLeftGoalUpLine(),   st.getLeftGoalDownLine(),
            st.getRightGoalUpLine(), st.getRightGoalDownLine()};
}

void positionByZone(Match& m, gamemode own, int players, TargetsFunction targets) {
    MatchState& s = m.state;
    // A pending kick-off counts as a restart here too: nobody takes up a
    // position until it is played.
    if (m.mode != own || s.goalguard || restartPending(s))
        return;

    // The ball itself, not this tick's working copy: the team logic sees
    // where the ball was at the last tick's end.
    core::vector3df ballposition = m.ball.position;
    const RulesBook& rules = rulesBook(m.rules);
    // A ball kicked along a line of the pitch strays from it by the last
    // bits of a cosine, always to the same side whoever kicked it: the
    // kick-off pass along the halfway line lay in red's half even when
    // blue played it.  With mirrored sides, a hair's breadth counts as on
    // the line.
    if (rules.mirroredSides) {
        constexpr f32 hair = 0.01f;
        if (std::fabs(ballposition.X) < hair)
            ballposition.X = 0;
        if (std::fabs(ballposition.Z) < hair)
            ballposition.Z = 0;
    }
    const PitchLines lines = linesOf(m.stat);
    const std::optional<int> zone = zoneOf(ballposition.X, ballposition.Z, lines);
    if (!zone)
        return;
    const bool t1hasball = teamHoldsBall(m.t1players(), players);
    const bool t2hasball = teamHoldsBall(m.t2players(), players);
    const BallSet set = ballSetFor(*zone, t1hasball, t2hasball);

    core::vector3df t1pos[maxPlayers], t2pos[maxPlayers];
    targets(*zone, set, lines, ballposition.X, ballposition.Z, t1pos, t2pos);
    // Both sides in one shape: team 2 stands where team 1 would, seen in
    // the mirror of the halfway line (the grounds are built symmetric in it),
    // so that neither side's shape is the better one.
    const std::optional<int> mirrored = zoneOf(ballposition.X, -ballposition.Z, lines);
    if (rules.mirroredSides && mirrored) {
        core::vector3df asTeam1[maxPlayers], unused[maxPlayers];
        targets(*mirrored, ballSetFor(*mirrored, t2hasball, t1hasball), lines, ballposition.X, -ballposition.Z, asTeam1,
                unused);
        for (int i = 0; i < players; ++i)
            t2pos[i] = core::vector3df(asTeam1[i].X, 0, -asTeam1[i].Z);
    }
    if (rules.defendersCover) {
        coverHolder(m, 1, players, t1pos);
        coverHolder(m, 2, players, t2pos);
    }

    const core::vector3df* pos[2] = {t1pos, t2pos};
    for (int t = 0; t < 2; ++t) {
        TeamState& team = s.teams[t];
        const int attackAngle = t == 0 ? 0 : 180;
        for (int i = 0; i < players; ++i) {
            team.targets[i] = pos[t][i];
            followTarget(&team.players[i], &team.labels[i], pos[t][i], i == team.selected, MOVEMENT_SPEED,
                         s.frameDeltaTime, &m.stat, {rules.evenTurns, attackAngle});
        }
    }
}

void vuvuzella(Match& m) { positionByZone(m, CLASSIC, maxPlayers, classicTargets); }

} // namespace grallow
