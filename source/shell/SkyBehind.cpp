#include "shell/SkyBehind.h"

#include <algorithm>
#include <cmath>

namespace grallow {

using namespace irr;

namespace {

// The engine's full dome would be 16 columns and, zenith to nadir, 16 rows
// of 11.25 degrees, with 0.95 of the picture's height over it.  Its first
// 10 rows, down to 22.5 degrees below the horizon, are the engine's dome of
// 10 rows over 1.25 of the sphere (where 2 is all of it) and 0.95 * 10 / 16
// of the picture: the same vertices and texture coordinates.
constexpr u32 columns = 16, fullRows = 16, rows = 10;
static_assert(90.0f - rows * 180.0f / fullRows == SkyBehind::lowestElevation);
constexpr f32 picturePart = 0.95f * rows / fullRows, spherePart = 2.0f * rows / fullRows;

// The user clip plane the dome is cut with; nothing else uses one.
constexpr u32 clipPlane = 0;

// Transparent nodes are drawn farthest first, after every solid one; the
// sky stands this far away so that it comes before any of them (the
// players' names), which must stay in front of it.
constexpr f32 farthest = 1.0e7f;

} // namespace

SkyBehind::SkyBehind(scene::ISceneNode* parent, scene::ISceneManager* smgr, video::ITexture* texture,
                     f32 farValue, const Ground& ground)
    : scene::ISceneNode(parent, smgr), ground_(ground), radius_(farValue * reach), box_(core::vector3df(0, 0, 0)) {
    setAutomaticCulling(scene::EAC_OFF);
    setPosition(core::vector3df(0, farthest, 0));
    dome_ = smgr->addSkyDomeSceneNode(texture, columns, rows, picturePart, spherePart, radius_, this);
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
    scene::ICameraSceneNode* camera = SceneManager->getActiveCamera();
    video::IVideoDriver* driver = SceneManager->getVideoDriver();
    const core::vector3df eye = camera ? camera->getAbsolutePosition() : core::vector3df();
    const std::optional<f32> downTo = camera ? skyEdgeFrom(ground_, eye.Y) : std::nullopt;
    if (downTo) {
        // The dome is centred on the camera, so its points at an elevation
        // lie at one height: keep what lies above the edge's.  Its facets lie
        // inside the sphere, a little nearer the camera: below the horizon
        // they come out higher than the sphere's points, never lower, so the
        // cut takes nothing above the edge.
        const f32 edgeY = eye.Y + radius_ * std::sin(std::min(*downTo, 0.0f) * core::DEGTORAD);
        driver->setClipPlane(clipPlane, core::plane3df(core::vector3df(0, edgeY, 0), core::vector3df(0, 1, 0)), true);
    }
    dome_->render();
    if (downTo)
        driver->enableClipPlane(clipPlane, false);
}

} // namespace grallow
