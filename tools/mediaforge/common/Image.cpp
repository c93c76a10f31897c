/*
 * Holds a picture as one row-by-row pixel vector, draws into it with clipping and hands the
 * finished pixels to stb_image_write. The bounds checks live in put, blend and fillRect, so at,
 * which checks nothing, gets only coordinates inside the picture from them. The writers report
 * success as a bool and leave messages to the caller.
 */
#include "common/Image.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO_TIME
#include <stb_image_write.h>

namespace forge {

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

void Image::put(int x, int y, Rgba c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        at(x, y) = c;
}

void Image::blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // The colour's own alpha scales the coverage: alpha 128 at coverage 0.5 moves the pixel about
    // a quarter of the way.
    coverage = std::clamp(coverage, 0.0, 1.0) * (c.a / 255.0);
    Rgba& d = at(x, y);
    auto mix = [coverage](std::uint8_t from, std::uint8_t to) {
        return std::uint8_t(from + (to - from) * coverage + 0.5);
    };
    d.r = mix(d.r, c.r);
    d.g = mix(d.g, c.g);
    d.b = mix(d.b, c.b);
    d.a = std::uint8_t(std::min(255.0, d.a + (255 - d.a) * coverage + 0.5));
}

void Image::fillRect(int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x)
            at(x, y) = c;
}

bool writePng(const Image& image, const std::string& path) {
    return stbi_write_png(path.c_str(), image.width(), image.height(), 4,
                          image.pixels().data(), image.width() * 4) != 0;
}

bool writeJpeg(const Image& image, const std::string& path, int quality) {
    // JPEG has no alpha: write the colour channels only.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels().size() * 3);
    for (const Rgba& p : image.pixels()) {
        rgb.push_back(p.r);
        rgb.push_back(p.g);
        rgb.push_back(p.b);
    }
    return stbi_write_jpg(path.c_str(), image.width(), image.height(), 3, rgb.data(), quality) != 0;
}

bool makeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error from creation is ignored because the final state decides: an existing directory
    // passes, a plain file of that name fails.
    return std::filesystem::is_directory(path, ec);
}

} // namespace forge
