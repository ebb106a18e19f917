// The match screen: table, hands and every side's score lines; and the rules' messages
// written over it.
#include "draw/frame.h"

#include <cstdio>

#include "draw/backdrop.h"
#include "draw/boxes.h"
#include "draw/canvas.h"
#include "draw/layout.h"
#include "draw/summary.h"
#include "draw/table.h"
#include "draw/text.h"

namespace {

// The counters of one side of the table: one player's, or a pair's summed.
PlayerTally sideTally(const GameState& state, int player, int partner)
{
    PlayerTally side = state.tallies[player];
    if (partner >= 0) {
        const PlayerTally& other = state.tallies[partner];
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
    drawText(canvas.screen, line, x, y, 255, 255, 255);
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
bool inPairs(const GameState& state) { return state.settings.playerCount == 4; }
PlayerTally humanSide(const GameState& state) { return sideTally(state, 0, inPairs(state) ? 2 : -1); }
PlayerTally rightSide(const GameState& state) { return sideTally(state, 1, inPairs(state) ? 3 : -1); }
PlayerTally topSide(const GameState& state) { return sideTally(state, state.settings.playerCount == 2 ? 1 : 2, -1); }

} // namespace

void drawMatchScreen(const GameState& state, bool tallyDetail)
{
    // The felt and the panels on black change only with the seats and whose turn it is.
    uint64_t key = uint64_t(MatchBackdrop) << 32 | uint64_t(state.settings.playerCount) << 8 |
                   uint64_t(state.currentPlayer);
    showBackdrop(key, [&] {
        drawFelt();
        drawPanels(state);
    });
    drawTableCards(state);
    drawHandCards(state);
    if (tallyDetail)
        drawTallyDetail(state);
    drawTotals(state);
    drawSelectionSum(state);
}

void drawTallyDetail(const GameState& state)
{
    // The human side's four lines run down to the screen's bottom edge; its sweeps line
    // sits just above them so that it stays visible.
    static const int humanYs[5] = {208, 216, 224, 232, 200};
    static const int sideYs[5] = {1, 9, 17, 25, 33};
    int players = state.settings.playerCount;
    drawTallyBlock(humanSide(state), 245, humanYs);
    if (players >= 3)
        drawTallyBlock(rightSide(state), 295, sideYs);
    if (players <= 3)
        drawTallyBlock(topSide(state), 5, sideYs);
}

void drawTotals(const GameState& state)
{
    int players = state.settings.playerCount;
    drawNumberLine("Total: %i", humanSide(state).total, 245, 225);
    if (players >= 3)
        drawNumberLine("Total: %i", rightSide(state).total, 275, 2);
    if (players <= 3)
        drawNumberLine("Total: %i", topSide(state).total, 51, 35);
}

void writeMessage(Message kind, const char* text)
{
    Point at = messagePosition(kind);
    drawBoxedText(text, at.x, at.y);
}
