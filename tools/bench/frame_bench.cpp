// Benchmark of one whole frame (clear, draw everything, flip) on SDL's dummy screen:
// the title screen, and match screens with and without every side's tally lines; and,
// side by side with them, the desktop's whole-factor copy of a finished frame into its
// window, and SDL's conversion of such a window to a 32-bit X screen.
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
#include <vector>

#include "app/display.h"
#include "app/session.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "game/deal.h"
#include "game/state.h"

namespace {

Session session;  // the frames' screen mode, options and game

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
    session.shell.screenMode = Title;
    for (auto _ : state)
        composeFrame(session);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

// A freshly dealt match of players players, with or without the tally lines.
void dealMatch(int players, int tallyDetail)
{
    session.shell.screenMode = Playing;
    session.game.settings.playerCount = players;
    session.shell.showTallyDetail = tallyDetail;
    session.game.currentPlayer = 0;
    std::srand(1);
    newHand(session.game, session.random);
}

void BM_MatchFrame(benchmark::State& state)
{
    dealMatch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        composeFrame(session);
}
BENCHMARK(BM_MatchFrame)->ArgsProduct({{2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A finished match frame on the canvas, for the copies below.
void composeMatchFrame()
{
    session.shell.screenMode = Playing;
    session.game.settings.playerCount = 3;
    session.shell.showTallyDetail = 1;
    session.game.currentPlayer = 0;
    std::srand(1);
    newHand(session.game, session.random);
    composeFrame(session);
}

SDL_Surface* windowSurface(int scale, int bits)
{
    const SDL_PixelFormat* f = canvas.screen->format;
    return bits == 16 ? SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 16, f->Rmask, f->Gmask, f->Bmask, 0)
                      : SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 32, 0xFF0000, 0xFF00, 0xFF, 0);
}

// The scaled copy of one frame into a window of range(0) times the canvas's size, of
// range(1) bits a pixel (32: the colours converted on the way, as on a 24-bit X screen).
void BM_ScaledCopy(benchmark::State& state)
{
    int scale = static_cast<int>(state.range(0));
    composeMatchFrame();
    SDL_Surface* window = windowSurface(scale, static_cast<int>(state.range(1)));
    std::vector<Uint32> colours;
    makeColourTable(canvas.screen->format, window, colours);
    for (auto _ : state)
        scaleCanvas(canvas.screen, window, Placement{scale, 0, 0}, colours);
    SDL_FreeSurface(window);
}
BENCHMARK(BM_ScaledCopy)->ArgsProduct({{1, 2, 3, 4}, {16, 32}})->Unit(benchmark::kMicrosecond);

// The other way to a 24-bit X screen, side by side: a 16-bit window that SDL converts to
// 32 bits as a whole at every frame.
void BM_WindowTo32Bits(benchmark::State& state)
{
    int scale = static_cast<int>(state.range(0));
    SDL_Surface* window = windowSurface(scale, 16);
    SDL_Surface* screen = windowSurface(scale, 32);
    for (auto _ : state)
        SDL_BlitSurface(window, nullptr, screen, nullptr);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(window);
}
BENCHMARK(BM_WindowTo32Bits)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace

// Sets up a scene by name; false for an unknown one.
bool setUpScene(const std::string& scene)
{
    if (scene == "title")
        session.shell.screenMode = Title;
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
            composeFrame(session);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
