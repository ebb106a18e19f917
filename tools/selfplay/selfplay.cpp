// Self-play of whole matches: the human's seat plays like a computer player (its best
// capture, else the card the lay rules choose), in touch mode by touch events through
// the program's own pass, in core mode by moves applied to the rules directly. Both
// modes play the same games for a seed; the transcript shows every move.
#include "tools/selfplay/selfplay.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/catalogue.h"
#include "app/match.h"
#include "app/shell.h"
#include "app/view.h"
#include "draw/canvas.h"
#include "draw/images.h"
#include "draw/layout.h"
#include "game/computer.h"
#include "game/deal.h"
#include "game/moves.h"
#include "game/triggers.h"
#include "game/turns.h"
#include "tools/selfplay/crand.h"
#include "tools/selfplay/invariants.h"

namespace {

// Where the run stands, for the summary and for a violation report.
struct Run {
    SelfPlayOptions options;
    SelfPlaySummary summary;
    int match = 0, hand = 0, move = 0;
    bool reported[32] = {};
    GameView forward;  // the view the recording view passes everything on to
};
Run run;

// The state just before a move, to describe the move afterwards.
struct Snapshot {
    Card table[TableSlots];
    Hand hand;
    int sweeps;
};
Snapshot before;

void fail(const GameState& state, const std::string& problem)
{
    const SelfPlayOptions& o = run.options;
    std::fprintf(stderr,
                 "invariant violated: %s\n  seed %u, %d players, %s rules, %s mode, match %d, hand %d, move %d\n  %s\n",
                 problem.c_str(), o.seed, o.players, o.rules == Complete ? "complete" : "simple",
                 o.mode == SelfPlayMode::Core ? "core" : "touch", run.match, run.hand, run.move,
                 describeState(state).c_str());
    std::exit(1);
}

void takeSnapshot(const GameState& state, int player)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        before.table[slot] = state.table.slots[slot];
    before.hand = state.hands[player];
    before.sweeps = state.tallies[player].sweeps;
}

bool onTableNow(const GameState& state, const Card& c)
{
    for (const Card& slot : state.table.slots)
        if (isOccupied(slot) && sameCard(slot, c))
            return true;
    return false;
}

// "P1 takes O3 E2 with C10 (sweep)", "P0 lays B4", from the snapshot and the state now.
std::string describeMove(const GameState& state, int player)
{
    std::string played, taken, laid;
    for (const Card& c : before.hand.slots)
        if (isOccupied(c) && !onTableNow(state, c)) {
            bool stillHeld = false;
            for (const Card& now : state.hands[player].slots)
                stillHeld = stillHeld || (isOccupied(now) && sameCard(now, c));
            if (!stillHeld)
                played = cardName(c.suit, c.rank);
        }
    for (const Card& c : before.table)
        if (isOccupied(c) && !onTableNow(state, c))
            taken += " " + cardName(c.suit, c.rank);
    for (const Card& c : state.table.slots) {
        bool wasThere = false;
        for (const Card& old : before.table)
            wasThere = wasThere || (isOccupied(old) && sameCard(old, c));
        if (isOccupied(c) && !wasThere)
            laid = cardName(c.suit, c.rank);
    }
    std::string text = "P" + std::to_string(player);
    if (!taken.empty())
        text += " takes" + taken + (played.empty() || !laid.empty() ? "" : " with " + played);
    if (!laid.empty())
        text += (taken.empty() ? " lays " : ", lays ") + laid;
    if (taken.empty() && laid.empty())
        text += " keeps " + played + " (full table)";
    if (state.tallies[player].sweeps > before.sweeps)
        text += " (sweep)";
    return text;
}

void afterMove(const GameState& state, int player, int nextToMove)
{
    run.move += 1;
    run.summary.moves += 1;
    run.summary.sweeps += state.tallies[player].sweeps - before.sweeps;
    if (run.options.transcript)
        std::fprintf(run.options.transcript, "  %s\n", describeMove(state, player).c_str());
    std::string problem = checkInvariants(state, nextToMove);
    if (!problem.empty())
        fail(state, problem);
    int onTable = tableCardCount(state);
    if (onTable > run.summary.largestTable)
        run.summary.largestTable = onTable;
}

// A hand scored: its new totals. The hand-end line ("Nueva mano. Barajando...") is not
// written: every hand has this line instead.
void noteHandEnd(const GameState& state)
{
    FILE* out = run.options.transcript;
    run.summary.hands += 1;
    if (out) {
        std::fprintf(out, "  hand %d scored, totals:", run.hand);
        for (int p = 0; p < state.settings.playerCount; ++p)
            std::fprintf(out, " %d", state.tallies[p].total);
        std::fprintf(out, "\n");
    }
    run.hand += 1;
    run.move = 0;
}

void noteMessage(const char* text)
{
    if (run.options.transcript)
        std::fprintf(run.options.transcript, "  \"%s\"\n", text);
}

// The recording view: notes messages, moves and achievements, and passes everything on
// to run.forward (the program's view in touch mode, nothing in core mode).

void recordShowState(void*, const GameState& state) { viewShowState(run.forward, state); }
void recordHold(void*, int steps) { viewHold(run.forward, steps); }
// The dealer's sweep, shown with the four dealt table cards marked: who took them.
void noteDealerSweep(const GameState& state)
{
    if (!run.options.transcript)
        return;
    std::string taken;
    for (const Card& c : state.table.slots)
        if (isOccupied(c) && c.selected)
            taken += " " + cardName(c.suit, c.rank);
    std::fprintf(run.options.transcript, "  P%d takes%s (dealer's sweep)\n", dealerOf(state, state.currentPlayer),
                 taken.c_str());
}

void recordShowMessage(void*, const GameState& state, Message kind, const char* text, int steps)
{
    noteMessage(text);
    if (kind == Message::DealerSweep)
        noteDealerSweep(state);
    viewShowMessage(run.forward, state, kind, text, steps);
}
void recordWriteOver(void*, Message kind, const char* text)
{
    noteMessage(text);
    viewWriteOver(run.forward, kind, text);
}
void recordReport(void*, int achievement)
{
    if (achievement > 0 && achievement < 32 && !run.reported[achievement]) {
        run.reported[achievement] = true;
        run.summary.achievementsReported += 1;
    }
    viewReport(run.forward, achievement);
}
void recordShowHandEnd(void*, const GameState& state, const HandPoints& points, const char* text, int steps)
{
    noteHandEnd(state);
    viewShowHandEnd(run.forward, state, points, text, steps);
}
void recordBeforeTurn(void*, const GameState& state, int player) { takeSnapshot(state, player); }
void recordAfterTurn(void*, const GameState& state, int player)
{
    afterMove(state, player, (player + 1) % state.settings.playerCount);
}

const GameView RecordingView = {nullptr,         recordShowState, recordHold,       recordShowMessage,
                                recordWriteOver, recordReport,    recordBeforeTurn, recordAfterTurn,
                                recordShowHandEnd};

// The random numbers of the run: the C library's rand seeded with the run's seed, or in
// core mode the same sequence computed inline.
CRand inlineRand;
int cLibraryRand(void*) { return std::rand(); }
int inlineCRand(void*) { return nextCRand(inlineRand); }
RandomSource seededRand = {cLibraryRand, nullptr};

// The human seat's choice: its best capture when every card of it can be touched (table
// slots 0-17), otherwise the card the lay rules choose.
Move chooseHumanMove(const GameState& state)
{
    Capture best = findBestCapture(state, 0);
    bool touchable = best.handSlot >= 0 && (best.taken >> TouchableTableSlots) == 0;
    if (touchable)
        return Move{best.handSlot, best.taken};
    return Move{chooseCardToLay(state, 0, seededRand), 0};
}

// A release of the left button at (x, y), pushed into the event queue for the next pass.
void pushTouch(int x, int y)
{
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    release.button.state = SDL_RELEASED;
    release.button.x = static_cast<Uint16>(x);
    release.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&release);
}

// Touches the middle of a table card's area (above the hand row), or the lower part of
// a hand card's area (below the table's third row), so each touch hits one card only.
void touchTableSlot(int slot)
{
    Area a = tableTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + 10);
}

void touchHandSlot(int slot)
{
    Area a = handTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + a.height - 8);
}

// Touch mode: the human's move by touches through the program's event dispatch.
void touchHumanMove()
{
    takeSnapshot(game, 0);
    Move move = chooseHumanMove(game);
    for (int slot = 0; slot < TableSlots; ++slot)
        if ((move.taken >> slot) & 1u)
            touchTableSlot(slot);
    touchHandSlot(move.handSlot);
    int heldBefore = handCardCount(game, 0);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        dispatchEvent(event);
    if (handCardCount(game, 0) != heldBefore - 1)
        fail(game, "the human's touches did not play the card in hand slot " + std::to_string(move.handSlot));
    afterMove(game, 0, game.currentPlayer);
}

// Touch mode: one match, started by touching "Jugar" and played pass by pass, each pass
// as the program's own: the human's touches, the turn driver and a frame.
GameState playTouchMatch()
{
    game.settings.playerCount = run.options.players;
    game.settings.rules = run.options.rules;
    pushTouch(260, 180);  // the play button
    runPass();
    while (shell.screenMode == Playing) {
        if (game.currentPlayer == 0 && handCardCount(game, 0) > 0)
            touchHumanMove();
        continueMatch();
        composeFrame(game);
    }
    return game;
}

bool isLegal(const GameState& state, const Move& move)
{
    for (const Move& legal : legalMoves(state))
        if (legal == move)
            return true;
    return false;
}

// Core mode: the human's move applied to the rules, after the checks a touch makes.
void coreHumanMove(GameState& state, const GameView& view)
{
    takeSnapshot(state, 0);
    Move move = chooseHumanMove(state);
    checkLastKingHeld(state, view);
    if (!isLegal(state, move))
        fail(state, "the human's move in hand slot " + std::to_string(move.handSlot) + " is not legal");
    applyMove(state, view, move);
    afterMove(state, 0, state.currentPlayer);
}

// Core mode: the same match with the rules alone.
GameState playCoreMatch()
{
    GameState state = startingGameState();
    state.settings.playerCount = run.options.players;
    state.settings.rules = run.options.rules;
    startMatch(state, RecordingView, seededRand);
    TurnStop stop = runTurns(state, RecordingView, seededRand);
    while (stop != TurnStop::MatchOver) {
        if (state.currentPlayer == 0 && handCardCount(state, 0) > 0)
            coreHumanMove(state, RecordingView);
        stop = runTurns(state, RecordingView, seededRand);
    }
    return state;
}

void playMatch()
{
    run.match += 1;
    run.hand = 1;
    run.move = 0;
    if (run.options.transcript)
        std::fprintf(run.options.transcript, "match %d\n", run.match);
    GameState end = run.options.mode == SelfPlayMode::Core ? playCoreMatch() : playTouchMatch();
    int winner = -1;
    for (int p = 0; p < end.settings.playerCount; ++p)
        if (winner < 0 || end.tallies[p].total > end.tallies[winner].total)
            winner = p;
    run.summary.wins[winner] += 1;
    if (run.options.transcript)
        std::fprintf(run.options.transcript, "  winner: player %d\n", winner);
}

} // namespace

bool openHeadlessScreen(const char* resources)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (chdir(resources) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0)
        return false;
    canvas.screen = SDL_SetVideoMode(320, 240, 16, 0);
    TTF_Init();
    canvas.font = TTF_OpenFont("data/pixelberry.ttf", 8);
    if (!canvas.screen || !canvas.font)
        return false;
    registerAchievements();
    return loadImages() == nullptr;
}

SelfPlaySummary playSelfMatches(const SelfPlayOptions& options)
{
    run = Run{};
    run.options = options;
    bool touch = options.mode == SelfPlayMode::Touch;
    run.forward = touch ? programView() : NullView;
    gameView = RecordingView;
    holdStepMs = 0;
    std::srand(options.seed);
    seededRand = RandomSource{cLibraryRand, nullptr};
    if (!touch && usesSameSequenceAsRand(options.seed)) {
        inlineRand = seededCRand(options.seed);
        seededRand = RandomSource{inlineCRand, nullptr};
    }
    for (int m = 0; m < options.matches; ++m)
        playMatch();
    gameView = programView();
    return run.summary;
}
