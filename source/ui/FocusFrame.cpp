/*
 * A frame is drawn round the control that has the keyboard focus, its place worked out afresh from
 * the GUI on each call, so no state is kept between frames. When there is no such control,
 * focusFrameArea returns nothing and drawing is skipped.
 */
#include "ui/FocusFrame.h"

#include "ui/MenuKeys.h"

namespace grallow {

using namespace irr;

std::optional<core::rect<s32>> focusFrameArea(gui::IGUIEnvironment* gui) {
    gui::IGUIElement* control = focusedControl(gui->getFocus());
    if (!control)
        return std::nullopt;
    core::rect<s32> area = control->getAbsolutePosition();
    // Both corners move outward, so a control spanning 100 to 200 gets a frame area of 97 to 203.
    // As the margin equals the frame's width, the strips lie just outside the control and cover
    // none of it.
    area.UpperLeftCorner -= core::position2d<s32>(focusFrameMargin, focusFrameMargin);
    area.LowerRightCorner += core::position2d<s32>(focusFrameMargin, focusFrameMargin);
    return area;
}

void drawFocusFrame(gui::IGUIEnvironment* gui, video::IVideoDriver* driver) {
    const std::optional<core::rect<s32>> area = focusFrameArea(gui);
    if (!area)
        return;
    const video::SColor colour(focusFrameColour);
    const core::position2d<s32> a = area->UpperLeftCorner, b = area->LowerRightCorner;
    const s32 w = focusFrameWidth;
    // The top and bottom strips take the full width and the side strips fit between them, so no
    // corner is painted twice, which would show if the colour were made translucent.
    driver->draw2DRectangle(colour, core::rect<s32>(a.X, a.Y, b.X, a.Y + w));
    driver->draw2DRectangle(colour, core::rect<s32>(a.X, b.Y - w, b.X, b.Y));
    driver->draw2DRectangle(colour, core::rect<s32>(a.X, a.Y + w, a.X + w, b.Y - w));
    driver->draw2DRectangle(colour, core::rect<s32>(b.X - w, a.Y + w, b.X, b.Y - w));
}

} // namespace grallow
