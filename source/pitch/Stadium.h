#pragma once
// The ground of a match as the rules know it: the eight integer pitch lines
// that every movement, rule, camera and team-logic function compares
// positions with, and the floor players may stand on.  Plain data: the
// ground's model and lights belong to the scene (addGroundModel).
#include <irrlicht.h>

#include "pitch/GroundCatalogue.h"

namespace grallow {

class Stadium {
public:
    Stadium() = default;
    explicit Stadium(const Ground& ground);

    void setLeftLine(int v) { leftLine = v; }
    void setRightLine(int v) { rightLine = v; }
    void setUpLine(int v) { upLine = v; }
    void setDownLine(int v) { downLine = v; }
    void setLeftGoalUpLine(int v) { leftGoalUpLine = v; }
    void setLeftGoalDownLine(int v) { leftGoalDownLine = v; }
    void setRightGoalUpLine(int v) { rightGoalUpLine = v; }
    void setRightGoalDownLine(int v) { rightGoalDownLine = v; }

    int getLeftLine() const { return leftLine; }
    int getRightLine() const { return rightLine; }
    int getUpLine() const { return upLine; }
    int getDownLine() const { return downLine; }
    int getLeftGoalUpLine() const { return leftGoalUpLine; }
    int getRightGoalUpLine() const { return rightGoalUpLine; }
    int getLeftGoalDownLine() const { return leftGoalDownLine; }
    int getRightGoalDownLine() const { return rightGoalDownLine; }

    // The floor players may stand on, as margins beyond the lines.
    void setFloor(FloorMargins margins) { floor = margins; }
    // Moves `at` onto the floor if it has left it (a point on the floor stays).
    void keepOnFloor(irr::core::vector3df& at) const;

private:
    int leftLine = 0;
    int rightLine = 0;
    int upLine = 0;
    int downLine = 0;
    int leftGoalUpLine = 0;
    int rightGoalUpLine = 0;
    int leftGoalDownLine = 0;
    int rightGoalDownLine = 0;
    FloorMargins floor{0, 0};
};

// Adds the catalogue ground's model and its five lights to the scene: one
// above each corner of the pitch, then one above the centre.  Returns the
// model's node, null when the model could not be loaded (the lines still
// apply and the match goes on without it).
irr::scene::ISceneNode* addGroundModel(const Ground& ground, irr::scene::ISceneManager* smgr);

} // namespace grallow
