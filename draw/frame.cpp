// Frame composition: every frame is drawn from scratch (title screen, or table, hands
// and score lines), then flipped. Held screens show a move or a message for a while.
#include "draw/frame.h"

#include <cstdio>

#include "achievements/achievements.h"
#include "app/shell.h"
#include "app/title.h"
#include "draw/table.h"
#include "draw/text.h"
#include "game/state.h"

int holdStepMs = 10;
void (*messageObserver)(const char* text) = nullptr;

namespace {

// The counters of one side of the table: one player's, or a pair's summed.
PlayerTally sideTally(int player, int partner)
{
    PlayerTally side = game.tallies[player];
    if (partner >= 0) {
        const PlayerTally& other = game.tallies[partner];
        side.cards += other.cards;
        side.coins += other.coins;
        side.sevens += other.sevens;
        side.sevenOfCoins += other.sevenOfCoins;
        side.sweeps += other.sweeps;
        side.total += other.total;
    }
    return side;
}

void drawNumberLine(const char* format, int value, int x, int y)
{
    char line[32];
    std::snprintf(line, sizeof line, format, value);
    drawText(shell.screen, line, x, y, 255, 255, 255);
}

// Five counter lines at x; ys gives the line positions in counter order.
void drawTallyBlock(const PlayerTally& side, int x, const int ys[5])
{
    drawNumberLine("Cartas: %i", side.cards, x, ys[0]);
    drawNumberLine("Oros: %i", side.coins, x, ys[1]);
    drawNumberLine("Sietes: %i", side.sevens, x, ys[2]);
    drawNumberLine("Velos: %i", side.sevenOfCoins, x, ys[3]);
    drawNumberLine("Escobas: %i", side.sweeps, x, ys[4]);
}

// Which players each side shows: the human side, the right side, the top side.
PlayerTally humanSide() { return sideTally(0, game.settings.playerCount == 4 ? 2 : -1); }
PlayerTally rightSide() { return sideTally(1, game.settings.playerCount == 4 ? 3 : -1); }
PlayerTally topSide() { return sideTally(game.settings.playerCount == 2 ? 1 : 2, -1); }

void drawMatchScreen()
{
    drawTable();
    drawHands();
    if (shell.showTallyDetail == 1)
        drawTallyDetail();
    drawTotals();
}

} // namespace

void drawTallyDetail()
{
    // The human side's four lines run down to the screen's bottom edge; its sweeps line
    // sits just above them so that it stays visible.
    static const int humanYs[5] = {208, 216, 224, 232, 200};
    static const int sideYs[5] = {1, 9, 17, 25, 33};
    int players = game.settings.playerCount;
    drawTallyBlock(humanSide(), 245, humanYs);
    if (players >= 3)
        drawTallyBlock(rightSide(), 295, sideYs);
    if (players <= 3)
        drawTallyBlock(topSide(), 5, sideYs);
}

void drawTotals()
{
    int players = game.settings.playerCount;
    drawNumberLine("Total: %i", humanSide().total, 245, 225);
    if (players >= 3)
        drawNumberLine("Total: %i", rightSide().total, 275, 2);
    if (players <= 3)
        drawNumberLine("Total: %i", topSide().total, 51, 35);
}

void composeFrame(SDL_Surface* target)
{
    SDL_FillRect(target, nullptr, 0);
    if (shell.screenMode == Title)
        drawTitleScreen(target);
    if (shell.screenMode == Playing)
        drawMatchScreen();
    notifierDraw();
    SDL_Flip(target);
}

void holdFrames(int count)
{
    for (int step = 0; step < count; ++step) {
        notifierDraw();
        SDL_Flip(shell.screen);
        if (holdStepMs > 0)
            SDL_Delay(holdStepMs);
    }
}

void showTimedMessage(const char* text, int x, int y, int count)
{
    composeFrame(shell.screen);
    writeOverScreen(text, x, y);
    holdFrames(count);
}

void writeOverScreen(const char* text, int x, int y)
{
    if (messageObserver)
        messageObserver(text);
    drawText(shell.screen, text, x, y, 255, 255, 255);
}
