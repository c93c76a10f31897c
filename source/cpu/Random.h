#pragma once
// The computer's dice: a seeded generator, so the same seed plays the same
// match on every machine (the standard distributions are not portable).
#include <cmath>
#include <cstdint>
#include <random>

namespace grallow::cpu {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // Uniform in [0, 1).
    double uniform() { return double(engine_() >> 11) * 0x1.0p-53; }
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    bool chance(double p) { return uniform() < p; }
    // Standard normal, by Box and Muller.
    double normal() {
        const double u = 1.0 - uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2 * 3.14159265358979 * uniform());
    }

private:
    std::mt19937_64 engine_;
};

} // namespace grallow::cpu
