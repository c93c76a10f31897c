/*
 * Finds one peak across all channels and scales them by one shared gain, which preserves the
 * stereo balance.
 */
#include "sounds/Dsp.h"

#include <algorithm>

namespace forge::dsp {

void normalisePeak(std::vector<Samples*> channels, double peakDb) {
    double peak = 0.0;
    for (const Samples* c : channels)
        for (double x : *c)
            peak = std::max(peak, std::fabs(x));
    // Silence has no peak to divide by.
    if (peak == 0.0)
        return;
    const double gain = dbToGain(peakDb) / peak;
    for (Samples* c : channels)
        for (double& x : *c)
            x *= gain;
}

} // namespace forge::dsp
