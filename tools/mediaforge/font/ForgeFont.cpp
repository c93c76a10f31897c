// fontlucida.png: the GUI font, DejaVu Sans (its condensed cut) rasterised
// into the engine's bitmap font layout.
//
// How the engine reads the picture: pixel (0,0) gives the colour of the
// upper-left markers, (1,0) the lower-right marker colour and (2,0) the
// background colour.  Scanning row by row, every upper-left marker opens a
// glyph box and every lower-right marker closes the oldest open one; the
// boxes belong to the characters 32, 33, ... in that order.  A box spans
// from its upper-left marker (included) to its lower-right marker
// (excluded), so its width is the character's advance and its height the
// line height.  Markers and background pixels turn transparent; everything
// else is drawn as it is, multiplied by the text colour.  The glyphs are
// therefore white, with the anti-aliasing in the alpha channel.
#include "Forge.h"
#include "common/Image.h"
#include "common/TextRaster.h"
#include "font/FontLayout.h"

#include <cstdio>

namespace forge {

bool forgeFont(const std::string& dir) {
    const std::string face = condensedFontFile();
    const TextRaster raster(face, font::kFontPixelSize, true);
    if (!raster.ok()) {
        std::fprintf(stderr, "mediaforge: cannot open font %s\n", face.c_str());
        return false;
    }
    const Image sheet = font::buildFontSheet(raster);
    const std::string path = dir + "/fontlucida.png";
    if (!writePng(sheet, path)) {
        std::fprintf(stderr, "mediaforge: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace forge
