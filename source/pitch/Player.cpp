#include "pitch/Player.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"

namespace grallow {

using namespace irr;

core::vector3df playerScale(int height, int weight) {
    return core::vector3df(f32(1800 / height), f32(700 / weight), f32(700 / weight));
}

Player::Player(scene::ISceneManager* smgr, int h, int w, int s, int angle, int form,
               core::vector3df location, video::IVideoDriver* driver)
    : facingangle(angle), hasball(false), height(h), weight(w), speed(s), playerNode(nullptr) {
    playerNode = smgr->addAnimatedMeshSceneNode(media::loadMesh(smgr, mediaFile("trovik.b3d")));
    if (playerNode) {
        playerNode->setMaterialFlag(video::EMF_LIGHTING, false);
        playerNode->setFrameLoop(0, 13);
        playerNode->setAnimationSpeed(1.0f);
        playerNode->setScale(playerScale(height, weight));
        if (form == 1)
            playerNode->setMaterialTexture(0, media::loadPicture(driver, mediaFile("tskinrd.jpg")));
    }
    setPosition(location);
    setRotation(core::vector3df(0, f32(facingangle), 0));
}

void Player::setPosition(core::vector3df x) {
    position = x;
    if (playerNode)
        playerNode->setPosition(x);
}

void Player::setRotation(core::vector3df x) {
    rotation = x;
    if (playerNode)
        playerNode->setRotation(x);
}

void Player::setAnimationSpeed(int sp) {
    animationSpeed = sp;
    if (playerNode)
        playerNode->setAnimationSpeed(f32(sp));
}

void Player::setAnimation(int a, int b) {
    loopStart = a;
    loopEnd = b;
    if (playerNode)
        playerNode->setFrameLoop(a, b);
}

} // namespace grallow
