#pragma once
// The small signal toolkit the sounds are built from: sample buffers,
// oscillators, filters and envelopes.  Everything runs in double precision
// at the game's mixing rate.
#include "common/Rng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <utility>
#include <vector>

namespace forge::dsp {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

struct Stereo {
    Samples left, right;
    explicit Stereo(std::size_t n = 0) : left(n, 0.0), right(n, 0.0) {}
    std::size_t size() const { return left.size(); }
};

inline std::size_t samplesFor(double seconds) { return std::size_t(std::lround(seconds * kRate)); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Where a mono source sits between the speakers: -1 left .. 1 right, with
// the power kept constant across the field.
struct Pan {
    double left, right;
    explicit Pan(double pan)
        : left(std::cos((pan + 1.0) * kPi / 4.0)), right(std::sin((pan + 1.0) * kPi / 4.0)) {}
};

inline void addPanned(Stereo& out, std::size_t at, double value, const Pan& pan) {
    out.left[at] += value * pan.left;
    out.right[at] += value * pan.right;
}

// A phase that runs from 0 to 1 once per cycle.
class Phase {
public:
    // Advances by one sample at `hz` and returns the phase before the step.
    double step(double hz) {
        const double p = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }

private:
    double phase_ = 0.0;
};

// Smooths the corner of a naive sawtooth or pulse so that bright waves do not
// fold back as audible aliases (polynomial band-limited step).
inline double blepCorrection(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Band-limited sawtooth, -1..1.
class Saw {
public:
    double next(double hz) {
        const double t = phase_.step(hz);
        return 2.0 * t - 1.0 - blepCorrection(t, hz / kRate);
    }

private:
    Phase phase_;
};

// Band-limited pulse with duty cycle `width` (0.5 is a square).
class Pulse {
public:
    double next(double hz, double width) {
        const double t = phase_.step(hz);
        const double dt = hz / kRate;
        double u = t + 1.0 - width;
        u -= std::floor(u);
        const double v = t < width ? 1.0 : -1.0;
        return v + blepCorrection(t, dt) - blepCorrection(u, dt);
    }

private:
    Phase phase_;
};

// First-order low-pass; the high-pass is the input less the low-pass.
class OnePole {
public:
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-2.0 * kPi * hz / kRate); }
    double lowPass(double x) { return y_ += a_ * (x - y_); }
    double highPass(double x) { return x - lowPass(x); }

private:
    double a_ = 1.0, y_ = 0.0;
};

// Second-order section (the usual audio cookbook designs), transposed
// direct form II.  Coefficients may be changed while it runs.
class Biquad {
public:
    void lowPass(double hz, double q) { design(hz, q, Kind::Low); }
    void highPass(double hz, double q) { design(hz, q, Kind::High); }
    // Peak gain 1 at `hz`.
    void bandPass(double hz, double q) { design(hz, q, Kind::Band); }

    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    enum class Kind { Low, High, Band };
    void design(double hz, double q, Kind kind) {
        const double w = 2.0 * kPi * std::fmin(hz, 0.45 * kRate) / kRate;
        const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case Kind::Low:
            b0_ = b2_ = (1.0 - cw) / 2.0 / a0;
            b1_ = (1.0 - cw) / a0;
            break;
        case Kind::High:
            b0_ = b2_ = (1.0 + cw) / 2.0 / a0;
            b1_ = -(1.0 + cw) / a0;
            break;
        case Kind::Band:
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
            break;
        }
        a1_ = -2.0 * cw / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Linear ramp between breakpoints (time in seconds, level); flat before the
// first and after the last.
class Breakpoints {
public:
    struct Point {
        double time, level;
    };
    explicit Breakpoints(std::vector<Point> points) : points_(std::move(points)) {}

    double at(double t) const {
        if (points_.empty())
            return 0.0;
        if (t <= points_.front().time)
            return points_.front().level;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const Point& a = points_[i - 1];
            const Point& b = points_[i];
            if (t < b.time)
                return a.level + (b.level - a.level) * (t - a.time) / (b.time - a.time);
        }
        return points_.back().level;
    }

private:
    std::vector<Point> points_;
};

// Struck-object envelope: a short linear attack, then exponential decay.
inline double strike(double t, double attack, double decay) {
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// White noise, -1..1.
inline double white(Rng& rng) { return rng.range(-1.0, 1.0); }

// A slow random drift in -1..1: a new random goal `rate` times a second,
// approached smoothly.  Gives voices and whistles their unsteadiness.
class Wander {
public:
    Wander(double rate, std::uint64_t seed) : rng_(seed), every_(std::max(1, int(kRate / rate))) {
        first_.setCutoff(rate);
        second_.setCutoff(rate);
    }
    double next() {
        if (countdown_-- == 0) {
            goal_ = white(rng_);
            countdown_ = every_ - 1;
        }
        return second_.lowPass(first_.lowPass(goal_));
    }

private:
    Rng rng_;
    int every_;
    int countdown_ = 0;
    double goal_ = 0.0;
    OnePole first_, second_; // two poles: no corners in the drift
};

// Scales every channel so that the largest magnitude is `peakDb` dBFS.
void normalisePeak(std::vector<Samples*> channels, double peakDb);

} // namespace forge::dsp
