#pragma once
// Where the match's 3D scene is drawn: straight into the window, or at a
// share of the window's size into a picture of its own that is then scaled
// up, with filtering, to fill the window.  On a software renderer a frame
// costs about what its pixels do, so half the size draws four times fewer.
// Scaling up is itself a pass over the whole window, which the software
// renderer pays for pixel by pixel: there only half the size or less gains.
#include <irrlicht.h>

#include <string_view>

namespace grallow {

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // Begins the frame and clears what the scene is drawn into: the window
    // when `share` is 1 (or the driver draws into no picture), else a
    // picture `share` of the window's size.  True for the picture.
    bool begin(irr::video::IVideoDriver* driver, float share, irr::video::SColor clear);
    // After the scene: the picture scaled up into the window, which is
    // drawn into from here on (the GUI, the names).
    void finish();

private:
    irr::video::IVideoDriver* driver_ = nullptr;
    irr::video::ITexture* picture_ = nullptr;
    // The GL's own name for the picture's framebuffer, read when it is
    // first drawn into; 0 until then.
    unsigned framebuffer_ = 0;};

// Whether the GL's renderer string names a renderer that runs on the
// processor (Mesa's llvmpipe, softpipe and the like).
bool isSoftwareRenderer(std::string_view glRenderer);

// The GL's renderer string, or empty when the driver is not OpenGL.
std::string_view rendererName(irr::video::IVideoDriver* driver);

} // namespace grallow
