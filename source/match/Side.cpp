#include "match/Side.h"

namespace grallow {

using namespace irr;

Side teamSide(Match& m, int team) {
    TeamState& own = m.team(team);
    TeamState& other = m.team(3 - team);
    const Stadium& pitch = m.stat;
    // Team 1 defends the right goal and attacks the left; team 2 the other
    // way round.  A goal kick by D goes to one of the players below the
    // keeper's index, who is last in team 2's order and one before it in
    // team 1's.
    const bool attacksLeft = team == 1;
    const int squad = m.mode == STREET ? 3 : 11;
    return {
        .team = team,
        .players = own.players,
        .labels = own.labels,
        .selected = own.selected,
        .nodePosition = own.nodePosition,
        .passtime = own.passtime,
        .opponents = other.players,
        .opponentSelected = other.selected,
        .command = m.commands[team - 1],
        .presseds = own.presseds,
        .presseda = own.presseda,
        .pressedd = own.pressedd,
        .throwinguard = own.throwinguard,
        .goalkick = own.goalkick,
        .upperCorner = own.upperCorner,
        .lowerCorner = own.lowerCorner,
        .otherGoalkick = other.goalkick,
        .otherUpperCorner = other.upperCorner,
        .otherLowerCorner = other.lowerCorner,
        .attackedEndLine = attacksLeft ? pitch.getLeftLine() : pitch.getRightLine(),
        .ownEndLine = attacksLeft ? pitch.getRightLine() : pitch.getLeftLine(),
        .attackAngle = attacksLeft ? 0 : 180,
        .attackedGoalUp = attacksLeft ? pitch.getLeftGoalUpLine() : pitch.getRightGoalUpLine(),
        .attackedGoalDown = attacksLeft ? pitch.getLeftGoalDownLine() : pitch.getRightGoalDownLine(),
        .goalKickReceivers = team == 1 ? squad - 1 : squad,
        .score = own.score,
        .scored = own.scored,
        .showtime = own.showtime,
        .cornercount = own.cornercount,
    };
}

} // namespace grallow
