// Self-play: whole matches played headless, the human's seat too, by the computer
// player's rules entered through the real touch path. Checks the game's invariants
// after every move, prints a summary, and can write a transcript of every move.
//
//   morlavia-selfplay [--seed N] [--matches M] [--players 2|3|4] [--rules simple|complete]
//                     [--transcript FILE] [--resources DIR] [--profile DIR]
//
// --profile names the achievement base directory (as MORLAVIA_EXP_DIR does for the game);
// the run signs in there and unlocks what the matches earn.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "achievements/achievements.h"
#include "app/images.h"
#include "app/shell.h"
#include "app/title.h"
#include "draw/frame.h"
#include "game/catalogue.h"
#include "game/computer.h"
#include "game/human.h"
#include "game/state.h"
#include "game/turns.h"
#include "tools/selfplay/invariants.h"

namespace {

struct Options {
    unsigned seed = 1;
    int matches = 10;
    int players = 2;
    int rules = Simple;
    const char* transcript = nullptr;
    const char* resources = MORLAVIA_RESOURCES_DIR;
    const char* profile = nullptr;
};

// Where the run stands, for the summary and for a violation report.
struct Progress {
    int match = 0, hand = 0, move = 0;
    long hands = 0, moves = 0, sweeps = 0;
    int wins[MaxPlayers] = {};
    int largestTable = 0;
};

Options options;
Progress progress;
FILE* transcript = nullptr;

// The state just before a move, to describe the move afterwards.
struct Snapshot {
    Card table[TableSlots];
    Hand hand;
    int sweeps;
};
Snapshot before;

void fail(const std::string& problem)
{
    std::fprintf(stderr,
                 "invariant violated: %s\n  seed %u, %d players, %s rules, match %d, hand %d, move %d\n  %s\n",
                 problem.c_str(), options.seed, options.players, options.rules == Complete ? "complete" : "simple",
                 progress.match, progress.hand, progress.move, describeState().c_str());
    std::exit(1);
}

void takeSnapshot(int player)
{
    for (int slot = 0; slot < TableSlots; ++slot)
        before.table[slot] = game.table.slots[slot];
    before.hand = game.hands[player];
    before.sweeps = game.tallies[player].sweeps;
}

bool onTableNow(const Card& c)
{
    for (const Card& slot : game.table.slots)
        if (isOccupied(slot) && slot.suit == c.suit && slot.rank == c.rank)
            return true;
    return false;
}

// "P1 takes O3 E2 with C10 (sweep)", "P0 lays B4", from the snapshot and the state now.
std::string describeMove(int player)
{
    std::string played, taken, laid;
    for (const Card& c : before.hand.slots)
        if (isOccupied(c) && !onTableNow(c)) {
            bool stillHeld = false;
            for (const Card& now : game.hands[player].slots)
                stillHeld = stillHeld || (isOccupied(now) && now.suit == c.suit && now.rank == c.rank);
            if (!stillHeld)
                played = cardName(c.suit, c.rank);
        }
    for (const Card& c : before.table)
        if (isOccupied(c) && !onTableNow(c))
            taken += " " + cardName(c.suit, c.rank);
    for (const Card& c : game.table.slots) {
        bool wasThere = false;
        for (const Card& old : before.table)
            wasThere = wasThere || (isOccupied(old) && old.suit == c.suit && old.rank == c.rank);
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
    if (game.tallies[player].sweeps > before.sweeps)
        text += " (sweep)";
    return text;
}

void afterMove(int player, int nextToMove)
{
    progress.move += 1;
    progress.moves += 1;
    progress.sweeps += game.tallies[player].sweeps - before.sweeps;
    if (transcript)
        std::fprintf(transcript, "  %s\n", describeMove(player).c_str());
    std::string problem = checkInvariants(nextToMove);
    if (!problem.empty())
        fail(problem);
    int onTable = tableCardCount();
    if (onTable > progress.largestTable)
        progress.largestTable = onTable;
}

void beforeComputerTurn(int player) { takeSnapshot(player); }

void afterComputerTurn(int player) { afterMove(player, (player + 1) % game.settings.playerCount); }

void noteMessage(const char* text)
{
    if (std::strcmp(text, "Nueva mano. Barajando...") == 0) {
        progress.hands += 1;
        if (transcript) {
            std::fprintf(transcript, "  hand %d scored, totals:", progress.hand);
            for (int p = 0; p < game.settings.playerCount; ++p)
                std::fprintf(transcript, " %d", game.tallies[p].total);
            std::fprintf(transcript, "\n");
        }
        progress.hand += 1;
        progress.move = 0;
    } else if (transcript) {
        std::fprintf(transcript, "  \"%s\"\n", text);
    }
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
    TouchArea a = tableTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + 10);
}

void touchHandSlot(int slot)
{
    TouchArea a = handTouchArea(slot);
    pushTouch(a.left + a.width / 2, a.top + a.height - 8);
}

// The table slots of the best capture's set, or false when one of them cannot be touched.
bool touchableCapture(int slots[TableSlots], int& count)
{
    count = 0;
    for (int j = 0; j < search.tableCardCount; ++j) {
        if (!search.pickMask[j])
            continue;
        const Card& c = search.tableCards[j];
        for (int slot = 0; slot < TableSlots; ++slot)
            if (game.table.slots[slot].suit == c.suit && game.table.slots[slot].rank == c.rank) {
                if (slot >= 18)
                    return false;
                slots[count++] = slot;
            }
    }
    return true;
}

// The human's seat plays like a computer player, but by touches through one main-loop
// pass: the table cards of its best capture, then the hand card.
void playHumanMove()
{
    takeSnapshot(0);
    int slots[TableSlots], count = 0;
    int handSlot;
    if (findBestCapture(0) && touchableCapture(slots, count)) {
        handSlot = search.best.handSlot;
        for (int i = 0; i < count; ++i)
            touchTableSlot(slots[i]);
    } else {
        handSlot = chooseCardToLay(0);
    }
    touchHandSlot(handSlot);
    int heldBefore = handCardCount(0);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        dispatchEvent(event);
    if (handCardCount(0) != heldBefore - 1)
        fail("the human's touches did not play the card in hand slot " + std::to_string(handSlot));
    afterMove(0, game.currentPlayer);
}

// One main-loop pass: the human's touches when it is the human's turn, then the turn
// driver and a frame, as the game's own loop does.
void playPass()
{
    if (game.currentPlayer == 0 && handCardCount(0) > 0)
        playHumanMove();
    runTurns();
    composeFrame(shell.screen);
}

void playMatch()
{
    progress.match += 1;
    progress.hand = 1;
    progress.move = 0;
    if (transcript)
        std::fprintf(transcript, "match %d\n", progress.match);
    pushTouch(260, 180);  // the play button
    runPass();
    while (shell.screenMode == Playing)
        playPass();
    int winner = -1;
    for (int p = 0; p < game.settings.playerCount; ++p)
        if (winner < 0 || game.tallies[p].total > game.tallies[winner].total)
            winner = p;
    progress.wins[winner] += 1;
    if (transcript)
        std::fprintf(transcript, "  winner: player %d\n", winner);
}

bool parseOptions(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--matches")
            options.matches = std::atoi(value);
        else if (name == "--players")
            options.players = std::atoi(value);
        else if (name == "--rules")
            options.rules = std::strcmp(value, "complete") == 0 ? Complete : Simple;
        else if (name == "--transcript")
            options.transcript = value;
        else if (name == "--resources")
            options.resources = value;
        else if (name == "--profile")
            options.profile = value;
        else
            return false;
    }
    return argc % 2 == 1 && options.players >= 2 && options.players <= 4 && options.matches > 0;
}

bool openHeadless()
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (chdir(options.resources) != 0 || SDL_Init(SDL_INIT_VIDEO) < 0)
        return false;
    shell.screen = SDL_SetVideoMode(320, 240, 16, 0);
    TTF_Init();
    shell.font = TTF_OpenFont("data/pixelberry.ttf", 8);
    if (!shell.screen || !shell.font)
        return false;
    registerAchievements();
    return loadImages() == nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (!parseOptions(argc, argv)) {
        std::fprintf(stderr, "usage: morlavia-selfplay [--seed N] [--matches M] [--players 2|3|4] "
                             "[--rules simple|complete] [--transcript FILE] [--resources DIR]\n");
        return 2;
    }
    if (options.transcript && !(transcript = std::fopen(options.transcript, "w"))) {
        std::fprintf(stderr, "cannot write %s\n", options.transcript);
        return 2;
    }
    if (options.profile)
        setenv("MORLAVIA_EXP_DIR", options.profile, 1);
    if (!openHeadless()) {
        std::fprintf(stderr, "cannot open the headless screen, font or pictures in %s\n", options.resources);
        return 2;
    }
    holdStepMs = 0;
    messageObserver = noteMessage;
    turnWatcher = TurnWatcher{beforeComputerTurn, afterComputerTurn};
    game.settings.playerCount = options.players;
    game.settings.rules = options.rules;
    std::srand(options.seed);
    auto start = std::chrono::steady_clock::now();
    for (int m = 0; m < options.matches; ++m)
        playMatch();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("matches %d, hands %ld, moves %ld, sweeps %ld, average hands per match %.2f\n", options.matches,
                progress.hands, progress.moves, progress.sweeps, double(progress.hands) / options.matches);
    std::printf("wins per seat:");
    for (int p = 0; p < options.players; ++p)
        std::printf(" %d", progress.wins[p]);
    int unlocked = 0;
    for (int number = 1; number <= 11; ++number)
        unlocked += expIsUnlocked(number);
    std::printf("\nlargest table %d cards; %.0f moves per second; achievements unlocked %d\n",
                progress.largestTable, seconds > 0 ? progress.moves / seconds : 0.0, unlocked);
    if (transcript)
        std::fclose(transcript);
    releaseImages();
    return 0;
}
