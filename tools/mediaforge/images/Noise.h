#pragma once
// Seeded gradient noise, for clouds, grass and crowds.
#include <array>
#include <cstdint>

namespace forge::images {

class Noise {
public:
    explicit Noise(std::uint64_t seed);
    // Smooth noise in about -1..1.
    float at(float x, float y, float z) const;
    float at(float x, float y) const { return at(x, y, 0.5f); }
    // Fractal sum of octaves, each twice as fine and `gain` times as strong;
    // normalised to about -1..1.
    float fbm(float x, float y, float z, int octaves, float gain = 0.5f) const;
    // A repeatable pseudo-random value in 0..1 for an integer cell.
    float hash(int x, int y, int z = 0) const;

private:
    std::array<std::uint8_t, 512> perm_{};
};

} // namespace forge::images
