// What checking the media costs: the files the start menu and a match on the
// first stadium ask for, each checked once per run.  Run:
// build/bench/grallow_bench --benchmark_filter=Check (from bin/linux).
#include <benchmark/benchmark.h>

#include "media/ModelCheck.h"
#include "media/PictureCheck.h"
#include "media/SoundCheck.h"

namespace {

const std::string kMedia = "../../media/";

void BM_CheckMenuPicture(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(grallow::media::checkPicture(kMedia + "ece17de44843a5cf.jpg"));
}

// The ground model with every picture it names.
void BM_CheckGroundWithPictures(benchmark::State& state) {
    for (auto _ : state) {
        const grallow::media::ModelWalk walk = grallow::media::walkModel(kMedia + "noucamp/noucamp.3ds");
        for (const std::string& picture : walk.textures)
            benchmark::DoNotOptimize(grallow::media::checkPicture(kMedia + "noucamp/" + picture));
    }
}

void BM_CheckPlayerModel(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(grallow::media::checkModel(kMedia + "trovik.b3d"));
}

void BM_CheckAmbience(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(grallow::media::checkSound(kMedia + "stad.wav"));
}

void BM_CheckMenuTune(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(grallow::media::checkSound(kMedia + "bocadale.mp3"));
}

} // namespace

BENCHMARK(BM_CheckMenuPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckGroundWithPictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckPlayerModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAmbience)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckMenuTune)->Unit(benchmark::kMillisecond);
