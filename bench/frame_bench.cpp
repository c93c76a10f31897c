// What one headless match frame costs: everything the frame does (controls,
// rules, team logic, the computer's thinking where it plays, the ball's
// flights) without drawing.  Run from bin/linux, so that the media are found:
//   ../../build/bench/grallow_bench
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Simulator.h"

namespace {

const std::vector<std::string> oneFrame{"frames", "1"};

// A simulator that has run `setup`.
std::unique_ptr<sim::Simulator> prepared(std::ostream& out, const std::string& setup) {
    auto s = std::make_unique<sim::Simulator>(out);
    std::istringstream script(setup);
    if (s->run(script) != 0)
        throw std::runtime_error("the benchmark's setup failed:\n" + setup);
    return s;
}

// Times single frames after `setup`.  A scene that does not last (a
// celebration ends) is set up again, untimed, every `framesPerSetup` frames.
void frames(benchmark::State& state, const std::string& setup, long framesPerSetup = 0) {
    std::ostringstream out;
    std::unique_ptr<sim::Simulator> s = prepared(out, setup);
    long sinceSetup = 0;
    for (auto _ : state) {
        if (framesPerSetup && ++sinceSetup > framesPerSetup) {
            state.PauseTiming();
            s = prepared(out, setup);
            sinceSetup = 1;
            state.ResumeTiming();
        }
        s->execute(oneFrame);
    }
    state.SetItemsProcessed(state.iterations());
}

// The computer plays both teams; three seconds in, the kick-off is taken
// and play is open.  Restarts come as the match brings them.
const std::string classicPlay = "seed 1\ncpu t1 on\ncpu t2 on\nrun 3000\nexpect state.goalguard == false\n";
const std::string streetPlay = "mode street\n" + classicPlay;
// A ball passed out over the up side line: the throw-in waits for its taker.
const std::string throwIn = "set goalguard false\nplace t1 0 1300 0 90\nplace ball 1300 0 30\nframes 1\n"
                            "key KEY_KEY_S down\nframes 1\nkey KEY_KEY_S up\nrun 600\n"
                            "expect state.upthrowinguard == true\n";
const std::string streetThrowIn = "mode street\nset goalguard false\nplace t1 0 700 0 90\n"
                                  "place ball 700 0 30\nframes 1\nkey KEY_KEY_S down\nframes 1\n"
                                  "key KEY_KEY_S up\nrun 600\nexpect state.upthrowinguard == true\n";
// A goal for team 1: its players celebrate for three or four seconds.
const std::string goal = "set goalguard false\nplace ball 0 0 2100\nframes 1\nexpect state.t1scored() == true\n";
const std::string streetGoal =
    "mode street\nset goalguard false\nplace ball 0 0 900\nframes 1\nexpect state.t1scored() == true\n";

void BM_ClassicOpenPlay(benchmark::State& state) { frames(state, classicPlay); }
void BM_StreetOpenPlay(benchmark::State& state) { frames(state, streetPlay); }
void BM_ClassicRestart(benchmark::State& state) { frames(state, throwIn); }
void BM_StreetRestart(benchmark::State& state) { frames(state, streetThrowIn); }
void BM_ClassicCelebration(benchmark::State& state) { frames(state, goal, 150); }
void BM_StreetCelebration(benchmark::State& state) { frames(state, streetGoal, 150); }

// Ninety minutes of the computer against itself at 16 ms frames.
void BM_NinetyMinuteMatch(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        prepared(out, "seed 1\ncpu t1 on\ncpu t2 on\nrun 5400000\n");
    }
}

} // namespace

BENCHMARK(BM_ClassicOpenPlay);
BENCHMARK(BM_StreetOpenPlay);
BENCHMARK(BM_ClassicRestart);
BENCHMARK(BM_StreetRestart);
BENCHMARK(BM_ClassicCelebration);
BENCHMARK(BM_StreetCelebration);
BENCHMARK(BM_NinetyMinuteMatch)->Unit(benchmark::kSecond)->Iterations(3);
