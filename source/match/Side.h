#pragma once
// One team's view of the match: everything the twin functions of the two
// teams differ in, so that each control and action is written once.  It is
// built field by field by name, so two fields of one type cannot be swapped
// unseen, and a reference left out does not compile.
#include <irrlicht.h>

#include "match/Match.h"

namespace grallow {

struct Side {
    int team;  // 1 or 2: also the value `pressedby` takes after this side's kicks
    Player* players;
    NameLabel* labels;
    int& selected;
    irr::core::vector3df& nodePosition;
    irr::u32& passtime;

    // The other side's selected player.
    Player* opponents;
    int& opponentSelected;

    // This tick's command for the side, and each button's once-per-press flag.
    const TeamCommand& command;
    bool& presseds;
    bool& presseda;
    bool& pressedd;

    // This side's own restarts, and the other side's.
    bool& throwinguard;
    bool& goalkick;
    bool& upperCorner;
    bool& lowerCorner;
    bool otherGoalkick;
    bool otherUpperCorner;
    bool otherLowerCorner;

    int attackedEndLine;      // Z of the end line this side attacks
    int ownEndLine;           // Z of the end line this side defends
    int attackAngle;          // facing toward the goal it attacks: 0 or 180
    int attackedGoalUp;       // X of the posts of the goal it attacks
    int attackedGoalDown;
    int goalKickReceivers;    // a goal kick by D goes to one of players 0..n-1

    // Score, goal celebration and street-mode corner count.
    int& score;
    bool& scored;
    irr::u32& showtime;
    int& cornercount;

    Player* selectedPlayer() const { return &players[selected]; }
    // +1 when the goal this side attacks lies toward +Z, else -1.
    int forward() const { return attackedEndLine > ownEndLine ? 1 : -1; }
    // Selects player i and reloads the working copy from him.
    void select(int i) {
        selected = i;
        nodePosition = players[i].getPosition();
    }
};

// Team 1's or team 2's view: one rule for both, their differences as data.
Side teamSide(Match& m, int team);
inline Side team1(Match& m) { return teamSide(m, 1); }
inline Side team2(Match& m) { return teamSide(m, 2); }

} // namespace grallow
