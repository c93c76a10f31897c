#pragma once
// The glyph sheet of the GUI font in the engine's bitmap font layout.
#include "common/Image.h"

namespace forge {
class TextRaster;
}

namespace forge::font {

// DejaVu Sans Condensed at 13 pixels: a line 17 pixels high, and "Return
// To Game" still fits the 100-pixel menu buttons (the regular width would
// not at a legible size).
constexpr double kFontPixelSize = 13;
constexpr int kFirstCharacter = 32;  // the engine maps the first box to the space
constexpr int kLastCharacter = 255;  // all of Latin-1
constexpr Rgba kUpperLeftMarker{255, 0, 0, 255};
constexpr Rgba kLowerRightMarker{255, 255, 0, 255};
constexpr Rgba kSheetBackground{0, 0, 0, 255};

// Renders every character from kFirstCharacter to kLastCharacter into one
// power-of-two sheet.  Characters the face lacks (the C1 controls) get an
// empty box as wide as the space, so that the boxes keep their order.
Image buildFontSheet(const TextRaster& raster);

} // namespace forge::font
