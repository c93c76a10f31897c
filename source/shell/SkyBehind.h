#pragma once
// The sky, drawn after the solid scene instead of before it.  The engine's
// sky dome fills the whole screen first and the stands and pitch then cover
// nine tenths of it again; drawn last, behind everything by the depth test,
// it fills only the pixels nothing else covers.  On the software renderer
// that is a tenth of the frame's time.  The picture is the same: the dome is
// centred on the camera, so its size does not change what it shows.
// The dome stops where the ground hides everything lower (the camera views
// test checks every ground): on the software renderer a pixel the depth
// test rejects costs as much as one it draws, and the lower rows of the
// dome would cover half the window behind the stands.
#include <irrlicht.h>

namespace grallow {

class SkyBehind : public irr::scene::ISceneNode {
public:
    // A dome of the engine's kind with `texture`, as big as the camera's
    // view reaches (`farValue`), under `parent`, down to `downTo` degrees
    // above the horizon (a multiple of the dome's rows of 11.25 degrees,
    // from 0 to lowestElevation).
    SkyBehind(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::video::ITexture* texture,
              irr::f32 farValue, irr::f32 downTo = lowestElevation);

    // The dome's radius, as a part of the camera's far value: its facets lie
    // nearer the camera than its corners, and all of it must stay in view.
    static constexpr irr::f32 reach = 0.9f;
    // The lowest the dome can end, in degrees above the horizon.
    static constexpr irr::f32 lowestElevation = -22.5f;
    // The rows of 11.25 degrees a dome down to `downTo` has.
    static irr::u32 rowsDownTo(irr::f32 downTo);

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }

private:
    irr::scene::ISceneNode* dome_;
    irr::core::aabbox3d<irr::f32> box_;
};

} // namespace grallow
