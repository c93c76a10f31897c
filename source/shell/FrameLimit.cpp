#include "shell/FrameLimit.h"

#include <thread>

namespace grallow {

FrameLimit::FrameLimit(unsigned framesPerSecond) : next_(Clock::now()) {
    if (framesPerSecond)
        period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FrameLimit::wait() {
    if (period_ == Clock::duration::zero())
        return;
    const Clock::time_point now = Clock::now();
    next_ += period_;
    // Behind (a slow frame, a pause): the next frame starts now, with no
    // burst of frames to catch up.
    if (next_ < now) {
        next_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
}

} // namespace grallow
