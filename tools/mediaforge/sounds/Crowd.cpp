#include "sounds/Crowd.h"

#include <array>

namespace forge::sounds {
namespace {

using namespace dsp;

// Formant centres (Hz) of a few open vowels an adult voice makes.
struct Vowel {
    double f1, f2, f3;
};
constexpr std::array<Vowel, 6> kVowels = {{
    {800, 1200, 2500}, // a
    {660, 1700, 2400}, // ae
    {500, 850, 2500},  // o
    {480, 1850, 2550}, // e
    {330, 2200, 2950}, // i
    {360, 750, 2400},  // u
}};
constexpr std::array<double, 3> kFormantGain = {1.0, 0.8, 0.45};
constexpr int kRetuneEvery = 32; // samples between filter redesigns

Vowel pick(Rng& rng, bool shouting) {
    // Shouts are open vowels ("aah", "oh", "yeah"); talk uses them all.
    const std::size_t n = shouting ? 3 : kVowels.size();
    return kVowels[std::size_t(rng.unit() * double(n)) % n];
}

} // namespace

void addCrowdVoice(Stereo& out, const CrowdVoice& v, Rng& rng) {
    const bool shouting = v.syllableRate <= 0.0;
    const long first = std::lround(v.start * kRate);
    const long count = long(samplesFor(v.length));
    const double attack = shouting ? 0.12 : 0.05, release = shouting ? 0.4 : 0.1;

    Saw buzz;
    // Softens the buzz to a vocal cord's slope; shouting strains the cords
    // and keeps more of the upper harmonics.
    OnePole cords;
    cords.setCutoff(shouting ? 1500.0 : 700.0);
    std::array<Biquad, 3> formants;
    Wander drift(6.0, rng.next()), wobble(3.0, rng.next());

    const Pan pan(v.pan);
    Vowel now = pick(rng, shouting), goal = now;
    double syllable = rng.unit(), stress = 1.0;
    for (long i = 0; i < count; ++i) {
        const long at = first + i;
        const double t = double(i) / kRate;

        // Talking: each syllable has its own vowel and stress; some are pauses.
        double shape = 1.0;
        if (!shouting) {
            syllable += v.syllableRate * (1.0 + 0.3 * wobble.next()) / kRate;
            if (syllable >= 1.0) {
                syllable -= 1.0;
                goal = pick(rng, false);
                stress = rng.unit() < 0.25 ? 0.0 : rng.range(0.4, 1.0);
            }
            const double arc = std::sin(kPi * syllable);
            shape = stress * arc * std::sqrt(arc); // fuller than a plain sine
        }
        // Formants glide towards the vowel being spoken (about 20 ms).
        const double glide = 1.0 / (0.02 * kRate);
        now.f1 += (goal.f1 - now.f1) * glide;
        now.f2 += (goal.f2 - now.f2) * glide;
        now.f3 += (goal.f3 - now.f3) * glide;
        if (i % kRetuneEvery == 0) {
            formants[0].bandPass(now.f1 * v.formantScale, 5.0);
            formants[1].bandPass(now.f2 * v.formantScale, 7.0);
            formants[2].bandPass(now.f3 * v.formantScale, 9.0);
        }

        const double rise = 1.0 + v.pitchRise * std::min(1.0, t / 0.5) - 0.4 * v.pitchRise * (t / v.length);
        const double pitch = v.pitch * rise * (1.0 + 0.03 * drift.next());
        const double source = (1.0 - v.breath) * cords.lowPass(buzz.next(pitch)) * 2.5 + v.breath * white(rng);
        double y = 0.0;
        for (std::size_t f = 0; f < formants.size(); ++f)
            y += kFormantGain[f] * formants[f].process(source);

        const double envelope = std::min({1.0, t / attack, (v.length - t) / release});
        if (at >= 0 && at < long(out.size()))
            addPanned(out, std::size_t(at), y * envelope * shape * v.level, pan);
    }
}

} // namespace forge::sounds
