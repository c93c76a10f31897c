/*
 * Lets the 3D scene be drawn smaller than the window and then stretched to fill it. begin chooses
 * the target and keeps the driver, the picture and its framebuffer name; finish returns to the
 * window and copies the picture over it, by a framebuffer blit where one was found, else as a
 * filtered image. Call finish after a begin that returned true, as it uses the picture unchecked.
 */
#include "shell/SceneTarget.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <cmath>

namespace grallow {

using namespace irr;

namespace {

constexpr GLenum readFramebuffer = 0x8CA8;     // GL_READ_FRAMEBUFFER
constexpr GLenum framebufferBinding = 0x8CA6;  // GL_FRAMEBUFFER_BINDING

using BlitFramebuffer = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
using BindFramebuffer = void (*)(GLenum, GLuint);

// The GL's framebuffer blit, which scales with filtering and costs less
// than a textured quad over the window; null where the GL lacks it.
struct Blitter {
    BlitFramebuffer blit = nullptr;
    BindFramebuffer bind = nullptr;
};

const Blitter& blitter() {
    static const Blitter b = [] {
        Blitter found;
        auto get = [](const char* name) { return glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)); };
        found.blit = reinterpret_cast<BlitFramebuffer>(get("glBlitFramebuffer"));
        found.bind = reinterpret_cast<BindFramebuffer>(get("glBindFramebuffer"));
        // Both or neither, so finish can test blit alone before it calls bind.
        if (!found.blit || !found.bind)
            found = {};
        return found;
    }();
    return b;
}

bool isOpenGL(video::IVideoDriver* driver) { return driver && driver->getDriverType() == video::EDT_OPENGL; }

} // namespace

// The driver is held without a reference, so it must still exist here.
SceneTarget::~SceneTarget() {
    if (driver_ && picture_)
        driver_->removeTexture(picture_);
}

bool SceneTarget::begin(video::IVideoDriver* driver, float share, video::SColor clear) {
    driver_ = driver;
    // At a share of 0.5, a window of 1280 by 720 gives a picture of 640 by 360.
    const core::dimension2du window = driver->getScreenSize();
    const core::dimension2du size(u32(std::lround(f32(window.Width) * share)),
                                  u32(std::lround(f32(window.Height) * share)));
    if (share >= 1.0f || size.Width == 0 || size.Height == 0 || !driver->queryFeature(video::EVDF_RENDER_TO_TARGET)) {
        driver->beginScene(true, true, clear);
        return false;
    }
    // A new size needs a new picture. The framebuffer name belonged to the old one, and 0 has it
    // read again below.
    if (picture_ && picture_->getSize() != size) {
        driver->removeTexture(picture_);
        picture_ = nullptr;
        framebuffer_ = 0;
    }
    if (!picture_)
        picture_ = driver->addRenderTargetTexture(size, "scene at a share of the window", video::ECF_A8R8G8B8);
    if (!picture_) {
        driver->beginScene(true, true, clear);
        return false;
    }
    // The picture, scaled up, covers every pixel of the window.
    driver->beginScene(false, false);
    driver->setRenderTarget(picture_, true, true, clear);
    // With the picture as the current target, the binding read is the picture's own. Other drivers
    // leave the name 0, which sends finish to the drawn image.
    if (!framebuffer_ && isOpenGL(driver)) {
        GLint bound = 0;
        glGetIntegerv(framebufferBinding, &bound);
        framebuffer_ = unsigned(bound);
    }
    return true;
}

void SceneTarget::finish() {
    video::IVideoDriver* driver = driver_;
    driver->setRenderTarget(nullptr, false, false);
    const core::dimension2du window = driver->getScreenSize();
    const core::dimension2du size = picture_->getSize();
    const Blitter& b = blitter();
    if (framebuffer_ && b.blit) {
        // The window is already the target, so changing the read side alone makes the blit go from
        // picture to window.
        b.bind(readFramebuffer, framebuffer_);
        b.blit(0, 0, GLint(size.Width), GLint(size.Height), 0, 0, GLint(window.Width), GLint(window.Height),
               GL_COLOR_BUFFER_BIT, GL_LINEAR);
        b.bind(readFramebuffer, 0);
        return;
    }
    // Any other driver: the picture drawn over the window, filtered.
    video::SMaterial& flat = driver->getMaterial2D();
    // This material is the driver's own and outlasts the call, so the flag is put back below.
    const bool filtered = flat.TextureLayer[0].BilinearFilter;
    flat.TextureLayer[0].BilinearFilter = true;
    driver->enableMaterial2D(true);
    driver->draw2DImage(picture_, core::recti(0, 0, s32(window.Width), s32(window.Height)),
                        core::recti(0, 0, s32(size.Width), s32(size.Height)));
    driver->enableMaterial2D(false);
    flat.TextureLayer[0].BilinearFilter = filtered;
}

bool isSoftwareRenderer(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (glRenderer.find(name) != std::string_view::npos)
            return true;
    return false;
}

std::string_view rendererName(video::IVideoDriver* driver) {
    if (!isOpenGL(driver))
        return {};
    const GLubyte* name = glGetString(GL_RENDERER);
    // The view points at the GL's string without copying it; null becomes an empty view, for which
    // isSoftwareRenderer returns false.
    return name ? std::string_view(reinterpret_cast<const char*>(name)) : std::string_view();
}

} // namespace grallow
