#pragma once
// One footballer as the match knows him: where he stands and faces, whether
// he has the ball, his body, and how his figure should be animated.  Plain
// data: the scene shows him from it.
#include <irrlicht.h>

namespace grallow {

// Node scale for a body: integer divisions on purpose, so the shorter and
// lighter the player, the larger the node (180 cm, 70 kg give 10, 10, 10).
irr::core::vector3df playerScale(int height, int weight);

class Player {
public:
    Player() = default;
    Player(int h, int w, int s, int angle, irr::core::vector3df location);

    int facingangle = 0;  // whole degrees: 0 looks to +Z, 90 to +X
    bool hasball = false;

    void setPosition(irr::core::vector3df x) { position = x; }
    irr::core::vector3df getPosition() const { return position; }
    // Callers pass (0, facingangle, 0) themselves.
    void setRotation(irr::core::vector3df x) { rotation = x; }
    irr::core::vector3df getRotation() const { return rotation; }
    void setPlayerAngle(int ang) { facingangle = ang; }
    int getPlayerAngle() const { return facingangle; }
    int getSpeed() const { return speed; }
    int getHeight() const { return height; }
    int getWeight() const { return weight; }
    void setBallPossession(bool possess) { hasball = possess; }
    bool getBallPossession() const { return hasball; }
    void setAnimationSpeed(int sp) { animationSpeed = sp; }
    void setAnimation(int a, int b) {
        loopStart = a;
        loopEnd = b;
    }

    // What the figure should play.
    int getAnimationSpeed() const { return animationSpeed; }
    int getLoopStart() const { return loopStart; }
    int getLoopEnd() const { return loopEnd; }

private:
    int height = 0;
    int weight = 0;
    int speed = 0;
    irr::core::vector3df position;
    irr::core::vector3df rotation;
    int animationSpeed = 1;
    int loopStart = 0;
    int loopEnd = 13;
};

// The figure that shows a player (null when the mesh cannot be loaded), in
// the red kit for team 2.
irr::scene::IAnimatedMeshSceneNode* createPlayerNode(irr::scene::ISceneManager* smgr, irr::video::IVideoDriver* driver,
                                                     const Player& player, bool redKit);

// True when any of players[0..count-1] holds the ball.
inline bool teamHoldsBall(const Player* players, int count) {
    for (int i = 0; i < count; ++i)
        if (players[i].hasball)
            return true;
    return false;
}

} // namespace grallow
