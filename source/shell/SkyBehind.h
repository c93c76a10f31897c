#pragma once
// The sky, drawn after the solid scene instead of before it.  The engine's
// sky dome fills the whole screen first and the stands and pitch then cover
// nine tenths of it again; drawn last, behind everything by the depth test,
// it fills only the pixels nothing else covers.  On the software renderer
// that is a tenth of the frame's time.  The picture is the same: the dome is
// centred on the camera, so its size does not change what it shows.
// The dome stops a little below the horizon: lower down, every view of the
// match looks at the ground (the camera views test checks every ground), and
// the rest of the dome would be depth-tested away over most of the window.
#include <irrlicht.h>

namespace grallow {

class SkyBehind : public irr::scene::ISceneNode {
public:
    // A dome of the engine's kind with `texture`, as big as the camera's
    // view reaches (`farValue`), under `parent`.
    SkyBehind(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::video::ITexture* texture,
              irr::f32 farValue);

    // The dome's radius, as a part of the camera's far value: its facets lie
    // nearer the camera than its corners, and all of it must stay in view.
    static constexpr irr::f32 reach = 0.9f;
    // Where the dome ends, in degrees above the horizon.
    static constexpr irr::f32 lowestElevation = -22.5f;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }

private:
    irr::scene::ISceneNode* dome_;
    irr::core::aabbox3d<irr::f32> box_;
};

} // namespace grallow
