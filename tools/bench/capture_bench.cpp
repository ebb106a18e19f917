// Benchmark of the computer player's capture search on tables of 4 to 21 cards (every
// subset of the table for every hand card), and of the steal search.
#include <benchmark/benchmark.h>

#include "game/captures.h"
#include "game/state.h"

namespace {

// A table of n different cards with small values (so that many subsets make fifteen)
// and a hand of three cards that are not on it.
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

void BM_FindBestCapture(benchmark::State& state)
{
    GameState game = tableOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(findBestCapture(game, 1));
}
BENCHMARK(BM_FindBestCapture)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);

void BM_FindSteal(benchmark::State& state)
{
    GameState game = tableOf(static_cast<int>(state.range(0)));
    game.table.slots[state.range(0) - 1] = Card{Coins, 9, 0};  // a king laid last: few sets hold it
    for (auto _ : state)
        benchmark::DoNotOptimize(findSteal(game));
}
BENCHMARK(BM_FindSteal)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(21)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
