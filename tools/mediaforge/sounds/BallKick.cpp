#include "sounds/Sounds.h"

namespace forge::sounds {

using namespace dsp;

// A boot on a ball: a deep thump whose pitch falls fast as the ball leaves
// the foot, the hollow ring of the ball's skin, and the slap of leather.
Samples ballKick() {
    constexpr double kLength = 0.22;
    Samples out(samplesFor(kLength));
    Rng rng(0xB00731);
    Phase thump, ring1, ring2;
    Biquad slap, scuff;
    slap.bandPass(2500.0, 1.2);
    scuff.lowPass(400.0, 0.7);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = 55.0 + 140.0 * std::exp(-t / 0.018);
        const double body = std::sin(2.0 * kPi * thump.step(hz)) * strike(t, 0.002, 0.045);
        const double skin = (0.35 * std::sin(2.0 * kPi * ring1.step(420.0)) +
                             0.15 * std::sin(2.0 * kPi * ring2.step(690.0))) *
                            strike(t, 0.001, 0.022);
        const double n = white(rng);
        const double leather = 2.0 * slap.process(n) * strike(t, 0.0005, 0.006);
        const double dull = 0.6 * scuff.process(n) * strike(t, 0.001, 0.03);
        // A gentle saturation gives the thump its punch; the last 20 ms fade
        // to exact silence.
        const double fade = std::min(1.0, (kLength - t) / 0.02);
        out[i] = std::tanh(1.5 * (body + skin + leather + dull)) * fade;
    }
    normalisePeak({&out}, -7.0);
    return out;
}

} // namespace forge::sounds
