#pragma once
// Picks the share of the window the match's 3D scene is drawn at, from
// how long frames take against the frame limit: the largest share that
// keeps up, moved a step at a time and only after a couple of seconds of
// frames, so that the picture never pumps from one frame to the next.
#include <vector>

namespace grallow {

class AutoRenderScale {
public:
    // The shares it moves between, a step apart.  It works on software
    // renderers, where scaling the picture up is itself a pass over the
    // whole window: a share between the two costs more than the whole.
    static constexpr float largest = 1.0f, smallest = 0.5f, step = 0.5f;
    // Frames judged together before a step is taken.
    static constexpr unsigned framesJudged = 120;
    // A share is given up when the median frame takes more than this part
    // of the frame limit's period, and a larger one taken when the larger
    // share's frames should take less than `roomAbove` of it.
    static constexpr double tooBusy = 0.9, roomAbove = 0.7;

    // One frame's work (everything but the frame limit's sleep), and the
    // frame limit's period, in milliseconds.  Without a limit (a period of
    // 0) there is nothing to keep up with, and the share stays.
    void frame(double workMs, double periodMs);
    float share() const { return share_; }

private:
    float share_ = largest;
    std::vector<double> work_;
};

} // namespace grallow
