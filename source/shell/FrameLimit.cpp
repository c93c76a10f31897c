#include "shell/FrameLimit.h"

#include <thread>

namespace grallow {

FrameLimit::FrameLimit(unsigned framesPerSecond) : next_(Clock::now()), resumed_(next_) {
    if (framesPerSecond)
        period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FrameLimit::wait() {
    if (period_ == Clock::duration::zero()) {
        resumed_ = Clock::now();
        return;
    }
    const Clock::time_point now = Clock::now();
    next_ += period_;
    // Behind (a slow frame, a pause): the next frame starts now, with no
    // burst of frames to catch up.
    if (next_ < now) {
        next_ = now;
        resumed_ = now;
        return;
    }
    std::this_thread::sleep_until(next_);
    resumed_ = Clock::now();
}

double FrameLimit::periodMs() const { return std::chrono::duration<double, std::milli>(period_).count(); }

double FrameLimit::workMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - resumed_).count();
}

} // namespace grallow
