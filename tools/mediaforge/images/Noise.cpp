/*
 * Builds gradient noise from one shuffled table. The constructor fills perm_ from the seed; at()
 * looks up the eight corners of a cell in it and blends their gradients, fbm() sums scaled copies
 * of at(), and hash() reads the table directly for a value per lattice point.
 */
#include "images/Noise.h"

#include "common/Rng.h"

#include <cmath>
#include <numeric>

namespace forge::images {

namespace {
// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }
float grad(int h, float x, float y, float z) {
    // The twelve edge directions of a cube (Perlin's improved noise).
    switch (h & 15) {
    case 0: return x + y;   case 1: return -x + y;  case 2: return x - y;   case 3: return -x - y;
    case 4: return x + z;   case 5: return -x + z;  case 6: return x - z;   case 7: return -x - z;
    case 8: return y + z;   case 9: return -y + z;  case 10: return y - z;  case 11: return -y - z;
    case 12: return x + y;  case 13: return -y + z; case 14: return -x + y; default: return -y - z;
    }
}
} // namespace

Noise::Noise(std::uint64_t seed) {
    std::array<std::uint8_t, 256> p{};
    std::iota(p.begin(), p.end(), 0);
    Rng rng(seed);
    for (int i = 255; i > 0; --i) {
        const int j = int(rng.next() % std::uint64_t(i + 1));
        std::swap(p[i], p[j]);
    }
    // The table is stored twice so that at() needs no wrapping: its largest index is 255 + 255 + 1
    // = 511.
    for (int i = 0; i < 512; ++i)
        perm_[i] = p[i & 255];
}

float Noise::at(float x, float y, float z) const {
    // Using floor keeps negative positions continuous: -0.3 falls in cell -1, masked to 255, with
    // fraction 0.7.
    const float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int X = int(fx) & 255, Y = int(fy) & 255, Z = int(fz) & 255;
    x -= fx; y -= fy; z -= fz;
    const float u = fade(x), v = fade(y), w = fade(z);
    const int A = perm_[X] + Y, AA = perm_[A] + Z, AB = perm_[A + 1] + Z;
    const int B = perm_[X + 1] + Y, BA = perm_[B] + Z, BB = perm_[B + 1] + Z;
    return lerp(lerp(lerp(grad(perm_[AA], x, y, z), grad(perm_[BA], x - 1, y, z), u),
                     lerp(grad(perm_[AB], x, y - 1, z), grad(perm_[BB], x - 1, y - 1, z), u), v),
                lerp(lerp(grad(perm_[AA + 1], x, y, z - 1), grad(perm_[BA + 1], x - 1, y, z - 1), u),
                     lerp(grad(perm_[AB + 1], x, y - 1, z - 1), grad(perm_[BB + 1], x - 1, y - 1, z - 1), u),
                     v),
                w);
}

float Noise::fbm(float x, float y, float z, int octaves, float gain) const {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += at(x, y, z) * amplitude;
        total += amplitude;
        amplitude *= gain;
        x *= 2.03f; y *= 2.03f; z *= 2.03f;
    }
    // Dividing by the summed weights keeps the range of a single octave: three octaves at gain 0.5
    // weigh 1.75 together. octaves must be at least 1, or this is 0 / 0.
    return sum / total;
}

float Noise::hash(int x, int y, int z) const {
    const int h = perm_[(perm_[(perm_[x & 255] + y) & 255] + z) & 255];
    const int h2 = perm_[(h + (x >> 8) + 37 * (y >> 8) + 101 * (z >> 8)) & 255];
    // h is the high byte and h2 the low one, at most 65535 together, so the result stays within
    // 0..1.
    return (h * 256 + h2) / 65535.0f;
}

} // namespace forge::images
