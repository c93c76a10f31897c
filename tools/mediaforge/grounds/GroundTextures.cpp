/*
 * Paints the ground pictures pixel by pixel out of noise, filled shapes and text, each function
 * returning a new image. Slow changes of tone come from TileNoise, single grains and random
 * choices from a generator seeded by the caller. Draws follow one another, so an extra draw in a
 * loop alters whatever is drawn after it. Tiles join without seams because the noise periods fit
 * the picture sizes and shapes that run over a side come back in at the other. The track and
 * facade start from roughTexture(), the graffiti wall from brickTexture().
 */
#include "grounds/GroundTextures.h"

#include "common/Rng.h"
#include "common/TextRaster.h"

#include <algorithm>
#include <cmath>

namespace forge::grounds {
namespace {

// Limits first, since a double outside a byte's range has no defined conversion, then rounds to
// nearest.
std::uint8_t clampByte(double v) {
    return std::uint8_t(std::clamp(v, 0.0, 255.0) + 0.5);
}

Rgba shade(Rgba c, double add) {
    return {clampByte(c.r + add), clampByte(c.g + add), clampByte(c.b + add), c.a};
}

// Multiplying keeps the proportions between the channels until one hits 255, whereas shade() moves
// all three by the same amount. Both leave alpha alone.
Rgba scale(Rgba c, double k) {
    return {clampByte(c.r * k), clampByte(c.g * k), clampByte(c.b * k), c.a};
}

// Smooth value noise in [0, 1) that wraps every `period` cells, so tiles
// repeat without seams.
class TileNoise {
public:
    TileNoise(int period, std::uint64_t seed) : period_(period), values_(std::size_t(period) * period) {
        Rng rng(seed);
        for (double& v : values_)
            v = rng.unit();
    }
    // Blends the four surrounding cell values. The curve t * t * (3 - 2 * t) is flat at both ends,
    // so no creases show along cell borders: a quarter of the way across weighs 0.156, not 0.25.
    // floor() rather than a plain cast keeps this right for negative positions, which
    // brickTexture() passes in.
    double at(double x, double y) const {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double a = cell(x0, y0), b = cell(x0 + 1, y0);
        const double c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
        return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
    }

private:
    // The remainder of a negative number is negative in C++, so the period is added and the
    // remainder taken again: with a period of 8, -1 gives -1, then 7.
    double cell(int x, int y) const {
        x = ((x % period_) + period_) % period_;
        y = ((y % period_) + period_) % period_;
        return values_[std::size_t(y) * period_ + x];
    }
    int period_;
    std::vector<double> values_;
};

void fillCircle(Image& img, double cx, double cy, double r, Rgba c) {
    for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
        for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
            // Measured from the pixel's centre. The weight falls from 1 to 0 over one pixel across
            // the rim, being 0.5 right on it, which smooths the edge.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Only x wraps, and by at most one width to the left; y is passed on as it is.
            img.blend((x + img.width()) % img.width(), y, c, r + 0.5 - d);
        }
}

// Paints a text mask centred in a box, in colour c.
void paintText(Image& img, const Mask& m, int x0, int y0, int w, int h, Rgba c) {
    // A mask larger than the box starts before it. The test below then cuts it at the left and
    // right, but not at the top and bottom.
    const int ox = x0 + (w - m.width) / 2, oy = y0 + (h - m.height) / 2;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (ox + x >= x0 && ox + x < x0 + w)
                img.blend(ox + x, oy + y, c, m.at(x, y));
}

// The text as large as fits in a box `w` wide, starting at `size` pixels.
Mask fittedText(const std::string& text, int w, double size) {
    // Each try is a tenth smaller: 72, 64.8, 58.3 and so on. The result is an empty mask if the
    // font does not load or the text is still too wide when the size gets down to 8.
    for (; size > 8; size *= 0.9) {
        TextRaster font(boldFontFile(), size, false);
        if (!font.ok())
            return {};
        Mask m = font.line(text);
        if (m.width <= w)
            return m;
    }
    return {};
}

} // namespace

Image grassTexture(Rgba light, Rgba dark, std::uint64_t seed) {
    const int n = 512;
    Image img(n, n);
    // 8 cells of 64 pixels and 64 cells of 8 both span the 512 pixels; a change to the size or to
    // the divisors below must keep that match, or seams appear. Separate seeds keep the layers
    // from echoing each other.
    TileNoise patches(8, seed), fine(64, seed + 1);
    Rng rng(seed + 2);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Rgba base = y < n / 2 ? light : dark;
            // The factor runs from 0.89 to 1.15 and averages about 1.02, so the grass stays close
            // to the given colours.
            const double k = 0.92 + 0.12 * patches.at(x / 64.0, y / 64.0) +
                             0.08 * fine.at(x / 8.0, y / 8.0) + 0.06 * (rng.unit() - 0.5);
            img.at(x, y) = scale(base, k);
        }
    return img;
}

Image paintTexture(Rgba colour, std::uint64_t seed) {
    Image img(16, 16);
    Rng rng(seed);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.at(x, y) = shade(colour, (rng.unit() - 0.5) * 10);
    return img;
}

Image crowdTexture(Rgba seat, const std::vector<Rgba>& shirts, double fill, std::uint64_t seed) {
    const int n = 512, rows = 8, seatsPerRow = 32;
    // A row is 64 pixels high and a seat 16 wide. Within a row the seat backs take pixels 16 to
    // 39, the bodies 20 to 47, and the heads centre on 12.8.
    const int rowH = n / rows, seatW = n / seatsPerRow;
    Image img(n, n);
    Rng rng(seed);
    const Rgba skins[] = {{232, 190, 160, 255}, {198, 150, 110, 255}, {141, 96, 66, 255},
                          {90, 60, 42, 255},    {245, 210, 180, 255}};
    const Rgba hair[] = {{40, 30, 22, 255}, {90, 60, 30, 255}, {20, 20, 20, 255},
                         {170, 130, 70, 255}, {120, 120, 120, 255}};
    for (int r = 0; r < rows; ++r) {
        const int top = r * rowH;
        // The step: seat backs in the upper part of the row, the concrete
        // tread below them (towards the front of the stand).
        img.fillRect(0, top, n, top + rowH, shade(seat, -70));
        img.fillRect(0, top + rowH * 5 / 8, n, top + rowH, Rgba{120, 118, 112, 255});
        img.fillRect(0, top + rowH - 3, n, top + rowH, Rgba{85, 84, 80, 255});
        for (int s = 0; s < seatsPerRow; ++s) {
            // Odd rows are shifted by half a seat, so their last seat runs from 504 to 520 and
            // needs the wrap in x below.
            const int x0 = s * seatW + (r % 2) * seatW / 2;
            for (int y = top + rowH / 4; y < top + rowH * 5 / 8; ++y)
                for (int x = x0 + 2; x < x0 + seatW - 2; ++x)
                    img.put(x % n, y, shade(seat, (y - top) * 0.8 - 10));
            // A fill of 0 leaves the stand empty. A free seat uses one random number and a taken
            // one several, so changing `fill` also changes the people who follow.
            if (rng.unit() >= fill)
                continue;
            // `shirts` must not be empty once seats are taken, as the remainder would divide by
            // zero. A colour listed twice is picked twice as often.
            const Rgba shirt = shade(shirts[rng.next() % shirts.size()], (rng.unit() - 0.5) * 30);
            const double cx = x0 + seatW / 2.0 + (rng.unit() - 0.5) * 4;
            // Body over the seat, head above it.
            for (int y = top + rowH * 5 / 16; y < top + rowH * 3 / 4; ++y)
                for (int x = int(cx - 6); x < int(cx + 6); ++x)
                    img.put((x + n) % n, y, shade(shirt, -(y - top) * 0.6));
            fillCircle(img, cx, top + rowH * 0.2, 4.6, skins[rng.next() % 5]);
            // Smaller than the head, set higher and painted after it, so the hair covers the crown
            // and leaves the face showing.
            fillCircle(img, cx, top + rowH * 0.2 - 2.5, 3.4, hair[rng.next() % 5]);
            if (rng.unit() < 0.15) // a raised arm or a scarf
                img.fillRect(int(cx) + 5, top + 2, int(cx) + 8, top + rowH / 3, shirt);
        }
    }
    return img;
}

Image boardTexture(const std::vector<std::string>& brands, const std::vector<Rgba>& colours,
                   std::uint64_t seed) {
    const int w = 1024, h = 128, panels = 4, pw = w / panels;
    Image img(w, h);
    Rng rng(seed);
    for (int p = 0; p < panels; ++p) {
        // Colours are used in pairs, background then lettering. With six colours the fourth panel
        // starts again at the first pair; an odd count would break up the pairs on wrapping.
        // Neither list may be empty.
        const Rgba bg = colours[(p * 2) % colours.size()];
        const Rgba fg = colours[(p * 2 + 1) % colours.size()];
        img.fillRect(p * pw, 0, (p + 1) * pw, h, bg);
        // A band of accent colour and a simple emblem make the panels differ.
        if (p % 2 == 0)
            img.fillRect(p * pw, h - 22, (p + 1) * pw, h - 10, fg);
        else
            fillCircle(img, p * pw + 30, h / 2.0, 18, fg);
        // Each panel draws for itself, so a brand can appear more than once on a tile.
        const std::string& brand = brands[(p + rng.next() % brands.size()) % brands.size()];
        // Keeps the text clear of the decoration: the emblem ends 48 pixels into an odd panel and
        // the text box starts at 52, while the box ends at row 104, above the band that starts at
        // 106. This inner w is the box's width, not the picture's.
        const int x0 = p * pw + (p % 2 ? 52 : 10), w = pw - (p % 2 ? 62 : 20);
        paintText(img, fittedText(brand, w, 72), x0, 6, w, h - 30, fg);
        img.fillRect(p * pw, 0, p * pw + 3, h, Rgba{30, 30, 30, 255});
    }
    return img;
}

Image roughTexture(Rgba base, int variation, double speckle, std::uint64_t seed) {
    const int n = 256;
    Image img(n, n);
    TileNoise blotch(8, seed), grain(64, seed + 1);
    Rng rng(seed + 2);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Swings by up to three quarters of `variation` either way: 10.5 for a variation of
            // 14.
            double d = variation * ((blotch.at(x / 32.0, y / 32.0) - 0.5) +
                                    0.5 * (grain.at(x / 4.0, y / 4.0) - 0.5));
            // One draw settles both kinds of grain, so together they make up the share `speckle`.
            // At 0.04, draws below 0.02 darken and those from 0.02 to 0.04 lighten.
            const double s = rng.unit();
            if (s < speckle / 2)
                d -= variation * 1.5;
            else if (s < speckle)
                d += variation * 1.2;
            img.at(x, y) = shade(base, d);
        }
    return img;
}

Image roofTexture(Rgba base, std::uint64_t seed) {
    const int n = 256;
    Image img(n, n);
    TileNoise stain(8, seed);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int rib = x % 32;
            // Four bright pixels and then two dark ones make a rib look raised, eight times per
            // tile. The dark pair of rows every 128 pixels reads as a joint between sheets.
            const double ribShade = rib < 4 ? 28 : (rib < 6 ? -30 : 0);
            img.at(x, y) = shade(base, ribShade + 16 * (stain.at(x / 32.0, y / 32.0) - 0.5) +
                                           (y % 128 < 2 ? -25 : 0));
        }
    return img;
}

Image lampTexture() {
    const int n = 128;
    Image img(n, n, Rgba{50, 52, 56, 255});
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const double cx = 16 + c * 32, cy = 16 + r * 32;
            // Painted from the rim inwards, each disc over the last. A radius of 14 in a cell of
            // 32 keeps neighbouring lamps apart.
            fillCircle(img, cx, cy, 14, Rgba{150, 150, 140, 255});
            fillCircle(img, cx, cy, 11, Rgba{255, 250, 225, 255});
            fillCircle(img, cx - 3, cy - 3, 5, Rgba{255, 255, 255, 255});
        }
    return img;
}

Image latticeTexture(Rgba steel) {
    const int n = 64;
    Image img(n, n, shade(steel, -60));
    auto line = [&](double x0, double y0, double x1, double y1) {
        // At most 63 pixels are covered in 256 steps, under a quarter pixel each, so the line has
        // no gaps. The 5 by 5 stamp wraps at the edges, which lets a bar along row 0 also fill
        // rows 62 and 63.
        for (int i = 0; i <= 256; ++i) {
            const double t = i / 256.0;
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    img.put((int(x) + dx + n) % n, (int(y) + dy + n) % n, steel);
        }
    };
    line(0, 0, 63, 63);
    line(63, 0, 0, 63);
    line(0, 0, 63, 0);
    // Set in by two pixels so that the five-pixel uprights just reach the edges, at columns 0 to 4
    // and 59 to 63.
    line(2, 0, 2, 63);
    line(61, 0, 61, 63);
    return img;
}

Image netTexture() {
    const int n = 64;
    Image img(n, n, Rgba{0, 0, 0, 255});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x % 8 == 0 || y % 8 == 0)
                img.at(x, y) = Rgba{210, 210, 210, 255};
    return img;
}

Image trackTexture(std::uint64_t seed) {
    const int n = 512;
    Image img = roughTexture({168, 62, 48, 255}, 16, 0.08, seed);
    Image out(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The 256-pixel surface is laid twice each way. Each lane is 64 rows with its line in
            // the first four; the last four rows of the picture close the eighth lane.
            const Rgba c = img.at(x % 256, y % 256);
            // Eight lanes across, white lines between them and at the edges.
            const bool laneLine = (y % 64) < 4 || y >= n - 4;
            out.at(x, y) = laneLine ? Rgba{235, 235, 228, 255} : c;
        }
    return out;
}

Image brickTexture(Rgba brick, std::uint64_t seed) {
    const int n = 256, bw = 64, bh = 24;
    Image img(n, n, Rgba{150, 145, 135, 255});
    Rng rng(seed);
    TileNoise grime(8, seed + 1);
    for (int row = 0; row * bh < n; ++row)
        for (int col = -1; col * bw < n; ++col) {
            const int x0 = col * bw + (row % 2) * bw / 2;
            const Rgba c = shade(brick, (rng.unit() - 0.5) * 40);
            // Starting 3 pixels in from the top and left leaves the background showing as mortar.
            // Odd rows shift by half a brick, and the part past the side wraps round. The grime
            // can take the unwrapped x because its 8 cells of 32 pixels repeat at the same width.
            for (int y = row * bh + 3; y < (row + 1) * bh; ++y)
                for (int x = x0 + 3; x < x0 + bw; ++x)
                    img.put((x + n) % n, y, shade(c, 30 * (grime.at(x / 32.0, y / 32.0) - 0.5)));
        }
    return img;
}

Image facadeTexture(std::uint64_t seed) {
    const int cell = 64; // four windows to a row of the 256-pixel tile
    Image img = roughTexture({200, 196, 188, 255}, 14, 0.02, seed);
    Rng rng(seed + 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Window, frame and sill stay inside their 64-pixel cell, from 9 to 55 across and 9 to
            // 58 down, so nothing crosses a tile edge. The frame is painted first because the
            // glass covers its middle, and the bars come after the glass.
            const int x0 = c * cell + 14, y0 = r * cell + 12;
            const bool lit = rng.unit() < 0.3;
            const Rgba glass = lit ? Rgba{235, 215, 140, 255} : Rgba{70, 88, 110, 255};
            img.fillRect(x0 - 3, y0 - 3, x0 + 39, y0 + 43, Rgba{110, 104, 96, 255});
            img.fillRect(x0, y0, x0 + 36, y0 + 40, glass);
            img.fillRect(x0 + 17, y0, x0 + 19, y0 + 40, Rgba{230, 230, 225, 255});
            img.fillRect(x0, y0 + 18, x0 + 36, y0 + 20, Rgba{230, 230, 225, 255});
            img.fillRect(x0 - 5, y0 + 43, x0 + 41, y0 + 46, Rgba{170, 166, 158, 255});
        }
    return img;
}

Image graffitiTexture(const std::string& word, std::uint64_t seed) {
    const int w = 512, h = 128;
    const Image bricks = brickTexture({150, 78, 60, 255}, seed);
    Image out(w, h);
    // The wall repeats twice along and shows only the upper half of the brick tile.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.at(x, y) = bricks.at(x % 256, y % 256);
    Rng rng(seed + 1);
    const Rgba paints[] = {{235, 60, 140, 255}, {60, 200, 230, 255}, {250, 210, 40, 255},
                           {90, 220, 90, 255},  {250, 120, 30, 255}, {140, 90, 230, 255}};
    // The blots go on before the word so that it stays on top of them.
    for (int i = 0; i < 10; ++i)
        fillCircle(out, rng.range(20, w - 20), rng.range(20, h - 20), rng.range(8, 24),
                   paints[rng.next() % 6]);
    const Mask m = fittedText(word, w - 60, 100);
    const Rgba fill = paints[rng.next() % 6];
    // Nine copies, shifted by -3, 0 or 3 each way, leave a 3-pixel rim once the coloured word
    // covers the middle.
    for (int dy = -3; dy <= 3; dy += 3) // dark outline behind the letters
        for (int dx = -3; dx <= 3; dx += 3)
            paintText(out, m, dx, dy, w, h, Rgba{20, 20, 24, 255});
    paintText(out, m, 0, 0, w, h, fill);
    return out;
}

} // namespace forge::grounds
