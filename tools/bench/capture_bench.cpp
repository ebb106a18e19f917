// Benchmark of the computer player's capture and steal searches on tables of 4 to 21
// cards, the game's searches side by side with the exhaustive reference (every subset
// of the table in mask order, as the game first searched).
//
//   morlavia-bench [Google Benchmark flags]      times both, size by size
//   morlavia-bench --once KIND N                 one search (KIND capture, steal,
//                                                reference-capture or reference-steal) on
//                                                a table of N cards, for instruction counts
//                                                (scripts/bench-search runs it in callgrind)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/captures.h"
#include "game/state.h"
#include "tests/game/exhaustive_search.h"

// Called around the one search of --once, for counting the instructions between the two
// under emulation (scripts/bench-arm).
extern "C" __attribute__((noinline)) void benchWindowOpens()
{
    asm volatile("");
}
extern "C" __attribute__((noinline)) void benchWindowCloses()
{
    asm volatile("");
}

namespace {

// A table of n different cards with small values (so that many subsets make fifteen)
// and a hand of three cards that are not on it; the last card laid is the last one.
GameState tableOf(int n)
{
    GameState state = startingGameState();
    for (int slot = 0; slot < n; ++slot)
        state.table.slots[slot] = Card{slot % 4, slot / 4, 0};  // values 1-6
    state.hands[1].slots[0] = Card{Clubs, 9, 0};
    state.hands[1].slots[1] = Card{Swords, 7, 0};
    state.hands[1].slots[2] = Card{Cups, 8, 0};
    state.lastLaidSlot = n - 1;
    return state;
}

// For the steal, a king laid last: few sets hold it.
GameState stealTableOf(int n)
{
    GameState state = tableOf(n);
    state.table.slots[n - 1] = Card{Coins, 9, 0};
    return state;
}

void BM_Capture(benchmark::State& state)
{
    GameState game = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(findBestCapture(game, 1));
}

void BM_CaptureReference(benchmark::State& state)
{
    GameState game = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(exhaustiveBestCapture(game, 1));
}

void BM_Steal(benchmark::State& state)
{
    GameState game = stealTableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(findSteal(game));
}

void BM_StealReference(benchmark::State& state)
{
    GameState game = stealTableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(exhaustiveSteal(game));
}

BENCHMARK(BM_Capture)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureReference)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Steal)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StealReference)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);

// One search, for callgrind: the table is set up by the same code for every kind, so
// the difference between two runs is the search alone.
int searchOnce(const char* kind, int n)
{
    GameState capture = tableOf(n), steal = stealTableOf(n);
    int result = -2;  // "none": the set-up alone
    benchWindowOpens();
    if (std::strcmp(kind, "capture") == 0)
        result = findBestCapture(capture, 1).handSlot;
    else if (std::strcmp(kind, "reference-capture") == 0)
        result = exhaustiveBestCapture(capture, 1).handSlot;
    else if (std::strcmp(kind, "steal") == 0)
        result = static_cast<int>(findSteal(steal));
    else if (std::strcmp(kind, "reference-steal") == 0)
        result = static_cast<int>(exhaustiveSteal(steal));
    benchWindowCloses();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--marks") == 0) {
        // Where the markers are in this run, for qemu's counting plugin (scripts/bench-arm).
        std::printf("marks %p %p\n", reinterpret_cast<void*>(&benchWindowOpens),
                    reinterpret_cast<void*>(&benchWindowCloses));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0) {
        int n = std::atoi(argv[3]);
        if (n < 1 || n > TableSlots)
            return 2;
        benchmark::DoNotOptimize(searchOnce(argv[2], n));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
