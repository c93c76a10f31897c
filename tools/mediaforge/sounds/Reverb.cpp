/*
 * Adds reverberation to a stereo signal, one sample at a time. Each side feeds its input to the
 * comb lines in parallel, averages them and passes the result through the diffusers in series.
 * Buffers, positions and damping filters keep their state between calls, so a second pass over a
 * sound starts among the echoes of the first, which is what applyLooped relies on.
 */
#include "sounds/Reverb.h"

namespace forge::dsp {
namespace {

// Echo-line lengths in milliseconds, chosen with no common divisor so their
// echoes do not pile up into a pitch.
constexpr std::array<double, 6> kCombMs = {37.1, 41.3, 44.9, 48.7, 53.3, 57.1};
constexpr std::array<double, 2> kDiffuserMs = {5.3, 1.9};
constexpr double kDiffusion = 0.5;
constexpr double kStereoSpreadMs = 0.53;

} // namespace

// The oldest sample is read before its slot is overwritten, so the delay equals the buffer's
// length, which must not be zero.
double Reverb::Line::comb(double x) {
    const double out = buffer[at];
    buffer[at] = x + damp.lowPass(out) * feedback;
    at = (at + 1) % buffer.size();
    return out;
}

// Starting from silence, a lone 1 comes out as -0.5 at once, as 0.75 one buffer length later, then
// as 0.375, halving from there.
double Reverb::Line::allPass(double x) {
    const double delayed = buffer[at];
    const double in = x + delayed * kDiffusion;
    buffer[at] = in;
    at = (at + 1) % buffer.size();
    return delayed - in * kDiffusion;
}

double Reverb::Side::process(double x) {
    double sum = 0.0;
    for (Line& c : combs)
        sum += c.comb(x);
    sum /= double(combs.size());
    for (Line& d : diffusers)
        sum = d.allPass(sum);
    return sum;
}

Reverb::Reverb(double size, double decay, double damping) {
    auto build = [&](Side& side, double spreadMs) {
        for (std::size_t i = 0; i < kCombMs.size(); ++i) {
            Line& c = side.combs[i];
            c.buffer.assign(samplesFor((kCombMs[i] + spreadMs) * size / 1000.0), 0.0);
            c.feedback = decay;
            c.damp.setCutoff(damping);
        }
        for (std::size_t i = 0; i < kDiffuserMs.size(); ++i)
            side.diffusers[i].buffer.assign(samplesFor((kDiffuserMs[i] + spreadMs) * size / 1000.0), 0.0);
    };
    build(left_, 0.0);
    build(right_, kStereoSpreadMs);
}

void Reverb::apply(Stereo& sound, double wet) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Both inputs are copied first, because the left sample is overwritten before the right
        // side needs it.
        const double l = sound.left[i], r = sound.right[i];
        // Each side hears a little of the other: stands face each other.
        sound.left[i] += wet * left_.process(0.8 * l + 0.2 * r);
        sound.right[i] += wet * right_.process(0.8 * r + 0.2 * l);
    }
}

void Reverb::applyLooped(Stereo& sound, double wet) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The output is dropped, as this pass only fills the lines; its mix has to match the one
        // in apply.
        left_.process(0.8 * sound.left[i] + 0.2 * sound.right[i]);
        right_.process(0.8 * sound.right[i] + 0.2 * sound.left[i]);
    }
    apply(sound, wet);
}

} // namespace forge::dsp
