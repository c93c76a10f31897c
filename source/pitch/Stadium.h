#pragma once
// The ground of a match: one static model, its lights, and the eight integer
// pitch lines that every movement, rule, camera and team-logic function
// compares positions with.
#include <irrlicht.h>

#include "pitch/GroundCatalogue.h"

namespace grallow {

class Stadium {
public:
    Stadium(const char* location, irr::scene::ISceneManager* smgr, irr::core::vector3df rotate,
            irr::core::vector3df translate, irr::core::vector3df scale, bool lightning);

    void setLight(irr::scene::ISceneManager* smgr, irr::core::vector3df lightLocation);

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

    // Null when the model could not be loaded: the lines still apply.
    irr::scene::ISceneNode* node() const { return stadiumNode; }

private:
    irr::scene::IAnimatedMesh* mesh;
    irr::scene::ISceneNode* stadiumNode;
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

// Builds the catalogue's ground, sets its lines and adds its five lights:
// one above each corner of the pitch, then one above the centre.
Stadium* buildStadium(const Ground& ground, irr::scene::ISceneManager* smgr);

} // namespace grallow
