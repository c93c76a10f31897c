#pragma once
// 16-bit PCM WAV output at the mixing rate.
#include "sounds/Dsp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

// Rounds to 16 bits; values beyond full scale are clipped.
std::int16_t toPcm16(double x);

// One channel or two; both return false when the file cannot be written.
bool writeWav(const std::string& path, const dsp::Samples& mono);
bool writeWav(const std::string& path, const dsp::Stereo& stereo);

} // namespace forge
