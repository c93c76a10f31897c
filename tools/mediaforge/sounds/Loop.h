#pragma once
// Turning a rendered stretch of sound into a seamless loop.
#include "sounds/Dsp.h"

namespace forge::dsp {

// `sound` holds the loop plus `overlap` samples more.  The extra end is
// faded out over the start while the start fades in (equal power, as the
// two are unrelated noise), and cut off: the last sample then runs straight
// on into the first.
void crossfadeLoop(Stereo& sound, std::size_t overlap);

} // namespace forge::dsp
