#pragma once
// The sky, drawn after the solid scene instead of before it.  The engine's
// sky dome fills the whole screen first and the stands and pitch then cover
// nine tenths of it again; drawn last, behind everything by the depth test,
// it fills only the pixels nothing else covers.  On the software renderer
// that is a tenth of the frame's time.  The picture is the same: the dome is
// centred on the camera, so its size does not change what it shows.
// Nor is the dome drawn where the ground hides it: on the software renderer
// a pixel the depth test rejects costs as much as one it draws, and the
// lower rows of the dome would cover a third of the window behind the
// stands.  A plane cuts it off below the ground's sky edge for the
// camera's height (the camera views test checks every ground's edges).
#include <irrlicht.h>

#include "pitch/GroundCatalogue.h"

namespace grallow {

class SkyBehind : public irr::scene::ISceneNode {
public:
    // A dome of the engine's kind with `texture`, as big as the camera's
    // view reaches (`farValue`), under `parent`, down to lowestElevation
    // degrees and cut off by `ground`'s sky edges.
    SkyBehind(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::video::ITexture* texture,
              irr::f32 farValue, const Ground& ground);

    // The dome's radius, as a part of the camera's far value: its facets lie
    // nearer the camera than its corners, and all of it must stay in view.
    static constexpr irr::f32 reach = 0.9f;
    // The lowest the dome reaches, in degrees above the horizon.
    static constexpr irr::f32 lowestElevation = -22.5f;

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }

private:
    irr::scene::ISceneNode* dome_;
    const Ground& ground_;
    irr::f32 radius_;
    irr::core::aabbox3d<irr::f32> box_;
};

} // namespace grallow
