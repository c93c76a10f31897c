// How long one headless match frame takes: the frame's logic plus the scene
// animation the null driver still runs.  Run: build/bench/grallow_bench
// (from bin/linux, so the media are found).
#include <benchmark/benchmark.h>

#include <sstream>

#include "Simulator.h"

namespace {

void runScript(sim::Simulator& s, const char* script) {
    std::istringstream in(script);
    s.run(in);
}

void frames(benchmark::State& state, const char* setup) {
    std::ostringstream out;
    sim::Simulator s(out);
    runScript(s, setup);
    for (auto _ : state)
        runScript(s, "frames 1\n");
    state.SetItemsProcessed(state.iterations());
}

void BM_ClassicFrame(benchmark::State& state) {
    frames(state, "dt 16\nset goalguard false\nkey KEY_UP down\nframes 1\n");
}
void BM_StreetFrame(benchmark::State& state) {
    frames(state, "mode street\nground 7\ndt 16\nset goalguard false\nkey KEY_UP down\nframes 1\n");
}

} // namespace

BENCHMARK(BM_ClassicFrame);
BENCHMARK(BM_StreetFrame);
