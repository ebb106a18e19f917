// Benchmark of whole self-play matches, side by side: touch mode (the human's touches
// through the program's pass, every frame drawn on the dummy screen, as the program runs)
// against core mode (the rules alone). The same seeds play the same matches in both.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "tools/selfplay/selfplay.h"

namespace {

void playMatches(benchmark::State& state, SelfPlayMode mode)
{
    SelfPlayOptions options;
    options.matches = 5;
    options.players = static_cast<int>(state.range(0));
    options.rules = Complete;
    options.mode = mode;
    long moves = 0, matches = 0;
    for (auto _ : state) {
        options.seed += 1;
        moves += playSelfMatches(options).moves;
        matches += options.matches;
    }
    state.counters["matches/s"] = benchmark::Counter(double(matches), benchmark::Counter::kIsRate);
    state.counters["moves/s"] = benchmark::Counter(double(moves), benchmark::Counter::kIsRate);
}

void BM_SelfPlayTouch(benchmark::State& state)
{
    playMatches(state, SelfPlayMode::Touch);
}
void BM_SelfPlayCore(benchmark::State& state)
{
    playMatches(state, SelfPlayMode::Core);
}
BENCHMARK(BM_SelfPlayTouch)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelfPlayCore)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!openHeadlessScreen(MORLAVIA_RESOURCES_DIR)) {
        std::fprintf(stderr, "cannot open the dummy screen, font or pictures\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
