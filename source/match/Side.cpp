/*
 * Builds one team's view of a match by wiring the fields of Side to the state, players and
 * stadium. Scores, selections and the team's own restart flags are bound by reference, so a write
 * through the view changes the match at once. The other side's restart flags are copied, so a view
 * kept while they change still shows the old values. The stadium must exist before a view is
 * built, since its lines are read here.
 */
#include "match/Side.h"

namespace grallow {

using namespace irr;

// Team 1 defends the right goal and attacks the left; team 2 the other way round.
Side team1(Match& m) {
    // Must stay a reference: the returned view binds to these fields, and a local copy would be
    // gone once the function returns.
    MatchState& s = m.state;
    const bool street = m.scene.mode == STREET;
    return {
        .team = 1,
        .players = m.scene.t1players,
        .labels = m.scene.playernames,
        .selected = s.selectedplayer,
        .nodePosition = s.nodePosition,
        .passtime = s.passtime1,
        .opponents = m.scene.t2players,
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
        .attackedEndLine = m.scene.stat->getLeftLine(),
        .ownEndLine = m.scene.stat->getRightLine(),
        .attackAngle = 0,
        .attackedGoalUp = m.scene.stat->getLeftGoalUpLine(),
        .attackedGoalDown = m.scene.stat->getLeftGoalDownLine(),
        .goalKickReceivers = street ? 2 : 10,
        .score = s.t1score,
        .scored = s.t1scored,
        .showtime = s.t1showtime,
        .cornercount = s.t1cornercount,
    };
}

// The mirror of team1. A set leftout, for example, is goalkick in this view and otherGoalkick in
// the other, so a flag rewired in one function needs its twin changed too.
Side team2(Match& m) {
    MatchState& s = m.state;
    // The receiver count is an upper bound: 3 stands for players 0 to 2, and 11 for players 0 to
    // 10.
    const bool street = m.scene.mode == STREET;
    return {
        .team = 2,
        .players = m.scene.t2players,
        .labels = m.scene.playernames2,
        .selected = s.selectedplayer2,
        .nodePosition = s.nodePosition2,
        .passtime = s.passtime2,
        .opponents = m.scene.t1players,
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
        .attackedEndLine = m.scene.stat->getRightLine(),
        .ownEndLine = m.scene.stat->getLeftLine(),
        .attackAngle = 180,
        .attackedGoalUp = m.scene.stat->getRightGoalUpLine(),
        .attackedGoalDown = m.scene.stat->getRightGoalDownLine(),
        .goalKickReceivers = street ? 3 : 11,
        .score = s.t2score,
        .scored = s.t2scored,
        .showtime = s.t2showtime,
        .cornercount = s.t2cornercount,
    };
}

} // namespace grallow
