#pragma once
// MP3 output through LAME, at the mixing rate.
#include "sounds/Dsp.h"

#include <string>

namespace forge {

// Encodes at a constant 128 kbit/s.  The file starts with LAME's info frame,
// which tells decoders how many samples of encoder delay and padding to cut:
// a gapless decoder then returns exactly `stereo.size()` samples, so a tune
// written as a whole number of bars loops without a gap.  False when the
// encoder fails or the file cannot be written.
bool writeMp3(const std::string& path, const dsp::Stereo& stereo);

} // namespace forge
