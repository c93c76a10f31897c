#pragma once
// An RGBA picture in memory, and writers for the two formats the game loads.
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Image {
public:
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Rgba& at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    // Sets a pixel, ignoring coordinates outside the picture.
    void put(int x, int y, Rgba c);
    // Blends c over the pixel with coverage 0..1.
    void blend(int x, int y, Rgba c, double coverage);
    void fillRect(int x0, int y0, int x1, int y1, Rgba c); // half-open [x0,x1) x [y0,y1)
    const std::vector<Rgba>& pixels() const { return pixels_; }

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

// Both return false (and print nothing) when the file cannot be written.
bool writePng(const Image& image, const std::string& path);
bool writeJpeg(const Image& image, const std::string& path, int quality = 90);

// Creates the directory and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);

} // namespace forge
