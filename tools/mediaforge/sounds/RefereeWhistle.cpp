#include "sounds/Sounds.h"

namespace forge::sounds {

using namespace dsp;

// A pea whistle: a bright tone near 3 kHz that the little ball inside, spun by
// the air, chops into a fast trill, pulling the pitch and the level with it.
Samples refereeWhistle() {
    constexpr double kBlast = 0.72, kTail = 0.08;
    constexpr double kPitch = 2950.0;
    Samples out(samplesFor(kBlast + kTail));
    Rng rng(0x5EEDD0D0);
    Wander pressure(8.0, 11), peaSpeed(5.0, 12);
    Phase tone, pea;
    Biquad breathBand, hiss;
    hiss.highPass(2000.0, 0.7);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        // The pea spins a little unevenly, about 32 times a second; its
        // knock is not a pure sine, hence the second harmonic.
        const double p = 2.0 * kPi * pea.step(32.0 + 4.0 * peaSpeed.next());
        const double knock = std::sin(p) + 0.3 * std::sin(2.0 * p);
        // Blowing starts a little flat and sags as the breath runs out.
        const double onset = 0.9 + 0.1 * std::min(1.0, t / 0.03);
        const double sag = t > kBlast - 0.06 ? 1.0 - 0.05 * (t - (kBlast - 0.06)) / 0.06 : 1.0;
        const double hz = kPitch * onset * sag * (1.0 + 0.045 * knock);
        const double chop = 1.0 - 0.55 * (0.5 + 0.5 * std::sin(p + 0.6));

        const double th = 2.0 * kPi * tone.step(hz);
        const double body = std::sin(th) + 0.22 * std::sin(2.0 * th) + 0.06 * std::sin(3.0 * th);
        if (i % 32 == 0)
            breathBand.bandPass(hz, 8.0);
        const double n = white(rng);
        const double breath = 0.9 * breathBand.process(n) + 0.05 * hiss.process(n);

        // Quick attack, steady blowing with small pressure changes, and a
        // short exponential release once the breath stops.
        double envelope = std::min(1.0, t / 0.012) * (0.95 + 0.05 * pressure.next());
        if (t > kBlast)
            envelope *= std::exp(-(t - kBlast) / 0.015) * std::min(1.0, (kBlast + kTail - t) / 0.01);
        out[i] = envelope * (chop * body + breath);
    }
    normalisePeak({&out}, -8.0);
    return out;
}

} // namespace forge::sounds
