#pragma once
// Text through FreeType: single glyphs for the bitmap font, and whole lines
// as coverage masks for the titles painted into the menu pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

// A grey-scale coverage map, 0 (empty) to 1 (fully covered).
struct Mask {
    int width = 0, height = 0;
    std::vector<float> value;

    Mask() = default;
    Mask(int w, int h) : width(w), height(h), value(std::size_t(w) * h, 0.0f) {}
    float at(int x, int y) const {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f
                                                             : value[std::size_t(y) * width + x];
    }
    float& ref(int x, int y) { return value[std::size_t(y) * width + x]; }
};

// One rendered glyph. The bitmap's top-left pixel sits `left` pixels right
// of the pen and `top` pixels above the baseline; the pen then moves on by
// `advance` whole pixels.
struct Glyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<std::uint8_t> coverage; // width * rows, row by row
    bool present = false;               // false when the font has no such character
};

class TextRaster {
public:
    // hinted: snap outlines to the pixel grid (small text); otherwise keep the
    // exact outline shapes (large titles).
    TextRaster(const std::string& fontFile, double pixelSize, bool hinted);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool ok() const { return face_ != nullptr; }
    int ascender() const { return ascender_; }   // pixels above the baseline
    int descender() const { return descender_; } // pixels below the baseline, positive

    Glyph glyph(char32_t character) const;
    // A line of text (Latin-1 bytes) with its baseline at row ascender();
    // extra pixels between letters widen titles.
    Mask line(const std::string& text, int letterSpacing = 0) const;

private:
    void* library_ = nullptr; // FT_Library
    void* face_ = nullptr;    // FT_Face
    bool hinted_;
    int ascender_ = 0, descender_ = 0;
};

// DejaVu Sans as the build found it, and its condensed and bold siblings
// from the same package (each falls back to the regular face when missing).
std::string regularFontFile();
std::string condensedFontFile();
std::string boldFontFile();

} // namespace forge
