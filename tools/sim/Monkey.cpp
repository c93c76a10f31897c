#include "Monkey.h"

#include <algorithm>

#include "ScriptWords.h"
#include "Simulator.h"

namespace sim {

namespace {

// Team 1's controls, and the camera key.
const char* const keys[8] = {"KEY_UP",    "KEY_DOWN",  "KEY_LEFT",  "KEY_RIGHT",
                             "KEY_KEY_S", "KEY_KEY_A", "KEY_KEY_D", "KEY_KEY_0"};
// Team 2's S, A and D buttons.
const int buttons[3] = {2, 3, 1};
const int stickValues[5] = {-32767, -16000, 0, 16000, 32767};

} // namespace

Monkey::Monkey(Simulator& sim, std::uint64_t seed) : sim_(sim), random_(seed) {
    line("seed " + std::to_string(seed));
}

void Monkey::line(const std::string& text) { sim_.execute(split(text)); }

// Each team is played by the computer about a third of the time, at any
// level, in stretches of half a second to five seconds.
void Monkey::startStretch() {
    stretchLeft_ = irr::u32(random_.between(500, 5000));
    for (int team = 1; team <= 2; ++team) {
        const bool computer = random_.chance(0.35);
        if (computer == computerPlays_[team - 1])
            continue;
        computerPlays_[team - 1] = computer;
        static const char* const levels[] = {" on easy", " on normal", " on hard"};
        line(std::string("cpu t") + char('0' + team) + (computer ? levels[int(random_.between(0, 3)) % 3] : " off"));
        // Given back, team 1's keys are all up again (team 2's stick returns
        // to what the mashing last set).
        if (!computer && team == 1)
            std::fill(keyDown_, keyDown_ + 7, false);
    }
}

void Monkey::mashKeys() {
    for (int k = 0; k < 8; ++k) {
        const double flip = k < 4 ? 0.05 : k < 7 ? 0.1 : 0.01;
        if (!random_.chance(flip))
            continue;
        keyDown_[k] = !keyDown_[k];
        line(std::string("key ") + keys[k] + (keyDown_[k] ? " down" : " up"));
    }
}

void Monkey::mashStick() {
    for (int a = 0; a < 2; ++a)
        if (random_.chance(0.05)) {
            axis_[a] = stickValues[int(random_.uniform() * 5)];
            line("joy axis " + std::to_string(a) + " " + std::to_string(axis_[a]));
        }
    for (int b = 0; b < 3; ++b)
        if (random_.chance(0.1)) {
            buttonDown_[b] = !buttonDown_[b];
            line("joy button " + std::to_string(buttons[b]) + (buttonDown_[b] ? " down" : " up"));
        }
}

std::optional<Monkey::Breakdown> Monkey::play(long minutes) {
    const double total = double(minutes) * 60000;
    double played = 0;
    for (long frame = 1; played < total; ++frame) {
        if (stretchLeft_ == 0)
            startStretch();
        if (!computerPlays_[0])
            mashKeys();
        if (!computerPlays_[1])
            mashStick();
        const irr::u32 dt = irr::u32(1 + random_.uniform() * 250);
        line("dt " + std::to_string(dt));
        line("frames 1");
        played += dt;
        stretchLeft_ = stretchLeft_ > dt ? stretchLeft_ - dt : 0;
        std::string problem = rules_.check(sim_.match(), dt, computerPlays_);
        if (!problem.empty())
            return Breakdown{frame, std::move(problem)};
    }
    return std::nullopt;
}

} // namespace sim
