#pragma once
// A soak driver: plays a long match on random input, keys and stick and
// buttons of both teams mashed at random, mixed with stretches where the
// computer plays a team, at random frame lengths from 1 to 250 ms, and
// checks the match's rules after every frame.  Everything it does is a
// script line run through the simulator, so the same seed plays the same
// match.
#include <cstdint>
#include <optional>
#include <string>

#include "Invariants.h"
#include "cpu/Random.h"

namespace sim {

class Simulator;

class Monkey {
public:
    Monkey(Simulator& sim, std::uint64_t seed);

    struct Breakdown {
        long frame;
        std::string problem;
    };
    // Plays `minutes` of game time; the first broken rule, if any.
    std::optional<Breakdown> play(long minutes);

private:
    void line(const std::string& text);
    void startStretch();
    void mashKeys();
    void mashStick();

    Simulator& sim_;
    grallow::cpu::Random random_;
    Invariants rules_;
    bool computerPlays_[2] = {false, false};
    irr::u32 stretchLeft_ = 0;  // game time until the next change of who plays
    bool keyDown_[8] = {};
    bool buttonDown_[3] = {};
    int axis_[2] = {0, 0};
};

} // namespace sim
