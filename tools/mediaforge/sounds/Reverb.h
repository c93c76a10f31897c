#pragma once
// A small room for the crowd sounds: parallel damped feedback delays
// (the late echoes off the stands) followed by two all-pass diffusers.
// Left and right use slightly different delays so the room sounds wide.
#include "sounds/Dsp.h"

#include <array>

namespace forge::dsp {

class Reverb {
public:
    // `size` scales every delay (1 is a large hall); `decay` is the feedback
    // of each echo line, 0..1; `damping` the low-pass cutoff inside it in Hz.
    Reverb(double size, double decay, double damping);

    // Adds the room's answer to `sound`, `wet` times as loud as the dry part.
    void apply(Stereo& sound, double wet);
    // The same for a sound that loops: the room is first filled with the
    // loop's own end, so the echoes at its start are those of its end.
    void applyLooped(Stereo& sound, double wet);

private:
    struct Line {
        Samples buffer;
        std::size_t at = 0;
        double feedback = 0.0;
        OnePole damp;
        double comb(double x);
        double allPass(double x);
    };
    struct Side {
        std::array<Line, 6> combs;
        std::array<Line, 2> diffusers;
        double process(double x);
    };
    Side left_, right_;
};

} // namespace forge::dsp
