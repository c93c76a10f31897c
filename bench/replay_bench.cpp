// What replays cost: copying and restoring the whole match state, a tick
// with and without its commands recorded, jumping back ten seconds while a
// replay is watched, and the size of a recorded ten-minute-half match.
// Run from bin/linux:  ../../build/bench/grallow_bench --benchmark_filter=Replay
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "Simulator.h"
#include "input/KeyboardController.h"
#include "input/MyEventReceiver.h"
#include "replay/ReplayCodec.h"
#include "shell/MatchSetup.h"
#include "shell/ReplayViewer.h"

namespace {

// The computer against itself, a minute into a classic match.
std::unique_ptr<sim::Simulator> midMatch(std::ostream& out, const std::string& extra = "") {
    auto s = std::make_unique<sim::Simulator>(out);
    std::istringstream script("rules full\nseed 3\ncpu t1 on\ncpu t2 on\n" + extra + "run 60000\n");
    if (s->run(script) != 0)
        throw std::runtime_error("the benchmark's setup failed");
    return s;
}

void ReplayCopyState(benchmark::State& state) {
    std::ostringstream out;
    auto s = midMatch(out);
    const grallow::Match& m = s->match();
    for (auto _ : state) {
        grallow::Match copy = m;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(ReplayCopyState);

void ReplayRestoreState(benchmark::State& state) {
    std::ostringstream out;
    auto s = midMatch(out);
    grallow::Match& m = s->match();
    const grallow::Match copy = m;
    for (auto _ : state) {
        m = copy;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ReplayRestoreState);

// A tick through the simulator's frame, its commands kept or not.
void tickFrames(benchmark::State& state, const std::string& extra) {
    std::ostringstream out;
    auto s = midMatch(out, extra);
    const std::vector<std::string> oneTick{"ticks", "1"};
    for (auto _ : state)
        s->execute(oneTick);
}
void ReplayTickUnrecorded(benchmark::State& state) { tickFrames(state, ""); }
void ReplayTickRecorded(benchmark::State& state) { tickFrames(state, "record /tmp/grallow-bench-ticks.replay\n"); }
BENCHMARK(ReplayTickUnrecorded);
BENCHMARK(ReplayTickRecorded);

// A ten-minute-half match of the computer against itself, recorded.
grallow::Replay recordedMatch() {
    std::ostringstream out;
    sim::Simulator s(out);
    const std::string file = "/tmp/grallow-bench.replay";
    std::istringstream script("rules full\nlength 10\nseed 3\ncpu t1 on\ncpu t2 on\nrecord " + file +
                              "\nrun 1300000\n");
    if (s.run(script) != 0)
        throw std::runtime_error("recording the match failed");
    grallow::ReplayFileRead read = grallow::readReplayFile(file);
    if (!read.replay)
        throw std::runtime_error(read.error);
    return *read.replay;
}

void ReplayFileSize(benchmark::State& state) {
    const grallow::Replay r = recordedMatch();
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = grallow::encodeReplay(r).size();
    state.counters["bytes"] = double(bytes);
    state.counters["ticks"] = double(r.ticks.size());
}
BENCHMARK(ReplayFileSize)->Iterations(3);

// Back ten seconds from the middle of a watched replay: a copy restored and
// the ticks from it played again, `state.range(0)` of them (copies lie two
// seconds, 125 ticks, apart).
void ReplayBackTenSeconds(benchmark::State& state) {
    const grallow::Replay r = recordedMatch();
    grallow::Match m;
    grallow::setUpMatch(m, r.setup.mode, r.setup.ground, r.setup.rules);
    grallow::applySetup(m, r.setup);
    grallow::MyEventReceiver receiver;
    grallow::KeyboardController keyboard(receiver);
    grallow::ReplayViewer viewer(r, m, keyboard);
    while (m.ticks < 600000 / grallow::tickMs + std::uint32_t(state.range(0)))
        viewer.play(grallow::tickMs);
    const grallow::Match here = m;
    for (auto _ : state) {
        viewer.back();
        state.PauseTiming();
        m = here;
        state.ResumeTiming();
    }
}
BENCHMARK(ReplayBackTenSeconds)->Arg(0)->Arg(62)->Arg(124)->Unit(benchmark::kMicrosecond);

} // namespace
