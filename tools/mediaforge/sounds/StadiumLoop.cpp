#include "sounds/Crowd.h"
#include "sounds/Loop.h"
#include "sounds/Reverb.h"
#include "sounds/Sounds.h"

namespace forge::sounds {

using namespace dsp;

namespace {

// The room needs a few seconds to fill with echoes; that warm-up is cut off.
constexpr double kWarmUp = 3.0, kLoop = 10.0, kOverlap = 1.5;

// People talking all round the stands: short phrases at many distances.
// Nothing stands out, so the repeat every ten seconds goes unnoticed.
void addMurmur(Stereo& out, Rng& rng) {
    const double span = kWarmUp + kLoop + kOverlap;
    for (int i = 0; i < 260; ++i) {
        CrowdVoice v;
        v.length = rng.range(1.0, 4.0);
        v.start = rng.range(-v.length, span);
        v.pitch = 90.0 * std::pow(3.0, rng.unit()); // men, women and children
        v.breath = rng.range(0.3, 0.6);
        v.formantScale = rng.range(0.9, 1.25);
        v.syllableRate = rng.range(3.0, 6.0);
        v.level = rng.range(0.2, 0.7);
        v.pan = rng.range(-0.9, 0.9);
        addCrowdVoice(out, v, rng);
    }
}

// The low rumble of a full ground (feet, seats, far-off voices), slowly
// breathing in level and different on each side.
void addRumble(Stereo& out, Rng& rng) {
    Biquad lowL, lowR, farL, farR;
    lowL.lowPass(250.0, 0.7);
    lowR.lowPass(250.0, 0.7);
    farL.bandPass(500.0, 1.0);
    farR.bandPass(500.0, 1.0);
    Wander swell(0.7, rng.next());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double level = 0.25 * (1.0 + 0.2 * swell.next());
        out.left[i] += level * (lowL.process(white(rng)) + 0.3 * farL.process(white(rng)));
        out.right[i] += level * (lowR.process(white(rng)) + 0.3 * farR.process(white(rng)));
    }
}

} // namespace

Stereo stadiumLoop() {
    Stereo sound(samplesFor(kWarmUp + kLoop + kOverlap));
    Rng rng(0x57AD);
    addMurmur(sound, rng);
    addRumble(sound, rng);
    Reverb stadium(1.6, 0.8, 2500.0);
    stadium.apply(sound, 0.6);
    const auto warm = std::ptrdiff_t(samplesFor(kWarmUp));
    sound.left.erase(sound.left.begin(), sound.left.begin() + warm);
    sound.right.erase(sound.right.begin(), sound.right.begin() + warm);
    crossfadeLoop(sound, samplesFor(kOverlap));
    // A background: quiet enough that whistle, kicks and cheers sit on top.
    normalisePeak({&sound.left, &sound.right}, -15.0);
    return sound;
}

} // namespace forge::sounds
