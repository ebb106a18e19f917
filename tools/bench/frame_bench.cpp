// Benchmark of the frames a player meets, on SDL's dummy screen, opened as the program
// opens it (the handheld's screen, or a desktop's window of a given scale):
// - a frame drawn again with nothing changed (the title, matches of 2-4 players);
// - real play: a new state at every frame, as a match goes (a move, a new turn, a
//   selection growing, a computer move shown), the tally lines on (and, for 4 players,
//   off, as a match starts);
// - the hand summary, the achievements list of a profile, the results of a match, the
//   statistics, a page of the help (each drawn again, nothing changed);
// - banner steps: a banner moving over a frame that does not change (a match, the
//   title, a held message), on the handheld and in desktop windows;
// - the desktop's scaled copy of a whole frame, and of the banner's rows only, per scale
//   and depth;
// - animated frames: a computer's capture (three and four players) and a deal (four)
//   drawn over the kept still picture at passes 1/60 s apart, only the changed rows
//   shown, on the handheld and in a desktop window of scale 3 (built only against a
//   revision that has cards that move).
//
//   morlavia-frame-bench [Google Benchmark flags]   times the scenes
//   morlavia-frame-bench --scenes                    lists the scenes
//   morlavia-frame-bench --marks                     where the two markers are
//   morlavia-frame-bench --once SCENE FRAMES         sets SCENE up and runs FRAMES of its
//                                                    frames, for instruction counts: the
//                                                    frames after the first, counted in
//                                                    benchMeasuredFrames by callgrind
//                                                    (scripts/bench-frames, bench-budget)
//                                                    or between its two markers under
//                                                    qemu (scripts/bench-arm, bench-budget)
//
// The scripts build this one source against an earlier revision as well, to measure the
// program before and after a change side by side; the revision must already have the
// session and the presentation queue this source drives.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "achievements/achievements.h"
#include "achievements/internal/notifier.h"
// The screens and the saves in their folders, or as earlier revisions had them.
#if __has_include("app/screens/achievements.h")
#include "app/saves/statistics.h"
#include "app/screens/achievements.h"
#else
#include "app/achievements_screen.h"
#include "app/statistics.h"
#endif
#include "app/catalogue.h"
// The display's header and its opening as the program has them (the same source measures
// earlier revisions too, built beside the program as it is now).
#if __has_include("platform/sdl_display.h")
#include "platform/sdl_display.h"
#define MORLAVIA_OPEN_DISPLAY(device, scale) openDisplay(ScreenRequest{device, scale, "", ""})
#else
#include "app/display.h"
#define MORLAVIA_OPEN_DISPLAY(device, scale) openDisplay()
#endif
#include "app/presenter.h"
#include "app/session.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/frame.h"
#include "draw/images.h"
#if __has_include("app/motions.h")
#include "app/motions.h"
#define MORLAVIA_BENCH_MOTION 1
#endif
#include "draw/scene.h"
#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/players.h"
#include "game/scoring.h"
#include "game/state.h"
#include "game/turns.h"

namespace {

Session session;  // the frames' screen mode, options and game
ShellState& shell = session.shell;
GameState& game = session.game;

// Opens the display as the program does: the handheld's screen, or a desktop's window of
// scale times the canvas (16 bits a pixel under the dummy driver); then the font and the
// pictures.
bool openScreen(const char* device, int scale)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("MORLAVIA_DEVICE", device, 1);
    setenv("MORLAVIA_SCALE", std::to_string(scale).c_str(), 1);
    if (chdir(MORLAVIA_RESOURCES_DIR) != 0 || !MORLAVIA_OPEN_DISPLAY(device, std::to_string(scale)))
        return false;
    TTF_Init();
    canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
    session.holdStepMs = 0;
    return canvas.font && loadImages() == nullptr;
}

// The banner's clock: every look at it is 48 ms later, so that the 100 frames measured
// see a banner's whole life (4.8 s: rise, growth, title, description, sinking).
Uint32 bannerNow = 0;
Uint32 bannerClock()
{
    return bannerNow += 48;
}

// The banner measured: another one has been shown before it (as the login greeting is
// at every start), so that the font's glyphs are loaded, as in play; its own lines are
// rendered during the frames measured.
void startBanner()
{
    notifierInit(canvas.screen);
    notifierSetClock(bannerClock);
    notifierPush(5, 50, "28.", "Has conseguido todos los sietes.");
    while (notifierBusy())
        notifierDraw();
    notifierPush(11, 10, "100 por 100 legal.", "No has robado nada en una ronda.");
}

// A freshly dealt match of players players (the C library's rand seeded with 1).
void dealMatch(int players, int tallyDetail)
{
    shell.screenMode = Playing;
    game = startingGameState();
    game.settings.playerCount = players;
    shell.showTallyDetail = tallyDetail;
    game.currentPlayer = 0;
    std::srand(1);
    newHand(game, shuffledDeck(session.random));
}

// The states a match of players players shows, in order, as it is played: every new
// turn; the human's table cards selected one by one before the capture; a computer
// player's move shown with its cards marked. Every seat plays the computer's choice.
std::vector<GameState> playedStates(int players, size_t count)
{
    std::vector<GameState> states;
    GameState state = startingGameState();
    state.settings.playerCount = players;
    std::srand(1);
    startMatch(state, NoEvents, openingDeal(session.random, state.settings.playerCount));
    while (states.size() < count) {
        TurnStop stop = advanceToMove(state, NoEvents);
        if (stop == TurnStop::DealDue) {
            dealNextHand(state, NoEvents, nextDeal(state, session.random));
            continue;
        }
        if (stop == TurnStop::MatchOver) {
            startMatch(state, NoEvents, openingDeal(session.random, state.settings.playerCount));
            continue;
        }
        if (stop != TurnStop::PlayerToMove)
            continue;
        int player = state.currentPlayer;
        Move move = chooseComputerMove(observe(state, player), session.random);
        states.push_back(state);  // the new turn
        GameState shown = state;
        for (int slot = 0; slot < TableSlots; ++slot)
            if (move.taken & (1u << slot)) {
                shown.table.slots[slot].selected = 1;
                if (player == 0)
                    states.push_back(shown);  // the human's selection grows
            }
        if (player != 0 && !isSteal(move)) {
            shown.hands[player].slots[move.handSlot].selected = 1;
            states.push_back(shown);  // the computer's move shown
        }
        applyMove(state, NoEvents, move);
    }
    states.resize(count);
    return states;
}

// A hand at its end (3 players, the table and hands empty) and its points.
HandPoints handAtItsEnd()
{
    dealMatch(3, 0);
    for (Hand& hand : game.hands)
        for (Card& c : hand.slots)
            emptySlot(c);
    for (Card& c : game.table.slots)
        emptySlot(c);
    for (int p = 0; p < 3; ++p)
        game.tallies[p] = PlayerTally{12 + p, 3 + p, 1, p == 1, 2, 10 + p};
    return scoreHandPoints(game);
}

// The hand's summary over the table, as held at a hand's end.
Scene summaryScene(const HandPoints& points)
{
    Scene scene = sceneOf(game);
    scene.summary = true;
    scene.points = points;
    addLine(scene, Message::NewHand, messageText(Message::NewHand));
    return scene;
}

// "Ultimas cartas." held over the table, as the main loop first shows it; its later
// passes are refreshFrame.
void holdLastDeal()
{
    Scene scene = sceneOf(game);
    addLine(scene, Message::LastDeal, messageText(Message::LastDeal));
    clearPresentations(session);
    queueScene(session, scene, Hold::LastDeal);
    playPresentations(session, 0);
}

std::string profileDirectory;

// A signed-in profile in a temporary directory with three achievements unlocked, their
// banners already gone; removed at exit.
void signInWithAProfile()
{
    if (!profileDirectory.empty())
        return;
    char base[] = "/tmp/morlavia-bench-XXXXXX";
    if (!mkdtemp(base))
        return;
    profileDirectory = base;
    std::string user = profileDirectory + "/player";
    mkdir(user.c_str(), 0700);
    std::FILE* active = std::fopen((profileDirectory + "/activeexp").c_str(), "w");
    std::FILE* config = std::fopen((user + "/exp.cfg").c_str(), "w");
    if (active)
        std::fputs("player\n", active), std::fclose(active);
    if (config)
        std::fputs("lang=Spanish\nname=Ana\n", config), std::fclose(config);
    setenv("MORLAVIA_EXP_DIR", profileDirectory.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(profileDirectory, ignored);
    });
    registerAchievements();
    for (int number : {1, 5, 11})
        expUnlock(number);
    notifierSetClock([] { return bannerNow += 10000; });  // every banner over at once
    while (notifierBusy())
        notifierDraw();
}

// A match of 3 players decided at its fourth hand, the second seat the winner, on its
// results screen.
void showResults()
{
    dealMatch(3, 0);
    for (int p = 0; p < 3; ++p)
        game.tallies[p].total = p == 1 ? 21 : 14 + 2 * p;
    session.record.settings = game.settings;
    session.record.hands.assign(4, HandRecord{});
    session.record.winner = 1;
    shell.screenMode = Results;
}

// The statistics screen of a player who has played a few dozen matches at every table.
void showStatistics()
{
    for (int table = 0; table < FigureTables; ++table) {
        Figures& f = session.keeping.statistics.tables[table];
        f = Figures{};
        if (table == 5)
            continue;  // the four players' complete rules never played: its column is dim
        f.played = 12 + table * 7;
        f.won = 5 + table;
        f.abandoned = table % 2;
        f.hands = f.played * 4 + table;
        f.pointsFor = f.hands * 5;
        f.pointsAgainst = f.hands * 4 + 3;
        f.sweeps = 17 + table;
        f.dealerSweeps = table;
        f.bestMargin = 9 + table;
        f.longestStreak = 2 + table % 3;
    }
    shell.screenMode = StatisticsScreen;
}

// A window surface of scale times the canvas, of bits (16 or 32) a pixel.
SDL_Surface* windowSurface(int scale, int bits)
{
    const SDL_PixelFormat* f = canvas.screen->format;
    return bits == 16
               ? SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 16, f->Rmask, f->Gmask, f->Bmask, 0)
               : SDL_CreateRGBSurface(SDL_SWSURFACE, 320 * scale, 240 * scale, 32, 0xFF0000, 0xFF00, 0xFF, 0);
}

// The rows a banner draws in (from 208 to the bottom), as a surface of their own over
// the same pixels.
constexpr int BannerRowsTop = 208;
SDL_Surface* rowsOf(SDL_Surface* surface, int top, int height)
{
    const SDL_PixelFormat* f = surface->format;
    return SDL_CreateRGBSurfaceFrom(static_cast<Uint8*>(surface->pixels) + top * surface->pitch, surface->w, height,
                                    f->BitsPerPixel, surface->pitch, f->Rmask, f->Gmask, f->Bmask, f->Amask);
}

// One scene: the display it needs, its set-up, and its frames (frame i of a run).
struct BenchScene {
    const char* name;
    const char* device;  // "handheld" or "desktop"
    int scale;
    std::function<void()> setUp;
    std::function<void(int)> frame;
};

std::vector<GameState> played;
std::vector<Uint32> colours;
SDL_Surface* window = nullptr;
SDL_Surface* canvasRows = nullptr;
SDL_Surface* windowRows = nullptr;

// The scaled copy of a whole finished frame into a window of scale and bits.
BenchScene wholeCopy(const char* name, int scale, int bits)
{
    return BenchScene{name, "handheld", 1,
                      [=] {
                          dealMatch(3, 1);
                          composeFrame(session);
                          window = windowSurface(scale, bits);
                          makeColourTable(canvas.screen->format, window, colours);
                      },
                      [=](int) {
                          scaleCanvas(canvas.screen, window, Placement{scale, 0, 0}, colours);
                      }};
}

// The scaled copy of the banner's rows only.
BenchScene rowsCopy(const char* name, int scale, int bits)
{
    return BenchScene{name, "handheld", 1,
                      [=] {
                          dealMatch(3, 1);
                          composeFrame(session);
                          window = windowSurface(scale, bits);
                          makeColourTable(canvas.screen->format, window, colours);
                          canvasRows = rowsOf(canvas.screen, BannerRowsTop, 240 - BannerRowsTop);
                          windowRows = rowsOf(window, BannerRowsTop * scale, (240 - BannerRowsTop) * scale);
                      },
                      [=](int) {
                          scaleCanvas(canvasRows, windowRows, Placement{scale, 0, 0}, colours);
                      }};
}

// A banner moving over a match of two players that does not change, pass after pass.
BenchScene bannerOverMatch(const char* name, const char* device, int scale)
{
    return BenchScene{name, device, scale,
                      [] {
                          dealMatch(2, 0);
                          startBanner();
                          composeFrame(session);
                      },
                      [](int) { refreshFrame(session); }};
}

#ifdef MORLAVIA_BENCH_MOTION
// Animated frames: cards moving as a match shows them, the presenter's motion over its
// kept still picture pass after pass (1/60 s apart, the motion starting again once over),
// each frame's changed rows shown.
int motionLength = 0;

// Queues the motion of an event as the presenter does (the move resting on the table for
// what is left of its hold) and shows its first frame.
void showMotionOf(const GameState& before, const GameState& after, const GameEvent& event, int dealer, Hold hold)
{
    MotionShow show;
    motionOfEvent(before, after, event, dealer, NormalSpeed, 0, show);
    int held = static_cast<int>(holdMilliseconds(hold, 10, NormalSpeed));
    if (held > show.motion.lengthMs)
        motionOfEvent(before, after, event, dealer, NormalSpeed, held - show.motion.lengthMs, show);
    clearPresentations(session);
    session.holdStepMs = 10;
    Presentation moving{Presentation::Kind::Move, show.still, hold, 0, false};
    moving.motion = show.motion;
    session.presenter.queue.push_back(moving);
    motionLength = show.motion.lengthMs;
    playPresentations(session, 0);
    refreshFrame(session);
}

// The event a sink keeps: the first computer capture of two cards or more, with the game
// before it.
struct CaptureWatch {
    GameState before;
    GameEvent event;
    bool found = false;
};
void watchCaptures(void* context, const GameState& state, const GameEvent& event)
{
    CaptureWatch& watch = *static_cast<CaptureWatch*>(context);
    if (!watch.found && event.kind == EventKind::MovePlayed && event.player != 0 &&
        __builtin_popcount(event.taken) >= 2)
        watch.found = true, watch.event = event;
    if (!watch.found)
        watch.before = state;
}

// A computer's capture of two cards or more in a match of players players (the tally
// lines on), held for a computer's move.
void startCapture(int players)
{
    dealMatch(players, 1);
    CaptureWatch watch;
    GameState state = startingGameState();
    state.settings.playerCount = players;
    std::srand(1);
    startMatch(state, NoEvents, openingDeal(session.random, players));
    EventSink sink{watchCaptures, &watch};
    watch.before = state;
    while (!watch.found) {
        TurnStop stop = advanceToMove(state, sink);
        if (stop == TurnStop::MatchOver)
            startMatch(state, NoEvents, openingDeal(session.random, players));
        else if (stop == TurnStop::DealDue)
            dealNextHand(state, sink, nextDeal(state, session.random));
        else if (stop == TurnStop::PlayerToMove)
            applyMove(state, sink, chooseComputerMove(observe(state, state.currentPlayer), session.random));
    }
    GameState after = watch.before;
    applyMove(after, NoEvents, watch.event.move);
    game = after;
    showMotionOf(watch.before, after, watch.event, players - 1, Hold::ComputerMove);
}

// The deal of a new hand of players players.
void startDeal(int players)
{
    dealMatch(players, 1);
    GameEvent dealt;
    dealt.kind = EventKind::HandDealt;
    dealt.player = game.currentPlayer;
    showMotionOf(game, game, dealt, players - 1, Hold::OwnMove);
}

void movingFrame(int i)
{
    Presenter& p = session.presenter;
    p.started = 0;
    p.now = static_cast<uint32_t>((i * 1000 / PassesPerSecond) % (motionLength + 1));
    refreshFrame(session);
}
#endif

std::vector<BenchScene> scenes()
{
    auto compose = [](int) { composeFrame(session); };
    auto playFrame = [](int i) {
        game = played[static_cast<size_t>(i) % played.size()];
        refreshFrame(session);
    };
    auto play = [&](const char* name, int players, int tally = 1) {
        return BenchScene{name, "handheld", 1,
                          [players, tally] {
                              played = playedStates(players, 400);
                              dealMatch(players, tally);
                          },
                          playFrame};
    };
    static HandPoints points;
    return {
        {"title", "handheld", 1, [] { shell.screenMode = Title; }, compose},
#ifdef MORLAVIA_BENCH_MOTION
        {"movecapture3", "handheld", 1, [] { startCapture(3); }, movingFrame},
        {"movecapture4", "handheld", 1, [] { startCapture(4); }, movingFrame},
        {"movedeal4", "handheld", 1, [] { startDeal(4); }, movingFrame},
        {"movedesktop3", "desktop", 3, [] { startCapture(3); }, movingFrame},
#endif
        {"match2", "handheld", 1, [] { dealMatch(2, 0); }, compose},
        {"match3tally", "handheld", 1, [] { dealMatch(3, 1); }, compose},
        {"match4tally", "handheld", 1, [] { dealMatch(4, 1); }, compose},
        play("play2tally", 2),
        play("play3tally", 3),
        play("play4tally", 4),
        play("play4", 4, 0),  // as a match starts: the tally lines off
        {"summary3", "handheld", 1, [] { points = handAtItsEnd(); },
         [](int) { showScene(session, summaryScene(points)); }},
        {"results", "handheld", 1, showResults, compose},
        {"statistics", "handheld", 1, showStatistics, compose},
        {"help", "handheld", 1,
         [] {
             shell.screenMode = Help;
             shell.helpPage = 1;  // capturing fifteen: text, cards and their marks
         },
         compose},
        {"list", "handheld", 1,
         [] {
             signInWithAProfile();
             openAchievementsList(shell);
         },
         compose},
        bannerOverMatch("banner2", "handheld", 1),
        {"bannertitle", "handheld", 1,
         [] {
             shell.screenMode = Title;
             startBanner();
             composeFrame(session);
         },
         [](int) { refreshFrame(session); }},
        {"bannerheld", "handheld", 1,
         [] {
             dealMatch(2, 0);
             startBanner();
             holdLastDeal();
         },
         [](int) { refreshFrame(session); }},
        bannerOverMatch("bannerdesktop2", "desktop", 2),
        bannerOverMatch("bannerdesktop3", "desktop", 3),
        bannerOverMatch("bannerdesktop4", "desktop", 4),
        wholeCopy("copy1x16", 1, 16),
        wholeCopy("copy3x16", 3, 16),
        wholeCopy("copy1x32", 1, 32),
        wholeCopy("copy2x32", 2, 32),
        wholeCopy("copy3x32", 3, 32),
        wholeCopy("copy4x32", 4, 32),
        rowsCopy("rows3x16", 3, 16),
        rowsCopy("rows1x32", 1, 32),
        rowsCopy("rows2x32", 2, 32),
        rowsCopy("rows3x32", 3, 32),
        rowsCopy("rows4x32", 4, 32),
    };
}

}  // namespace

// Called around the frames measured, for counting the instructions between the two
// under emulation (scripts/bench-arm, scripts/bench-budget): frame 0 goes before, as the
// first frame of a scene is no frame of real play.
extern "C" __attribute__((noinline)) void benchWindowOpens()
{
    asm volatile("");
}
extern "C" __attribute__((noinline)) void benchWindowCloses()
{
    asm volatile("");
}

namespace {
const BenchScene* measuredScene = nullptr;
}

// The frames measured, 1 to frames - 1, in a function of their own, for callgrind to
// count alone (--toggle-collect=benchMeasuredFrames).
extern "C" __attribute__((noinline)) void benchMeasuredFrames(int frames)
{
    const BenchScene& scene = *measuredScene;
    benchWindowOpens();
    for (int i = 1; i < frames; ++i)
        scene.frame(i);
    benchWindowCloses();
}

namespace {

void runFrames(const BenchScene& scene, int frames)
{
    if (frames > 0)
        scene.frame(0);
    measuredScene = &scene;
    benchMeasuredFrames(frames);
}

const BenchScene* findScene(const std::vector<BenchScene>& all, const std::string& name)
{
    for (const BenchScene& scene : all)
        if (name == scene.name)
            return &scene;
    return nullptr;
}

// Google Benchmark: each handheld scene's frames, one per iteration; not the banners,
// which are over after a hundred frames.
void registerBenchmarks(const std::vector<BenchScene>& all)
{
    for (const BenchScene& scene : all) {
        if (std::strcmp(scene.device, "handheld") != 0 || std::strncmp(scene.name, "banner", 6) == 0)
            continue;
        benchmark::RegisterBenchmark(scene.name, [&scene](benchmark::State& state) {
            scene.setUp();
            int i = 0;
            for (auto _ : state)
                scene.frame(i++);
        })->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<BenchScene> all = scenes();
    if (argc == 2 && std::string(argv[1]) == "--marks") {
        // Where the markers are in this run, for qemu's counting plugin.
        std::printf("marks %p %p\n", reinterpret_cast<void*>(&benchWindowOpens),
                    reinterpret_cast<void*>(&benchWindowCloses));
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "--scenes") {
        for (const BenchScene& scene : all)
            std::printf("%s\n", scene.name);
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--once") {
        const BenchScene* scene = findScene(all, argv[2]);
        if (!scene)
            return 2;
        if (!openScreen(scene->device, scene->scale)) {
            std::fprintf(stderr, "cannot open the dummy screen, font or pictures\n");
            return 1;
        }
        scene->setUp();
        runFrames(*scene, std::atoi(argv[3]));
        return 0;
    }
    if (!openScreen("handheld", 1)) {
        std::fprintf(stderr, "cannot open the dummy screen, font or pictures\n");
        return 1;
    }
    registerBenchmarks(all);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
