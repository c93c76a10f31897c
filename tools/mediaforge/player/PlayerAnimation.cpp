#include "player/PlayerAnimation.h"

#include <cmath>

namespace forge::player {

std::vector<KeyedPose> keyedPoses(const Body& body) {
    std::vector<KeyedPose> keys;
    // Running: a foot is always on the ground.
    for (int f = kRunFirst; f <= kRunLast; ++f) {
        // Whole strides wrap to phase 0, so the last frame repeats the first exactly.
        const int period = kRunLast - kRunFirst;
        const double phase = double((f - kRunFirst) % period) / period;
        keys.push_back({f, standAt(body, runPose(phase), 0.0)});
    }
    // Cheering: two hops of about a tenth of the figure's height per loop.
    for (int f = kCheerFirst; f <= kLastFrame; ++f) {
        const int period = kCheerLast - kCheerFirst;
        const double phase = double((f - kCheerFirst) % period) / period;
        const double hop = 0.9 * std::abs(std::sin(2 * kPi * phase));
        keys.push_back({f, standAt(body, cheerPose(phase), hop)});
    }
    return keys;
}

} // namespace forge::player
