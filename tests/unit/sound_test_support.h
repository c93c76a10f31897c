#pragma once
// Measuring sound in tests: levels of sample runs, and the tone a run holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

namespace soundtest {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline std::size_t frames(double seconds) { return std::size_t(std::lround(seconds * kRate)); }

inline double toDb(double level) { return 20.0 * std::log10(std::max(level, 1e-12)); }

// Samples in -1..1 from 16-bit PCM.
inline std::vector<double> toUnit(const std::int16_t* pcm, std::size_t count, std::size_t stride = 1) {
    std::vector<double> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = pcm[i * stride] / 32768.0;
    return out;
}

inline double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (from >= to)
        return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / double(to - from));
}

inline double peak(const std::vector<double>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    double p = 0.0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i)
        p = std::max(p, std::fabs(x[i]));
    return p;
}

// Amplitude of the sine at `hz` within x[from, to) (Goertzel's single-bin
// transform): a pure sine of amplitude A gives about A.
inline double toneAmplitude(const std::vector<double>& x, std::size_t from, std::size_t to, double hz) {
    const double w = 2.0 * kPi * hz / kRate;
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double s = x[i] + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    return 2.0 * std::sqrt(std::max(0.0, power)) / double(to - from);
}

// Index of the first and one past the last sample louder than `floor`;
// {0, 0} when none is.
struct Span {
    std::size_t begin = 0, end = 0;
    std::size_t length() const { return end - begin; }
};
inline Span audible(const std::vector<double>& x, double floor = 0.002) {
    Span s;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > floor) {
            if (s.end == 0)
                s.begin = i;
            s.end = i + 1;
        }
    return s;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// SDL's disk driver announces itself on standard error at every open;
// keeps the test log clean.
class QuietSdlLog {
public:
    QuietSdlLog() {
        SDL_LogGetOutputFunction(&old_, &oldData_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    ~QuietSdlLog() { SDL_LogSetOutputFunction(old_, oldData_); }
    QuietSdlLog(const QuietSdlLog&) = delete;
    QuietSdlLog& operator=(const QuietSdlLog&) = delete;

private:
    SDL_LogOutputFunction old_ = nullptr;
    void* oldData_ = nullptr;
};

} // namespace soundtest
