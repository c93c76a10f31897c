#include "shell/SkyBehind.h"

namespace grallow {

using namespace irr;

namespace {

// The engine's full dome would be 16 columns and, zenith to nadir, 16 rows
// of 11.25 degrees, with 0.95 of the picture's height over it.  Its first n
// rows are the engine's dome of n rows over 2n/16 of the sphere (where 2 is
// all of it) and 0.95 n / 16 of the picture: the same vertices and texture
// coordinates, whatever row it stops at.
constexpr u32 columns = 16, fullRows = 16;
constexpr f32 rowDegrees = 180.0f / fullRows;

// Transparent nodes are drawn farthest first, after every solid one; the
// sky stands this far away so that it comes before any of them (the
// players' names), which must stay in front of it.
constexpr f32 farthest = 1.0e7f;

} // namespace

u32 SkyBehind::rowsDownTo(f32 downTo) {
    const f32 clamped = core::clamp(downTo, lowestElevation, 0.0f);
    return u32(core::round32((90.0f - clamped) / rowDegrees));
}

SkyBehind::SkyBehind(scene::ISceneNode* parent, scene::ISceneManager* smgr, video::ITexture* texture,
                     f32 farValue, f32 downTo)
    : scene::ISceneNode(parent, smgr), box_(core::vector3df(0, 0, 0)) {
    setAutomaticCulling(scene::EAC_OFF);
    setPosition(core::vector3df(0, farthest, 0));
    const u32 rows = rowsDownTo(downTo);
    const f32 picturePart = 0.95f * f32(rows) / fullRows, spherePart = 2.0f * f32(rows) / fullRows;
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
