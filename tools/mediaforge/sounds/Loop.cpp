/*
 * Blends the surplus tail into the head in place, then trims both channels to the loop length.
 */
#include "sounds/Loop.h"

namespace forge::dsp {

void crossfadeLoop(Stereo& sound, std::size_t overlap) {
    // `overlap` must not exceed the sound's size, or this unsigned subtraction wraps.
    const std::size_t loop = sound.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        const double angle = 0.5 * kPi * (double(i) + 0.5) / double(overlap);
        const double in = std::sin(angle), out = std::cos(angle);
        sound.left[i] = sound.left[i] * in + sound.left[loop + i] * out;
        sound.right[i] = sound.right[i] * in + sound.right[loop + i] * out;
    }
    sound.left.resize(loop);
    sound.right.resize(loop);
}

} // namespace forge::dsp
