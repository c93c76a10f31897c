#include "match/Side.h"

namespace grallow {

using namespace irr;

// Team 1 defends the right goal and attacks the left; team 2 the other way round.
Side team1(Match& m) {
    MatchState& s = m.state;
    const bool street = m.mode == STREET;
    return {
        .team = 1,
        .players = m.t1players,
        .labels = m.playernames,
        .selected = s.selectedplayer,
        .nodePosition = s.nodePosition,
        .passtime = s.passtime1,
        .opponents = m.t2players,
        .opponentSelected = s.selectedplayer2,
        .command = m.commands[0],
        .presseds = s.presseds,
        .presseda = s.presseda,
        .pressedd = s.pressedd,
        .throwinguard = s.t1throwinguard,
        .goalkick = s.rightout,
        .upperCorner = s.upleftcorner,
        .lowerCorner = s.downleftcorner,
        .otherGoalkick = s.leftout,
        .otherUpperCorner = s.uprightcorner,
        .otherLowerCorner = s.downrightcorner,
        .attackedEndLine = m.stat.getLeftLine(),
        .ownEndLine = m.stat.getRightLine(),
        .attackAngle = 0,
        .attackedGoalUp = m.stat.getLeftGoalUpLine(),
        .attackedGoalDown = m.stat.getLeftGoalDownLine(),
        .goalKickReceivers = street ? 2 : 10,
        .score = s.t1score,
        .scored = s.t1scored,
        .showtime = s.t1showtime,
        .cornercount = s.t1cornercount,
    };
}

Side team2(Match& m) {
    MatchState& s = m.state;
    const bool street = m.mode == STREET;
    return {
        .team = 2,
        .players = m.t2players,
        .labels = m.playernames2,
        .selected = s.selectedplayer2,
        .nodePosition = s.nodePosition2,
        .passtime = s.passtime2,
        .opponents = m.t1players,
        .opponentSelected = s.selectedplayer,
        .command = m.commands[1],
        .presseds = s.presseds2,
        .presseda = s.presseda2,
        .pressedd = s.pressedd2,
        .throwinguard = s.t2throwinguard,
        .goalkick = s.leftout,
        .upperCorner = s.uprightcorner,
        .lowerCorner = s.downrightcorner,
        .otherGoalkick = s.rightout,
        .otherUpperCorner = s.upleftcorner,
        .otherLowerCorner = s.downleftcorner,
        .attackedEndLine = m.stat.getRightLine(),
        .ownEndLine = m.stat.getLeftLine(),
        .attackAngle = 180,
        .attackedGoalUp = m.stat.getRightGoalUpLine(),
        .attackedGoalDown = m.stat.getRightGoalDownLine(),
        .goalKickReceivers = street ? 3 : 11,
        .score = s.t2score,
        .scored = s.t2scored,
        .showtime = s.t2showtime,
        .cornercount = s.t2cornercount,
    };
}

} // namespace grallow
