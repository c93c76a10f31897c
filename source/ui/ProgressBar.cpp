/*
 * Turns a screen size and a percentage into two rectangles and a label, then paints them over the
 * loading picture. The order is picture, fill, box, text, because each is drawn over the one
 * before.
 */
#include "ui/ProgressBar.h"

#include "media/CheckedLoad.h"
#include "media/MediaPath.h"

namespace grallow {

using namespace irr;

namespace {
constexpr s32 barWidth = 256;
constexpr s32 barHeight = 16;
constexpr s32 bottomGap = 50;
} // namespace

// On a 1024 x 768 screen at 37.5 percent the bar spans x 384 to 640 and y 702 to 718; the fill is
// 96 pixels wide, ending at x 480, and the label drops the fraction: 37%.
ProgressLayout progressLayout(core::dimension2d<u32> screen, f32 prog) {
    const s32 w = s32(screen.Width), h = s32(screen.Height);
    const s32 x0 = w / 2 - barWidth / 2;
    const s32 y0 = h - barHeight - bottomGap;
    ProgressLayout layout;
    layout.bar = core::rect<s32>(x0, y0, w / 2 + barWidth / 2, h - bottomGap);
    layout.fill = core::rect<s32>(x0, y0, x0 + s32(barWidth * prog / 100), h - bottomGap);
    layout.text = core::stringw(s32(prog)) + L"%";
    return layout;
}

void updateProgress(IrrlichtDevice* device, f32 prog, void (*fn)()) {
    video::IVideoDriver* video = device->getVideoDriver();
    const ProgressLayout layout = progressLayout(video->getScreenSize(), prog);
    // Also handles waiting window events, which nothing else does during a long load.
    if (!device->run())
        return;

    video->beginScene(true, true, video::SColor(255, 0, 0, 0));
    if (fn)
        fn();
    const core::rect<s32> source(0, 0, barWidth, barHeight);
    video->draw2DImage(media::loadPicture(video, mediaFile("loading.jpg"), media::MipMaps::skip), core::position2d<s32>(0, 0));
    // The fill is pale; the vertex colours tint it orange.
    const video::SColor tint(255, 240, 115, 0);
    const video::SColor tints[4] = {tint, tint, tint, tint};
    // Placed at full bar size and clipped to the fill, so the picture is cut off, not squeezed.
    video->draw2DImage(media::loadPicture(video, mediaFile("progress_bar.png"), media::MipMaps::skip), layout.bar, source, &layout.fill,
                       tints, true);
    video->draw2DImage(media::loadPicture(video, mediaFile("progress_box.png"), media::MipMaps::skip), layout.bar, source, nullptr,
                       nullptr, true);
    if (gui::IGUIFont* text = device->getGUIEnvironment()->getSkin()->getFont(gui::EGDF_DEFAULT))
        text->draw(layout.text, layout.bar, video::SColor(255, 255, 255, 255), true, true);
    video->endScene();
}

} // namespace grallow
