#include "rules/GoalKicks.h"

#include "control/RulesBook.h"
#include "pitch/KickOffLayout.h"
#include "rules/JudgedBall.h"
#include "rules/Referee.h"

namespace grallow {

using namespace irr;

LastTouch endLineTouch(Match& m, const EndLine& end) {
    LastTouch t = lastTouch(m);
    if (!t.team1 && !t.team2)
        (end.attackers == 1 ? t.team1 : t.team2) = true;
    return t;
}

void setUpGoalKick(Match& m, const EndLine& end) {
    const bool classic = m.mode == CLASSIC;
    Side kicker = teamSide(m, end.defenders());
    Side other = teamSide(m, end.attackers);
    const SelectedBefore heldBefore(m);

    kicker.goalkick = true;
    whistle(m);
    m.note(MatchEvent::Kind::goalKick, kicker.team);
    const f32 spotX = f32(m.stat.getUpLine() * 0.2);
    putBall(m, core::vector3df(spotX, 0, f32(end.line * 0.93)));

    if (classic) {
        // Everyone back in shape as for team 2's kick-off, facings unchanged;
        // with mirrored sides neither team's forwards wait at the centre
        // spot, each side in its own half as the other.
        const bool mirrored = rulesBook(m.rules).mirroredSides;
        for (int team = 1; team <= 2; ++team) {
            const Side side = teamSide(m, team);
            for (int i = 0; i < m.pn; ++i)
                placePlayer(side, i,
                            kickOffSpot(m.mode, m.stat, side.ownEndLine, i, !mirrored && team == 2));
        }
        other.select(0);
    }

    // The keeper 30 behind the ball facing the pitch; the receiver out in
    // front of him, facing him, becomes the selected player.
    const int keeper = classic ? 10 : 2;
    const int receiver = classic ? 8 : 1;
    kicker.selected = keeper;
    kicker.nodePosition.X = spotX;
    kicker.nodePosition.Z = f32(end.line * 0.93 + 30 * end.outward);
    placePlayer(kicker, keeper, kicker.nodePosition);
    face(&kicker.players[keeper], kicker.attackAngle);

    kicker.selected = receiver;
    kicker.nodePosition.X = f32(m.stat.getUpLine() * 0.35);
    kicker.nodePosition.Z = f32(end.line * 0.65);
    placePlayer(kicker, receiver, kicker.nodePosition);
    face(&kicker.players[receiver], 180 - kicker.attackAngle);

    heldBefore.letGo();
}

namespace {

void checkOut(Match& m, const EndLine& end) {
    if (!outOverEndLine(end, m.stat, judgedBall(m)))
        return;
    const LastTouch t = endLineTouch(m, end);
    if (end.attackers == 1 ? t.team1 : t.team2)
        setUpGoalKick(m, end);
}

} // namespace

void checkOutLineLeft(Match& m) { checkOut(m, leftEnd(m.stat)); }
void checkOutLineRight(Match& m) { checkOut(m, rightEnd(m.stat)); }

} // namespace grallow
