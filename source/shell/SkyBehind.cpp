#include "shell/SkyBehind.h"

namespace grallow {

using namespace irr;

namespace {

// The engine's full dome would be 16 columns and, zenith to nadir, 8 rows
// of 22.5 degrees, with 0.95 of the picture's height over it.  Its first 5
// rows, down to 22.5 degrees below the horizon, are the engine's dome of 5
// rows over 1.25 of the sphere (where 2 is all of it) and 0.95 * 5 / 8 of
// the picture: the same vertices and texture coordinates.
constexpr u32 columns = 16, rows = 5;
static_assert(90.0f - rows * 22.5f == SkyBehind::lowestElevation);
constexpr f32 picturePart = 0.95f * rows / 8, spherePart = 2.0f * rows / 8;

// Transparent nodes are drawn farthest first, after every solid one; the
// sky stands this far away so that it comes before any of them (the
// players' names), which must stay in front of it.
constexpr f32 farthest = 1.0e7f;

} // namespace

SkyBehind::SkyBehind(scene::ISceneNode* parent, scene::ISceneManager* smgr, video::ITexture* texture,
                     f32 farValue)
    : scene::ISceneNode(parent, smgr), box_(core::vector3df(0, 0, 0)) {
    setAutomaticCulling(scene::EAC_OFF);
    setPosition(core::vector3df(0, farthest, 0));
    dome_ = smgr->addSkyDomeSceneNode(texture, columns, rows, picturePart, spherePart, farValue * reach, this);
    // The engine's dome ignores depth; this one is hidden wherever the scene
    // already drew something.
    video::SMaterial& material = dome_->getMaterial(0);
    material.ZBuffer = video::ECFN_LESSEQUAL;
    material.ZWriteEnable = false;
}

void SkyBehind::OnRegisterSceneNode() {
    // The dome is not registered itself: it would be drawn first.
    if (IsVisible)
        SceneManager->registerNodeForRendering(this, scene::ESNRP_TRANSPARENT);
}

void SkyBehind::render() {
    dome_->render();
}

} // namespace grallow
