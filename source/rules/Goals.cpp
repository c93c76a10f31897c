#include "rules/Goals.h"

#include "control/RulesBook.h"
#include "pitch/KickOffLayout.h"
#include "pitch/Movement.h"
#include "rules/EndLines.h"
#include "rules/JudgedBall.h"
#include "rules/Referee.h"

namespace grallow {

using namespace irr;

namespace {

void placeTeamForKickOff(Match& m, const Side& side, bool kicksOff) {
    for (int i = 0; i < m.pn; ++i)
        placePlayer(side, i, kickOffSpot(m.mode, m.stat, side.ownEndLine, i, kicksOff));
}

// Back to the standing loop, as when a celebration runs its course.
void stand(Player* p) {
    p->setAnimation(0, 13);
    p->setAnimationSpeed(1);
}

void checkGoal(Match& m, const EndLine& end) {
    if (!inGoal(end, judgedBall(m)))
        return;
    MatchState& s = m.state;
    Side scorers = teamSide(m, end.attackers);
    ++scorers.score;
    scorers.showtime = s.now + (m.mode == CLASSIC ? 4000 : 3000);
    scorers.scored = true;
    s.goalguard = true;
    s.showpart2 = false;
    m.sounds.push_back(SoundCue::goal);
    whistle(m);
    m.note(MatchEvent::Kind::goal, scorers.team);

    // The other side's scorer is its player 0, who kicks off now: its
    // celebration ends here, or it would go on steering him away.
    Side conceders = teamSide(m, end.defenders());
    if (conceders.scored) {
        conceders.scored = false;
        stand(&conceders.players[0]);
    }
    layOutKickOff(m, end.defenders());

    putBall(m, core::vector3df(0, s.ballPosition.Y, 0));
    // The scorer runs off to celebrate by the goal he scored in.
    scorers.players[0].setPosition(core::vector3df(f32(end.goalDown), 0, f32(end.line * 0.9)));
}

void show(Match& m, const Side& side) {
    if (!side.scored)
        return;
    MatchState& s = m.state;
    Player* scorer = &side.players[0];
    const RulesBook& rules = rulesBook(m.rules);
    if (side.showtime > s.now) {
        if (side.showtime - s.now > 1000) {
            go(Direction::down, scorer, &side.labels[0], MOVEMENT_SPEED, s.frameDeltaTime, &m.stat,
               {rules.evenTurns, side.attackAngle});
        } else if (!s.showpart2) {
            s.showpart2 = true;
            scorer->setAnimation(146, 158);
            scorer->setAnimationSpeed(10);
        }
        return;
    }
    side.scored = false;
    s.showpart2 = false;
    const double back = m.mode == STREET ? 0.2 : 0.25;
    const double deep = m.mode == STREET ? 0.4 : 0.18;
    placePlayer(side, 0, core::vector3df(f32(m.stat.getUpLine() * back), 0, f32(side.ownEndLine * deep)));
    // As first made he faces the left goal, his own for red; with mirrored
    // sides each scorer faces the goal his team attacks.
    scorer->setPlayerAngle(rules.mirroredSides ? side.attackAngle : 0);
    stand(scorer);
}

} // namespace

void layOutKickOff(Match& m, int kickingOff) {
    Side kicker = teamSide(m, kickingOff);
    Side other = teamSide(m, 3 - kickingOff);
    placeTeamForKickOff(m, kicker, true);
    placeTeamForKickOff(m, other, false);
    for (int i = 0; i < m.pn; ++i) {
        face(&other.players[i], other.attackAngle);
        face(&kicker.players[i], i == 0 ? 90 : i == 1 ? 270 : kicker.attackAngle);
        other.players[i].hasball = false;
        kicker.players[i].hasball = i == 0;
    }
    kicker.selected = 0;
    other.selected = 1;
    m.state.nodePosition() = m.t1players()[m.state.selectedplayer()].getPosition();
    m.state.nodePosition2() = m.t2players()[m.state.selectedplayer2()].getPosition();
}

void checkGoalLineLeft(Match& m) { checkGoal(m, leftEnd(m.stat)); }
void checkGoalLineRight(Match& m) { checkGoal(m, rightEnd(m.stat)); }
void t1show(Match& m) { show(m, team1(m)); }
void t2show(Match& m) { show(m, team2(m)); }

} // namespace grallow
