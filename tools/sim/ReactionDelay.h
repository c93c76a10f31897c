#pragma once
// A person acts on the match as he saw it a reaction time ago: a command
// decided on one tick's match comes out that many ticks later, and nothing
// comes out before he has seen the match for that long.
#include <irrlicht.h>

#include <cstddef>
#include <deque>

#include "input/TeamCommand.h"
#include "match/Match.h"

namespace sim {

class ReactionDelay {
public:
    // Whole ticks, rounded up: the situation has lasted at least the reaction time.
    explicit ReactionDelay(irr::u32 reactionMs) : ticks_((reactionMs + grallow::tickMs - 1) / grallow::tickMs) {}

    std::size_t ticks() const { return ticks_; }

    // Takes this tick's decision, gives the one to act on now.
    grallow::TeamCommand pass(const grallow::TeamCommand& decided) {
        waiting_.push_back(decided);
        if (waiting_.size() <= ticks_)
            return {};
        const grallow::TeamCommand now = waiting_.front();
        waiting_.pop_front();
        return now;
    }

    // Presses still on their way were meant for a match that has paused.
    void forgetPresses() {
        for (grallow::TeamCommand& c : waiting_)
            c.s = c.a = c.d = {};
    }

private:
    std::size_t ticks_;
    std::deque<grallow::TeamCommand> waiting_;
};

} // namespace sim
