#pragma once
// The sky, drawn after the solid scene instead of before it.  The engine's
// sky dome fills the whole screen first and the stands and pitch then cover
// nine tenths of it again; drawn last, behind everything by the depth test,
// it fills only the pixels nothing else covers.  On the software renderer
// that is a tenth of the frame's time.  The picture is the same: the dome is
// centred on the camera, so its size does not change what it shows.
#include <irrlicht.h>

namespace grallow {

class SkyBehind : public irr::scene::ISceneNode {
public:
    // A dome of the engine's kind with `texture`, as big as the camera's
    // view reaches (`farValue`), under `parent`.
    SkyBehind(irr::scene::ISceneNode* parent, irr::scene::ISceneManager* smgr, irr::video::ITexture* texture,
              irr::f32 farValue);

    void OnRegisterSceneNode() override;
    void render() override;
    const irr::core::aabbox3d<irr::f32>& getBoundingBox() const override { return box_; }

private:
    irr::scene::ISceneNode* dome_;
    irr::core::aabbox3d<irr::f32> box_;
};

} // namespace grallow
