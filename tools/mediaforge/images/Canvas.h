#pragma once
// A floating-point RGB painting surface.  The pictures are built up from many
// soft layers (glows, shading, vignettes); painting in floats and rounding
// once, with a little dither, keeps the gradients free of banding.
#include "common/Image.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace forge::images {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const { float l = length(); return l > 0 ? *this * (1.0f / l) : *this; }
};

// Colour from 0..255 components.
constexpr Vec3 rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Length of (x, y); std::hypot guards against overflow we never meet, and is
// several times slower in the per-pixel loops.
inline float length2(float x, float y) { return std::sqrt(x * x + y * y); }

inline Vec3 mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float v) {
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

class Canvas {
public:
    Canvas(int width, int height, Vec3 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Vec3& at(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    Vec3 at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    // Paints c over the pixel with opacity a (0..1); outside pixels are ignored.
    void blend(int x, int y, Vec3 c, float a);
    // Adds light (glows, highlights).
    void add(int x, int y, Vec3 c);

    // Rounds to 8 bits with a deterministic sub-step dither.
    Image toImage(std::uint64_t ditherSeed) const;

private:
    int width_, height_;
    std::vector<Vec3> pixels_;
};

} // namespace forge::images
