// Benchmark of one whole frame (clear, draw everything, flip) on SDL's dummy screen:
// the title screen, and match screens with and without every side's tally lines.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "game/deal.h"
#include "game/state.h"

namespace {

bool openScreen()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (chdir(MORLAVIA_RESOURCES_DIR) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0)
        return false;
    canvas.screen = SDL_SetVideoMode(320, 240, 16, 0);
    TTF_Init();
    canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
    return canvas.screen && canvas.font && loadImages() == nullptr;
}

void BM_TitleFrame(benchmark::State& state)
{
    shell.screenMode = Title;
    for (auto _ : state)
        composeFrame(game);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// A freshly dealt match of range(0) players; range(1) 1 shows the tally lines.
void BM_MatchFrame(benchmark::State& state)
{
    shell.screenMode = Playing;
    game.settings.playerCount = static_cast<int>(state.range(0));
    shell.showTallyDetail = static_cast<int>(state.range(1));
    game.currentPlayer = 0;
    std::srand(1);
    newHand(game, gameRandom);
    for (auto _ : state)
        composeFrame(game);
}
BENCHMARK(BM_MatchFrame)->ArgsProduct({{2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (!openScreen()) {
        std::fprintf(stderr, "cannot open the dummy screen, font or pictures\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
