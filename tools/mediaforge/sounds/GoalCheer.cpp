#include "sounds/Crowd.h"
#include "sounds/Reverb.h"
#include "sounds/Sounds.h"

namespace forge::sounds {

using namespace dsp;

namespace {

constexpr double kLength = 4.5;

// Thousands of people cannot be synthesised one by one; a hundred voices and
// a bed of vowel-coloured noise under them sound like a full stand.
void addShouts(Stereo& out, Rng& rng) {
    for (int i = 0; i < 100; ++i) {
        CrowdVoice v;
        const double early = rng.unit();
        v.start = 0.02 + 0.5 * early * early; // most people jump up at once
        v.length = rng.range(2.2, 3.9);
        v.pitch = 140.0 * std::pow(3.2, rng.unit()); // 140..450 Hz, shouting
        v.pitchRise = rng.range(0.05, 0.3);
        v.breath = i < 50 ? 1.0 : rng.range(0.55, 0.85);
        v.formantScale = rng.range(0.9, 1.2);
        v.level = rng.range(0.4, 1.0);
        v.pan = rng.range(-0.9, 0.9);
        addCrowdVoice(out, v, rng);
    }
}

// The roar of the whole stadium behind the nearer voices: noise coloured like
// a distant "aah", swelling with them.
void addRoarBed(Stereo& out, Rng& rng) {
    Biquad lowL, lowR, vowelL, vowelR;
    lowL.lowPass(1800.0, 0.7);
    lowR.lowPass(1800.0, 0.7);
    vowelL.bandPass(700.0, 1.2);
    vowelR.bandPass(700.0, 1.2);
    const Breakpoints swell({{0.0, 0.0}, {0.6, 1.0}, {2.4, 0.8}, {kLength, 0.0}});
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double level = 0.12 * swell.at(double(i) / kRate);
        out.left[i] += level * (vowelL.process(white(rng)) + 0.3 * lowL.process(white(rng)));
        out.right[i] += level * (vowelR.process(white(rng)) + 0.3 * lowR.process(white(rng)));
    }
}

double rms(const Stereo& s) {
    double sum = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i)
        sum += s.left[i] * s.left[i] + s.right[i] * s.right[i];
    return std::sqrt(sum / double(2 * s.size()));
}

// Two-finger whistles from the stands: a pure tone that leaps up and slides,
// loud enough (against the crowd's `loudness`) to pierce the roar.
void addWhistles(Stereo& out, Rng& rng, double loudness) {
    const double starts[] = {0.55, 1.05, 1.6, 2.3, 2.9};
    for (double start : starts) {
        const double length = rng.range(0.35, 0.7), hz = rng.range(2200.0, 3200.0);
        const double level = loudness * rng.range(0.5, 0.9);
        const Pan pan(rng.range(-0.8, 0.8));
        Phase phase;
        const std::size_t first = samplesFor(start);
        for (std::size_t i = 0; i < samplesFor(length) && first + i < out.size(); ++i) {
            const double t = double(i) / kRate;
            const double glide = 1.0 + 0.12 * std::min(1.0, t / 0.08) - 0.15 * std::max(0.0, t - length + 0.12) / 0.12;
            const double warble = 1.0 + 0.008 * std::sin(2.0 * kPi * 6.0 * t);
            const double envelope = std::min({1.0, t / 0.02, (length - t) / 0.05});
            addPanned(out, first + i, level * envelope * std::sin(2.0 * kPi * phase.step(hz * glide * warble)), pan);
        }
    }
}

} // namespace

// The crowd leaps up with a roar, holds it, and dies away over a few seconds.
Samples goalCheer() {
    Stereo crowd(samplesFor(kLength));
    Rng rng(0x6011);
    addShouts(crowd, rng);
    addRoarBed(crowd, rng);
    addWhistles(crowd, rng, rms(crowd));
    Reverb stadium(1.6, 0.8, 3000.0);
    stadium.apply(crowd, 0.5);

    Samples out(crowd.size());
    const Breakpoints fade({{0.0, 1.0}, {kLength - 0.8, 1.0}, {kLength, 0.0}});
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = 0.5 * (crowd.left[i] + crowd.right[i]) * fade.at(double(i) / kRate);
    normalisePeak({&out}, -7.0);
    return out;
}

} // namespace forge::sounds
