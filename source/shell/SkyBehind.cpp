#include "shell/SkyBehind.h"

namespace grallow {

using namespace irr;

namespace {

// The dome's radius, as a part of the camera's far value: its facets lie
// nearer the camera than its corners, and all of it must stay in view.
constexpr f32 reach = 0.9f;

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
    dome_ = smgr->addSkyDomeSceneNode(texture, 16, 8, 0.95f, 2.0f, farValue * reach, this);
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
