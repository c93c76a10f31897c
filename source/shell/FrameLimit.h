#pragma once
// Draws no more than a given number of frames a second, sleeping out the
// rest of each frame's share: the match is carried by its ticks, so frames
// beyond the screen's rate only burn the processor.
#include <chrono>

namespace grallow {

class FrameLimit {
public:
    // 0: no limit.
    explicit FrameLimit(unsigned framesPerSecond);
    // Called once a frame is drawn: returns when the next one may start.
    void wait();

    // The time each frame may take, in milliseconds; 0 without a limit.
    double periodMs() const;
    // The time since the last wait returned: this frame's work so far.
    double workMs() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_{};
    Clock::time_point next_;
    Clock::time_point resumed_;
};

} // namespace grallow
