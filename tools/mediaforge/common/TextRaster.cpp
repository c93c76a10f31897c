/*
 * Opens one font face through FreeType at a fixed size and turns characters into grey-scale
 * bitmaps. When a step of the constructor fails, face_ stays null, and from then on glyph() hands
 * back empty glyphs. line() first calls glyph() for each byte to set pen positions and find the
 * ink's extent, then adds the bitmaps into one mask of that size. The functions at the end supply
 * font paths that the constructor can take.
 */
#include "common/TextRaster.h"

#include <algorithm>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace forge {

namespace {
FT_Library lib(void* p) { return static_cast<FT_Library>(p); }
FT_Face face(void* p) { return static_cast<FT_Face>(p); }

FT_Int32 loadFlags(bool hinted) {
    // The auto-hinter snaps stems in both directions, which keeps 14-pixel
    // grey-scale text sharp; titles are drawn from the unhinted outline.
    return hinted ? (FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL)
                  : (FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
}
} // namespace

TextRaster::TextRaster(const std::string& fontFile, double pixelSize, bool hinted) : hinted_(hinted) {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0)
        return;
    // Stored before the face is opened, so the destructor frees the library even when a later step
    // returns early.
    library_ = l;
    FT_Face f = nullptr;
    if (FT_New_Face(l, fontFile.c_str(), 0, &f) != 0)
        return;
    // 26.6 fixed point at 72 dpi: one point is one pixel.
    if (FT_Set_Char_Size(f, 0, FT_F26Dot6(pixelSize * 64.0 + 0.5), 72, 72) != 0) {
        // The face is not in face_ yet, so the destructor would not release it.
        FT_Done_Face(f);
        return;
    }
    face_ = f;
    // Metrics are in 64ths of a pixel, and adding 63 rounds up: 774 (about 12.1 pixels) gives 837
    // >> 6 = 13. FreeType's descender is negative below the baseline, hence the sign change on the
    // next line.
    ascender_ = int((f->size->metrics.ascender + 63) >> 6);
    descender_ = int((-f->size->metrics.descender + 63) >> 6);
}

TextRaster::~TextRaster() {
    // The face goes first, because closing the library also destroys the faces it still owns.
    if (face_)
        FT_Done_Face(face(face_));
    if (library_)
        FT_Done_FreeType(lib(library_));
}

Glyph TextRaster::glyph(char32_t character) const {
    Glyph g;
    if (!face_)
        return g;
    FT_Face f = face(face_);
    const FT_UInt index = FT_Get_Char_Index(f, FT_ULong(character));
    // Index 0 means the font does not map the character; returning here leaves present false
    // instead of drawing the font's placeholder box.
    if (index == 0 || FT_Load_Glyph(f, index, loadFlags(hinted_)) != 0)
        return g;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.present = true;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    // Rounds to the nearest whole pixel: 480 (7.5 pixels) gives 512 >> 6 = 8.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.coverage.resize(std::size_t(g.width) * g.rows);
    // The slot's bitmap is overwritten by the next load, so the pixels are copied. Its rows lie
    // pitch bytes apart, while coverage is packed to the width.
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[std::size_t(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
    return g;
}

Mask TextRaster::line(const std::string& text, int letterSpacing) const {
    std::vector<Glyph> glyphs;
    int pen = 0, minX = 0, maxX = 0;
    std::vector<int> origins;
    // Unsigned, so that bytes above 127 become Latin-1 code points and not negative values.
    for (unsigned char c : text) {
        glyphs.push_back(glyph(char32_t(c)));
        const Glyph& g = glyphs.back();
        origins.push_back(pen);
        minX = std::min(minX, pen + g.left);
        maxX = std::max(maxX, pen + g.left + g.width);
        pen += g.advance + letterSpacing;
    }
    // Takes back the spacing added after the last letter. A trailing space still widens the mask
    // through its advance.
    maxX = std::max(maxX, pen - letterSpacing);
    Mask mask(maxX - minX, ascender_ + descender_);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        for (int y = 0; y < g.rows; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int mx = origins[i] + g.left + x - minX;
                const int my = ascender_ - g.top + y;
                // Columns always fit, since minX and maxX cover every glyph, but ink above the
                // ascender or below the descender is cut off.
                if (my < 0 || my >= mask.height)
                    continue;
                float& v = mask.ref(mx, my);
                // Neighbouring glyphs may overlap, so coverage adds up and is capped at 1.
                v = std::min(1.0f, v + g.coverage[std::size_t(y) * g.width + x] / 255.0f);
            }
    }
    return mask;
}

std::string regularFontFile() { return GRALLOW_FONT_FILE; }

namespace {
std::string sibling(const char* name) {
    const std::filesystem::path regular(GRALLOW_FONT_FILE);
    const std::filesystem::path other = regular.parent_path() / name;
    // With the error code, a failed lookup does not throw but counts as a missing file.
    std::error_code ec;
    return std::filesystem::exists(other, ec) ? other.string() : regular.string();
}
} // namespace

std::string condensedFontFile() { return sibling("DejaVuSansCondensed.ttf"); }
std::string boldFontFile() { return sibling("DejaVuSans-Bold.ttf"); }

} // namespace forge
