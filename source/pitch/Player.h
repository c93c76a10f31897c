#pragma once
// One footballer: a scene node plus the few attributes the game reads.  The
// player keeps its own position and rotation, so the match goes on exactly
// the same when its mesh could not be loaded and it has no node.
#include <irrlicht.h>

namespace grallow {

// Node scale for a body: integer divisions on purpose, so the shorter and
// lighter the player, the larger the node (180 cm, 70 kg give 10, 10, 10).
irr::core::vector3df playerScale(int height, int weight);

class Player {
public:
    Player(irr::scene::ISceneManager* smgr, int h, int w, int s, int angle, int form,
           irr::core::vector3df location, irr::video::IVideoDriver* driver);

    int facingangle;  // whole degrees: 0 looks to +Z, 90 to +X
    bool hasball;

    void setPosition(irr::core::vector3df x);
    irr::core::vector3df getPosition() const { return position; }
    // Turns the node only; callers pass (0, facingangle, 0) themselves.
    void setRotation(irr::core::vector3df x);
    irr::core::vector3df getRotation() const { return rotation; }
    void setPlayerAngle(int ang) { facingangle = ang; }
    int getPlayerAngle() const { return facingangle; }
    int getSpeed() const { return speed; }
    void setBallPossession(bool possess) { hasball = possess; }
    bool getBallPossession() const { return hasball; }
    void setAnimationSpeed(int sp);
    void setAnimation(int a, int b);

    // What the node was last told to play (kept even without a node).
    int getAnimationSpeed() const { return animationSpeed; }
    int getLoopStart() const { return loopStart; }
    int getLoopEnd() const { return loopEnd; }

    // Null when the mesh could not be loaded.
    irr::scene::IAnimatedMeshSceneNode* node() const { return playerNode; }

private:
    int height;
    int weight;
    int speed;
    irr::scene::IAnimatedMeshSceneNode* playerNode;
    irr::core::vector3df position;
    irr::core::vector3df rotation;
    int animationSpeed = 1;
    int loopStart = 0;
    int loopEnd = 13;
};

} // namespace grallow
