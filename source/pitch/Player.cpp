/*
 * Sets up a player's starting state and builds the figure that shows it. createPlayerNode copies
 * the player's values once and keeps no link to him, so later changes must be passed to the node
 * separately.
 */
#include "pitch/Player.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"

namespace grallow {

using namespace irr;

// Each division drops its fraction: 195 cm gives 9 and 163 cm gives 11. Neither argument may be 0.
core::vector3df playerScale(int height, int weight) {
    return core::vector3df(f32(1800 / height), f32(700 / weight), f32(700 / weight));
}

Player::Player(int h, int w, int s, int angle, core::vector3df location)
    : facingangle(angle), hasball(false), height(h), weight(w), speed(s), position(location),
      rotation(0, f32(angle), 0) {}

scene::IAnimatedMeshSceneNode* createPlayerNode(scene::ISceneManager* smgr, video::IVideoDriver* driver,
                                                const Player& player, bool redKit) {
    scene::IAnimatedMeshSceneNode* node =
        smgr->addAnimatedMeshSceneNode(media::loadMesh(smgr, mediaFile("trovik.b3d")));
    if (!node)
        return nullptr;
    node->setMaterialFlag(video::EMF_LIGHTING, false);
    node->setFrameLoop(player.getLoopStart(), player.getLoopEnd());
    node->setAnimationSpeed(f32(player.getAnimationSpeed()));
    node->setScale(playerScale(player.getHeight(), player.getWeight()));
    // Any other player keeps the materials the node was made with.
    if (redKit)
        node->setMaterialTexture(0, media::loadPicture(driver, mediaFile("tskinrd.jpg")));
    node->setPosition(player.getPosition());
    node->setRotation(player.getRotation());
    return node;
}

} // namespace grallow
