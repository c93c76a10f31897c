#include "font/FontLayout.h"

#include "common/TextRaster.h"

#include <algorithm>
#include <vector>

namespace forge::font {

namespace {

constexpr int kSheetWidth = 256;
constexpr int kGap = 1; // free pixels between boxes, against texture bleeding

// One character's box: `width` pixels wide, the glyph bitmap drawn `shift`
// pixels right of the box's left edge.
struct Box {
    Glyph glyph;
    int width = 0;
    int shift = 0;
};

// Coverage below this, outside the advance, is dropped rather than kept.
constexpr std::uint8_t kFringe = 48;

bool columnInked(const Glyph& g, int column) {
    for (int y = 0; y < g.rows; ++y)
        if (g.coverage[std::size_t(y) * g.width + column] > kFringe)
            return true;
    return false;
}

// Pen-relative x of the first and last column that must be kept.
int firstInkedColumn(const Glyph& g) {
    int c = 0;
    while (c < g.width && g.left + c < 0 && !columnInked(g, c))
        ++c;
    return g.left + c;
}

int lastInkedColumn(const Glyph& g) {
    int c = g.width - 1;
    while (c >= 0 && g.left + c >= g.advance && !columnInked(g, c))
        --c;
    return g.left + c;
}

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

} // namespace

Image buildFontSheet(const TextRaster& raster) {
    std::vector<Box> boxes;
    int ascent = raster.ascender();
    int descent = raster.descender();
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        Box box;
        box.glyph = raster.glyph(char32_t(c));
        const Glyph& g = box.glyph;
        if (g.rows > 0) {
            ascent = std::max(ascent, g.top);
            descent = std::max(descent, g.rows - g.top);
        }
        boxes.push_back(box);
    }
    const int spaceAdvance = std::max(1, boxes.front().glyph.advance);
    const int lineHeight = ascent + descent;

    for (Box& box : boxes) {
        const Glyph& g = box.glyph;
        if (!g.present) {
            box.width = spaceAdvance;
            continue;
        }
        // The engine has no per-glyph bearings in this layout, so a glyph
        // whose ink reaches left of the pen or past its advance (J, j, f)
        // gets a box wide enough to hold it; a faint anti-aliasing fringe
        // there is dropped instead, to keep the letter spacing even.
        const int left = std::min(0, firstInkedColumn(g));
        const int right = std::max(g.advance, lastInkedColumn(g) + 1);
        box.shift = g.left - left;
        box.width = std::max(1, right - left);
        // The box's top-left pixel carries the marker and is cleared by the
        // engine: move a glyph that would lose ink there one pixel right.
        const int cornerColumn = -box.shift;
        if (ascent == g.top && cornerColumn >= 0 && cornerColumn < g.width &&
            g.coverage[std::size_t(cornerColumn)] > 0) {
            box.shift += 1;
            box.width += 1;
        }
    }

    // Place the boxes row by row, each followed by its marker column.
    struct Place { int x, y; };
    std::vector<Place> places;
    int x = 0, y = 0;
    const int rowStride = lineHeight + 1 + kGap;
    for (const Box& box : boxes) {
        if (x + box.width + 1 > kSheetWidth) {
            x = 0;
            y += rowStride;
        }
        places.push_back({x, y});
        x += box.width + kGap;
    }
    const int height = nextPowerOfTwo(y + rowStride);

    Image sheet(kSheetWidth, height, kSheetBackground);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        const Glyph& g = box.glyph;
        const Place p = places[i];
        for (int gy = 0; gy < g.rows; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                const std::uint8_t a = g.coverage[std::size_t(gy) * g.width + gx];
                if (a == 0)
                    continue;
                const int bx = box.shift + gx;
                const int sy = p.y + ascent - g.top + gy;
                if (bx >= 0 && bx < box.width && sy >= p.y && sy < p.y + lineHeight)
                    sheet.put(p.x + bx, sy, Rgba{255, 255, 255, a});
            }
        sheet.put(p.x, p.y, kUpperLeftMarker);
        sheet.put(p.x + box.width, p.y + lineHeight, kLowerRightMarker);
    }
    // The colour key: the first box (the space) starts at (0,0) and is empty,
    // so its next two pixels can name the other two colours.
    sheet.put(1, 0, kLowerRightMarker);
    sheet.put(2, 0, kSheetBackground);
    return sheet;
}

} // namespace forge::font
