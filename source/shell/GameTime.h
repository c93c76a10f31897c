#pragma once
// Game time stands still while the match is paused or the window is
// inactive, so that nothing jumps across the pitch and the clock does not
// leap when play resumes: the first frame after is measured from the resume.
#include <irrlicht.h>

namespace grallow {

class GameTime {
public:
    explicit GameTime(irr::ITimer* timer) : timer_(timer) {}
    void hold() {
        if (!held_)
            timer_->stop();
        held_ = true;
    }
    void resume() {
        if (held_)
            timer_->start();
        held_ = false;
    }

private:
    irr::ITimer* timer_;
    bool held_ = false;
};

} // namespace grallow
