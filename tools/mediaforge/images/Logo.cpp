/*
 * Turns text into coverage masks and paints them back to front: blurred shadow, outline, then
 * shaded letters. measureLettering() and paintLettering() both start from letterMask() and the
 * same padding, so they must be given the same text and style to agree.
 */
#include "images/Logo.h"

#include "common/TextRaster.h"
#include "images/Paint.h"

#include <cmath>

namespace forge::images {

namespace {

// The letter shapes, leaned and trimmed to the rows that carry ink.
Mask letterMask(const std::string& text, const LetteringStyle& style) {
    const TextRaster raster(boldFontFile(), style.size, false);
    Mask m = shear(raster.line(text, style.spacing), style.slant);
    int top = 0, bottom = m.height - 1;
    auto rowEmpty = [&m](int y) {
        for (int x = 0; x < m.width; ++x)
            if (m.at(x, y) > 0)
                return false;
        return true;
    };
    // A mask without ink is cut down to its last row, not to nothing.
    while (top < bottom && rowEmpty(top))
        ++top;
    while (bottom > top && rowEmpty(bottom))
        --bottom;
    Mask trimmed(m.width, bottom - top + 1);
    for (int y = 0; y < trimmed.height; ++y)
        for (int x = 0; x < m.width; ++x)
            trimmed.ref(x, y) = m.at(x, y + top);
    return trimmed;
}

} // namespace

Extent measureLettering(const std::string& text, const LetteringStyle& style) {
    const Mask m = letterMask(text, style);
    const int pad = int(std::ceil(style.outline));
    return {m.width + 2 * pad, m.height + 2 * pad};
}

void paintLettering(Canvas& canvas, const std::string& text, int x, int y, const LetteringStyle& style) {
    const Mask letters = letterMask(text, style);
    const Mask outline = dilate(letters, style.outline);
    const int pad = int(std::ceil(style.outline));
    // Drop shadow: the outlined shape, blurred and offset.
    const int blurRadius = std::max(1, int(style.outline));
    const Mask shadow = blur(outline, blurRadius);
    // With the default style the blur radius is 5, spread is 15 and the offset 6, so the shadow
    // mask starts 9 pixels left of x and above y.
    const int spread = blurRadius * 3;
    const int so = int(style.shadowOffset);
    paintMask(canvas, shadow, x - spread + so, y - spread + so,
              [](int, int) { return Vec3(0, 0, 0); }, 0.75f);
    paintMask(canvas, outline, x, y, [&](int, int) { return style.outlineColour; });
    const float h = float(letters.height);
    // The outline mask starts at (x, y), so the letters move in by pad to sit inside it.
    paintMask(canvas, letters, x + pad, y + pad, [&](int, int py) {
        // t is 0 at the top row. The shine adds 0.25 at t = 0.36 and about 0.09 at 0.47; from 0.62
        // down the colour is 22% darker.
        const float t = py / h;
        Vec3 c = mix(style.top, style.bottom, smoothstep(0.0f, 1.0f, t));
        if (style.shine) {
            // A polished band just above the middle, and a darker lower lip.
            c += Vec3(0.25f, 0.25f, 0.25f) * std::exp(-std::pow((t - 0.36f) * 9.0f, 2.0f));
            c = c * (1 - 0.22f * smoothstep(0.55f, 0.62f, t));
        }
        return c;
    });
}

} // namespace forge::images
