#include "shell/AutoRenderScale.h"

#include <algorithm>

namespace grallow {

void AutoRenderScale::frame(double workMs, double periodMs) {
    if (periodMs <= 0) {
        work_.clear();
        return;
    }
    work_.push_back(workMs);
    if (work_.size() < framesJudged)
        return;
    std::nth_element(work_.begin(), work_.begin() + work_.size() / 2, work_.end());
    const double load = work_[work_.size() / 2] / periodMs;
    work_.clear();
    if (load > tooBusy && share_ > smallest) {
        share_ = std::max(smallest, share_ - step);
        return;
    }
    // Most of a frame's drawing goes with the number of pixels: a larger
    // share is expected to cost the square of its ratio to this one.
    const float larger = std::min(largest, share_ + step);
    const double ratio = double(larger) / double(share_);
    if (larger > share_ && load * ratio * ratio < roomAbove)
        share_ = larger;
}

} // namespace grallow
