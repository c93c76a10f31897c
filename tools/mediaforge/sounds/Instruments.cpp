/*
 * Renders single notes and drum hits, one sample at a time, as oscillators or noise passed through
 * filters and multiplied by an envelope. Pitched notes take their frequency from the caller and
 * add a release after the requested duration, so the buffer is longer than `seconds`. Drums have
 * fixed lengths and fade to nearly nothing at the end. The noisy ones draw from the caller's
 * generator, so the order of calls affects how each hit sounds.
 */
#include "sounds/Instruments.h"

namespace forge::sounds {

using namespace dsp;

// Twelve steps double the frequency: note 69 gives 440 Hz, 57 gives 220 and 81 gives 880.
double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Samples leadNote(double hz, double seconds) {
    constexpr double kRelease = 0.06;
    Samples out(samplesFor(seconds + kRelease));
    Pulse pulse;
    Saw saw;
    Biquad tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Vibrato only on held notes, after they have spoken.
        const double vibrato = t > 0.15 ? 0.005 * std::sin(2.0 * kPi * 5.5 * (t - 0.15)) : 0.0;
        const double f = hz * (1.0 + vibrato);
        // The cutoff glides from eight times the note's frequency down towards twice. Redesigning
        // every 32 samples saves work, and the filter keeps its state across each change.
        if (i % 32 == 0)
            tone.lowPass(hz * (2.0 + 6.0 * std::exp(-t / 0.08)), 0.9); // bright pluck, then mellow
        // The saw runs 0.3% sharp, so at 440 Hz it beats against the pulse about 1.3 times a
        // second.
        const double wave = 0.7 * pulse.next(f, 0.3) + 0.3 * saw.next(f * 1.003);
        double envelope = std::min(1.0, t / 0.005) * (0.7 + 0.3 * std::exp(-t / 0.1));
        if (t > seconds)
            envelope *= std::max(0.0, 1.0 - (t - seconds) / kRelease);
        out[i] = envelope * tone.process(wave);
    }
    return out;
}

Samples bassNote(double hz, double seconds) {
    constexpr double kRelease = 0.03;
    Samples out(samplesFor(seconds + kRelease));
    Phase sine;
    Saw saw;
    Biquad soften;
    soften.lowPass(600.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double wave = std::sin(2.0 * kPi * sine.step(hz)) + 0.3 * soften.process(saw.next(hz));
        // After 0.19 s the decay still leaves about 47% of the level, so the release below is
        // needed to avoid a click.
        double envelope = strike(t, 0.003, 0.25);
        if (t > seconds)
            envelope *= std::max(0.0, 1.0 - (t - seconds) / kRelease);
        out[i] = envelope * wave;
    }
    return out;
}

Samples organStab(double hz, double seconds) {
    constexpr double kRelease = 0.04;
    constexpr double kHarmonics[] = {0.8, 0.5, 0.3, 0.15};
    Samples out(samplesFor(seconds + kRelease));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double wave = 0.0;
        // Taking the phase straight from `t` works because `hz` is constant; a gliding pitch would
        // need an accumulated Phase, as in kickDrum.
        for (int h = 0; h < 4; ++h)
            wave += kHarmonics[h] * std::sin(2.0 * kPi * hz * (h + 1) * t);
        double envelope = std::min(1.0, t / 0.005);
        if (t > seconds)
            envelope *= std::max(0.0, 1.0 - (t - seconds) / kRelease);
        out[i] = 0.6 * envelope * wave;
    }
    return out;
}

Samples kickDrum() {
    Samples out(samplesFor(0.3));
    Phase phase;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = 50.0 + 120.0 * std::exp(-t / 0.03);
        // The fade multiplies the tanh result, so saturation cannot lift the tail again.
        out[i] = std::tanh(2.0 * std::sin(2.0 * kPi * phase.step(hz)) * strike(t, 0.001, 0.08)) *
                 std::min(1.0, (0.3 - t) / 0.02);
    }
    return out;
}

Samples snareDrum(Rng& rng) {
    Samples out(samplesFor(0.25));
    Phase skin;
    Biquad wires, crisp;
    wires.bandPass(1800.0, 0.8);
    crisp.highPass(4000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // Both filters share this one noise sample.
        const double n = white(rng);
        const double noise = (1.5 * wires.process(n) + 0.4 * crisp.process(n)) * strike(t, 0.001, 0.07);
        const double body = 0.6 * std::sin(2.0 * kPi * skin.step(190.0)) * strike(t, 0.001, 0.04);
        out[i] = (noise + body) * std::min(1.0, (0.25 - t) / 0.02);
    }
    return out;
}

Samples hiHat(Rng& rng, bool open) {
    const double decay = open ? 0.18 : 0.03, length = open ? 0.5 : 0.12;
    Samples out(samplesFor(length));
    Biquad metal;
    metal.highPass(7000.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // An open hat has only decayed to about 6% when its buffer ends; the 20 ms fade removes
        // the rest.
        out[i] = metal.process(white(rng)) * strike(t, 0.0005, decay) * std::min(1.0, (length - t) / 0.02);
    }
    return out;
}

Samples crashCymbal(Rng& rng) {
    constexpr double kLength = 1.6;
    Samples out(samplesFor(kLength));
    Biquad shimmer;
    shimmer.highPass(4500.0, 0.6);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        out[i] = shimmer.process(white(rng)) * strike(t, 0.002, 0.45) * std::min(1.0, (kLength - t) / 0.1);
    }
    return out;
}

} // namespace forge::sounds
