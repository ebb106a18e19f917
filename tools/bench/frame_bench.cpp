// Benchmark of one whole frame (clear, draw everything, flip) on SDL's dummy screen:
// the title screen, and match screens with and without every side's tally lines.
//
//   morlavia-frame-bench [Google Benchmark flags]   times each frame
//   morlavia-frame-bench --once SCENE FRAMES         composes FRAMES frames of SCENE
//                                                    (title, match2, match3tally,
//                                                    match4tally), for instruction counts
//                                                    (scripts/bench-frames)
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

// A freshly dealt match of players players, with or without the tally lines.
void dealMatch(int players, int tallyDetail)
{
    shell.screenMode = Playing;
    game.settings.playerCount = players;
    shell.showTallyDetail = tallyDetail;
    game.currentPlayer = 0;
    std::srand(1);
    newHand(game, gameRandom);
}

void BM_MatchFrame(benchmark::State& state)
{
    dealMatch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        composeFrame(game);
}
BENCHMARK(BM_MatchFrame)->ArgsProduct({{2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

// Sets up a scene by name; false for an unknown one.
bool setUpScene(const std::string& scene)
{
    if (scene == "title")
        shell.screenMode = Title;
    else if (scene == "match2")
        dealMatch(2, 0);
    else if (scene == "match3tally")
        dealMatch(3, 1);
    else if (scene == "match4tally")
        dealMatch(4, 1);
    else
        return false;
    return true;
}

int main(int argc, char** argv)
{
    if (!openScreen()) {
        std::fprintf(stderr, "cannot open the dummy screen, font or pictures\n");
        return 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--once") {
        if (!setUpScene(argv[2]))
            return 2;
        for (int frame = std::atoi(argv[3]); frame > 0; --frame)
            composeFrame(game);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
